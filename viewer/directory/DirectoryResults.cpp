/*
 * Holds found stations and their logo pictures and serves them to a table view. Stations arrive as
 * a new result or as a further page; the view's visible rows then tell which logos are wanted, and
 * the pictures come back later, keyed by address. Stations sharing a logo address share one
 * picture. The set of addresses in the current results decides whether an arriving picture is
 * kept, so it must be updated together with the stations.
 */
#include "DirectoryResults.h"

#include "DirectorySearch.h"
#include "PlainToolTip.h"

#include <QIcon>
#include <limits>

DirectoryResults::DirectoryResults(QObject* parent)
    : QAbstractTableModel(parent),
      m_placeholder(QIcon(QStringLiteral(":/images/art/list-player.svg")).pixmap(24, 24)) {}

void DirectoryResults::replace(std::vector<DirectoryStation> stations) {
    beginResetModel();
    m_stations = std::move(stations);
    // Old addresses go with the old stations; a picture that arrives late for the previous search
    // then finds no match in setLogos and is dropped.
    m_favicons.clear();
    m_logos.clear();
    for (const DirectoryStation& station : m_stations)
        m_favicons.insert(station.favicon);
    endResetModel();
}

void DirectoryResults::append(std::vector<DirectoryStation> stations) {
    // An empty page must stop here: the row range below would end before it begins, which
    // beginInsertRows does not allow.
    if (stations.empty())
        return;
    const int first = int(m_stations.size());
    // The last row is inclusive: 50 stations added to 100 are announced as rows 100 to 149.
    beginInsertRows({}, first, first + int(stations.size()) - 1);
    for (DirectoryStation& station : stations) {
        // The address is taken before the next line moves the station away.
        m_favicons.insert(station.favicon);
        m_stations.push_back(std::move(station));
    }
    endInsertRows();
}

void DirectoryResults::countVote(int row) {
    if (row < 0 || row >= int(m_stations.size()))
        return;
    int& votes = m_stations[size_t(row)].votes;
    // An unknown count stays unknown, since -1 plus one would show as 0 votes; the largest int is
    // left alone because adding to it would overflow.
    if (votes == kUnknownCount || votes == std::numeric_limits<int>::max())
        return;
    ++votes;
    emit dataChanged(index(row, Votes), index(row, Votes), {Qt::DisplayRole});
}

QStringList DirectoryResults::logosWanted(int first, int last) const {
    QStringList wanted;
    // The range is clamped at both ends, so a view may pass -1 or a row past the end; when `last`
    // lies before `first`, the list is empty.
    for (int row = std::max(first, 0); row <= last && row < int(m_stations.size()); ++row)
        if (const QString& logo = m_stations[size_t(row)].favicon;
            !logo.isEmpty() && !m_logos.contains(logo) && !wanted.contains(logo))
            wanted << logo;
    return wanted;
}

void DirectoryResults::setLogos(const QHash<QString, QImage>& logos) {
    bool shown = false;
    for (auto logo = logos.cbegin(); logo != logos.cend(); ++logo)
        if (m_favicons.contains(logo.key())) {
            // Converted here because a QPixmap belongs to the interface thread, while a QImage may
            // be made on another.
            m_logos.insert(logo.key(), QPixmap::fromImage(logo.value()));
            shown = true;
        }
    // One change for the column: the view draws again only the rows in sight.
    if (shown && !m_stations.empty())
        emit dataChanged(index(0, Logo), index(int(m_stations.size()) - 1, Logo),
                         {Qt::DecorationRole});
}

int DirectoryResults::rowCount(const QModelIndex& parent) const {
    // A table has no nested rows, so a valid parent reports none.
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
        return m_logos.value(station.favicon, m_placeholder);
    }
    if (role == Qt::TextAlignmentRole && index.column() == Votes)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    // Reuses the accessible text, so the logo column's tip is the station name although that cell
    // displays no text.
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
        // replace() changes the string it is called on, so it works on a copy and the stored tags
        // keep the directory's form.
        return QString(station.tags).replace(QLatin1Char(','), QLatin1String(", "));
    case Sound:
        return SoundText(station);
    case Votes:
        // An empty variant leaves the cell blank instead of showing -1.
        return station.votes == kUnknownCount ? QVariant() : QVariant(station.votes);
    default:
        return {};
    }
}

QVariant DirectoryResults::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Indexed by column, so the order must match the Column enum. The macro only marks the texts
    // for translation; tr() translates when the header is asked for.
    static const char* const captions[] = {QT_TR_NOOP("Logo"),    QT_TR_NOOP("Name"),
                                           QT_TR_NOOP("Country"), QT_TR_NOOP("Tags"),
                                           QT_TR_NOOP("Sound"),   QT_TR_NOOP("Votes")};
    return section >= 0 && section < ColumnCount ? tr(captions[section]) : QVariant();
}
