#pragma once

#include "FullNameTips.h"

#include <QAbstractListModel>
#include <vector>

class QListWidgetItem;
class QTreeWidgetItem;

// What the channel filter shows of one list page, as one flat list: each
// group that stays shown, then its stations, in the order of the page. A
// row points at the page's own entry, so it shows that entry's text and
// picture, and selecting it selects that entry.
class FoundChannels : public QAbstractListModel {
public:
    struct Row {
        QTreeWidgetItem* node = nullptr;  // a row of a tree page
        QListWidgetItem* entry = nullptr; // or an entry of the Favourites
        bool group = false;               // a genre or country row
    };

    using QAbstractListModel::QAbstractListModel;

    // Shows `rows` in place of what was shown.
    void show(std::vector<Row> rows);
    const std::vector<Row>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<Row> m_rows;
};

// Draws the stations of a group indented under its row, as the trees do;
// a name cut off shows whole in its tool tip.
class FoundChannelsDelegate : public FullNameTips {
public:
    // Becomes the delegate of `view`, which owns it.
    FoundChannelsDelegate(const FoundChannels& model, QAbstractItemView* view)
        : FullNameTips(view), m_model(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    // Where the row's picture and name go.
    QStyleOptionViewItem placed(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    const FoundChannels& m_model;
};
