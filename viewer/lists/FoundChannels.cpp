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

void FoundChannelsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const auto& row = m_model.rows()[size_t(index.row())];
    if (!row.node || row.group)
        return QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem indented(option);
    indented.rect.adjust(kIndent, 0, 0, 0);
    QStyledItemDelegate::paint(painter, indented, index);
}
