#pragma once

#include "PlaylistDownload.h"
#include "PlaylistFile.h"

#include <QObject>
#include <QString>
#include <functional>

class Clock;
class Dialogs;
class ChannelDatabase;
class QWidget;

// File > "Import Playlist..." and "Export Playlist..." of the main window,
// and the playlists dropped onto it. Each import is stored whole or not at
// all, marks the database changed, has the lists rebuilt and ends with a
// summary whose details name the lines left out.
class PlaylistMenu : public QObject {
    Q_OBJECT
public:
    // `window` owns the boxes; `shownPage` tells the list page shown (0
    // genres, 1 countries, 2 favourites), which an export offers first.
    PlaylistMenu(ChannelDatabase& database, QWidget& window, std::function<int()> shownPage,
                 Dialogs& dialogs, const Clock& clock);

    void importPlaylist();
    void exportPlaylist();
    // A playlist file or http(s) address, as dropped or chosen.
    void importFrom(const QString& fileOrAddress);

    // The file dialog's filter for the playlists an import reads.
    static QString filter();
    // What a download may take; tests make it small.
    DownloadLimits downloadLimits;

signals:
    // The channels changed: the lists are to be filled again.
    void channelsChanged();

private:
    void error(const QString& text);
    // Checked, or downloaded with a progress window, ready to be read.
    PlaylistText open(const QString& fileOrAddress);

    ChannelDatabase& m_database;
    QWidget& m_window;
    std::function<int()> m_shownPage;
    Dialogs& m_dialogs;
    const Clock& m_clock;
};
