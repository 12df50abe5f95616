#pragma once

#include <QAbstractListModel>
#include <QStyledItemDelegate>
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

// Draws the stations of a group indented under its row, as the trees do.
class FoundChannelsDelegate : public QStyledItemDelegate {
public:
    FoundChannelsDelegate(const FoundChannels& model, QObject* parent)
        : QStyledItemDelegate(parent), m_model(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    const FoundChannels& m_model;
};
