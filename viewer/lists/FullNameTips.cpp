/*
 * A delegate that installs itself on a view and decides what the tool tip of an entry says. An
 * entry with a note shows its name and the note, one with a cut name shows the name alone, and for
 * others a tip still open is hidden. The width test repeats the style's own layout, so it agrees
 * with what is painted.
 */
#include "FullNameTips.h"

#include "PlainToolTip.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

FullNameTips::FullNameTips(QAbstractItemView* view) : QStyledItemDelegate(view) {
    view->setItemDelegate(this);
}

bool FullNameTips::nameIsCut(const QAbstractItemView& view, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    // Fills in the text, font and icon of this index; the option passed in need not carry them.
    initStyleOption(&item, index);
    // The part of the entry that shows: a tree's column may reach past the
    // viewport's right edge.
    item.rect = item.rect.intersected(view.viewport()->rect());
    const QStyle* style = view.style();
    const QRect textArea = style->subElementRect(QStyle::SE_ItemViewItemText, &item, &view);
    // The style keeps a margin on both sides of the text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &item, &view) + 1;
    // With a focus margin of 2 the margin is 3 on each side, so a text area 100 wide holds a name
    // up to 94.
    return item.fontMetrics.horizontalAdvance(item.text) > textArea.width() - 2 * margin;
}

bool FullNameTips::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                             const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString note = m_note ? m_note(event->pos()) : QString();
    if (!note.isEmpty())
        // Escaped, as tool tips read markup.
        QToolTip::showText(event->globalPos(),
                           QStringLiteral("<b>%1</b><br>%2")
                               .arg(index.data(Qt::DisplayRole).toString().toHtmlEscaped(),
                                    note.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"))),
                           view, option.rect);
    else if (nameIsCut(*view, option, index))
        QToolTip::showText(event->globalPos(), PlainToolTip(index.data(Qt::DisplayRole).toString()),
                           view, option.rect);
    else
        QToolTip::hideText();
    return true;
}
