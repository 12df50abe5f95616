#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Where guides come from: the guide addresses of the imported playlists,
// and the ones the user added, less the ones the user removed.
struct GuideSourceChoices {
    QStringList added;
    QStringList removed;
};

// Kept in "Guide.conf" beside the settings: the user's choice, not a cache.
GuideSourceChoices ReadGuideSourceChoices();
void SaveGuideSourceChoices(const GuideSourceChoices& choices);

// The guide addresses the playlists gave their stations, each once, in the
// order of the stations. Throws DatabaseError.
QStringList PlaylistGuideAddresses(const QSqlDatabase& channels);

// The sources to read: the playlists' less the removed, then the added.
QStringList GuideSources(const QStringList& fromPlaylists, const GuideSourceChoices& choices);

// Why `address` can be no guide source: only http(s) addresses and local
// files are; empty when it can.
QString GuideSourceFault(const QString& address);

// Whether `address` is a local file rather than an http(s) address.
bool IsLocalGuide(const QString& address);
// The path of a local guide ("file:" or a plain path).
QString LocalGuidePath(const QString& address);
