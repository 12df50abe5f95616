#pragma once

#include <QStyledItemDelegate>
#include <functional>

class QAbstractItemView;

// Draws the entries of a channel list as usual; over an entry whose name is
// cut off in the list's width, the tool tip shows the whole name. An entry
// with a note (what its channel shows now) shows its name and the note.
class FullNameTips : public QStyledItemDelegate {
public:
    // Becomes the delegate of `view`, which owns it.
    explicit FullNameTips(QAbstractItemView* view);

    // The note of the entry at a point of the view's viewport; empty for none.
    using Note = std::function<QString(const QPoint&)>;
    void setNote(Note note) { m_note = std::move(note); }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Whether the name of `index` does not fit where the view draws it.
    bool nameIsCut(const QAbstractItemView& view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) const;

private:
    Note m_note;
};
