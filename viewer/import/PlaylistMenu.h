#pragma once

#include "PlaylistDownload.h"
#include "PlaylistParser.h"

#include <QObject>
#include <QString>

class Clock;
class Dialogs;
class TfrmMain;

// File > "Import Playlist..." and "Export Playlist..." of the main window,
// and the playlists dropped onto it. Each import is stored whole or not at
// all, marks the database changed, rebuilds the lists and ends with a
// summary whose details name every line left out.
class PlaylistMenu : public QObject {
    Q_OBJECT
public:
    PlaylistMenu(TfrmMain& window, Dialogs& dialogs, const Clock& clock);

    void importPlaylist();
    void exportPlaylist();
    // A playlist file or http(s) address, as dropped or chosen.
    void importFrom(const QString& fileOrAddress);

    static const QString kFilter;
    // What a download may take; tests make it small.
    DownloadLimits downloadLimits;

private:
    void error(const QString& text);
    // Read, or downloaded with a progress window.
    Playlist load(const QString& fileOrAddress);

    TfrmMain& m_window;
    Dialogs& m_dialogs;
    const Clock& m_clock;
};
