#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

// Draws the entries of a channel list as usual; over an entry whose name is
// cut off in the list's width, the tool tip shows the whole name.
class FullNameTips : public QStyledItemDelegate {
public:
    // Becomes the delegate of `view`, which owns it.
    explicit FullNameTips(QAbstractItemView* view);

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Whether the name of `index` does not fit where the view draws it.
    bool nameIsCut(const QAbstractItemView& view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) const;
};
