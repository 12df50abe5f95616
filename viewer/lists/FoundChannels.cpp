/*
 * A list model whose rows point at the items of a tree or list widget, and a delegate that indents
 * the stations among them. The model copies no text or picture but asks the item each time, so
 * show() has to replace the rows before their items are deleted. The delegate looks up the same
 * row to place it, for painting and for tool tips alike.
 */
#include "FoundChannels.h"

#include <QFont>
#include <QListWidgetItem>
#include <QTreeWidgetItem>

namespace {

// As far as a tree indents a group's rows.
constexpr int kIndent = 20;

} // namespace

void FoundChannels::show(std::vector<Row> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int FoundChannels::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant FoundChannels::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const Row& row = m_rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::DecorationRole:
        return row.node ? row.node->data(0, role) : row.entry->data(role);
    case Qt::FontRole:
        if (row.group) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QStyleOptionViewItem FoundChannelsDelegate::placed(const QStyleOptionViewItem& option,
                                                   const QModelIndex& index) const {
    const auto& row = m_model.rows()[size_t(index.row())];
    QStyleOptionViewItem where(option);
    // A favourite has no node and a group is a heading, so both keep the full width.
    if (row.node && !row.group)
        where.rect.adjust(kIndent, 0, 0, 0);
    return where;
}

void FoundChannelsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, placed(option, index), index);
}

bool FoundChannelsDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                      const QStyleOptionViewItem& option,
                                      const QModelIndex& index) {
    // The tip must measure the shifted rectangle: a name that fits in 200 pixels may be cut in the
    // 180 left after the indent.
    return FullNameTips::helpEvent(event, view, placed(option, index), index);
}
