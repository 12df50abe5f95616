#include "DirectoryResults.h"

#include "DirectorySearch.h"
#include "PlainToolTip.h"

#include <QIcon>

DirectoryResults::DirectoryResults(QObject* parent)
    : QAbstractTableModel(parent),
      m_placeholder(QIcon(QStringLiteral(":/images/art/list-player.svg")).pixmap(24, 24)) {}

void DirectoryResults::replace(std::vector<DirectoryStation> stations) {
    beginResetModel();
    m_stations = std::move(stations);
    m_logos.assign(m_stations.size(), QPixmap());
    endResetModel();
}

void DirectoryResults::append(std::vector<DirectoryStation> stations) {
    if (stations.empty())
        return;
    const int first = int(m_stations.size());
    beginInsertRows({}, first, first + int(stations.size()) - 1);
    for (DirectoryStation& station : stations)
        m_stations.push_back(std::move(station));
    m_logos.resize(m_stations.size());
    endInsertRows();
}

void DirectoryResults::setLogo(int row, const QPixmap& logo) {
    if (row < 0 || row >= int(m_logos.size()))
        return;
    m_logos[size_t(row)] = logo;
    emit dataChanged(index(row, Logo), index(row, Logo), {Qt::DecorationRole});
}

int DirectoryResults::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_stations.size());
}

int DirectoryResults::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DirectoryResults::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_stations.size()))
        return {};
    const DirectoryStation& station = m_stations[size_t(index.row())];
    if (role == Qt::DecorationRole && index.column() == Logo) {
        const QPixmap& logo = m_logos[size_t(index.row())];
        return logo.isNull() ? m_placeholder : logo;
    }
    if (role == Qt::TextAlignmentRole && index.column() == Votes)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole)
        return PlainToolTip(data(index, Qt::AccessibleTextRole).toString());
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    switch (index.column()) {
    case Logo:
        return role == Qt::DisplayRole ? QVariant() : QVariant(station.name);
    case Name:
        return station.name;
    case Country:
        return station.country.isEmpty() ? station.countryCode : station.country;
    case Tags:
        return QString(station.tags).replace(QLatin1Char(','), QLatin1String(", "));
    case Sound:
        return SoundText(station);
    case Votes:
        return station.votes == kUnknownCount ? QVariant() : QVariant(station.votes);
    default:
        return {};
    }
}

QVariant DirectoryResults::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const captions[] = {"Logo", "Name", "Country", "Tags", "Sound", "Votes"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(captions[section])
                                                 : QVariant();
}
