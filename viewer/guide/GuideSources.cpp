/*
 * Works out which guide addresses are read and whether an address can be one at all. The
 * playlists' addresses come first, then the user's own, each once. Removing works on the
 * playlists' addresses alone: one that is in both of the user's lists is still read. Addresses are
 * compared as exact text, so another spelling of the same address is another source.
 */
#include "GuideSources.h"

#include "Paths.h"
#include "Sql.h"
#include "StationExtras.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace {

QString ChoicesPath() {
    return ConfigFolder() + QStringLiteral("Guide.conf");
}

void AddOnce(QStringList& list, const QString& address) {
    if (!address.isEmpty() && !list.contains(address))
        list << address;
}

} // namespace

// A missing file or key gives an empty list, so a first start needs no file.
GuideSourceChoices ReadGuideSourceChoices() {
    const QSettings file(ChoicesPath(), QSettings::IniFormat);
    return {file.value(QStringLiteral("Sources/Added")).toStringList(),
            file.value(QStringLiteral("Sources/Removed")).toStringList()};
}

void SaveGuideSourceChoices(const GuideSourceChoices& choices) {
    // QSettings writes its changes at the latest when `file` goes out of scope.
    QSettings file(ChoicesPath(), QSettings::IniFormat);
    file.setValue(QStringLiteral("Sources/Added"), choices.added);
    file.setValue(QStringLiteral("Sources/Removed"), choices.removed);
}

QStringList PlaylistGuideAddresses(const QSqlDatabase& channels) {
    QStringList addresses;
    // A channel database without the extras has no guide addresses; asking it anyway would fail on
    // the missing table.
    if (!HasStationExtras(channels))
        return addresses;
    // A field may hold several addresses with commas between them, and distinct compares whole
    // fields only. The fields "a,b" and "b" both come back, and AddOnce makes them a, b.
    QSqlQuery rows = RunSql(channels, QStringLiteral("select distinct x_guide_urls from "
                                                     "station_extras where x_guide_urls <> '' "
                                                     "order by s_id"));
    while (rows.next())
        for (const QString& address : rows.value(0).toString().split(u','))
            AddOnce(addresses, address.trimmed());
    return addresses;
}

QStringList GuideSources(const QStringList& fromPlaylists, const GuideSourceChoices& choices) {
    QStringList sources;
    for (const QString& address : fromPlaylists)
        if (!choices.removed.contains(address))
            AddOnce(sources, address);
    for (const QString& address : choices.added)
        AddOnce(sources, address);
    return sources;
}

bool IsLocalGuide(const QString& address) {
    const QString scheme = QUrl(address).scheme().toLower();
    return scheme != u"http" && scheme != u"https";
}

QString LocalGuidePath(const QString& address) {
    const QUrl url(address);
    return url.isLocalFile() ? url.toLocalFile() : address;
}

QString GuideSourceFault(const QString& address) {
    if (address.trimmed().isEmpty())
        return QCoreApplication::translate("GuideSources", "No address given.");
    if (!IsLocalGuide(address))
        return QUrl(address).host().isEmpty()
                   ? QCoreApplication::translate("GuideSources", "\"%1\" names no server.")
                         .arg(address)
                   : QString();
    const QString scheme = QUrl(address).scheme();
    if (!scheme.isEmpty() && scheme != u"file")
        return QCoreApplication::translate("GuideSources",
                                           "A guide is read from an http or https address or a "
                                           "file, not from \"%1\".")
            .arg(address);
    // Holds for this moment only; GuideRefresh looks for the file again at each fetch. A folder is
    // refused too.
    if (!QFileInfo(LocalGuidePath(address)).isFile())
        return QCoreApplication::translate("GuideSources", "There is no file \"%1\".")
            .arg(LocalGuidePath(address));
    return {};
}
