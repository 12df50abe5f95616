#pragma once

#include <QObject>
#include <QString>

class PlaylistMenu;
class QMimeData;
class QWidget;

// Lets playlist files (".m3u", ".m3u8", ".pls") and "http(s)://" addresses
// be dropped anywhere onto a window, its web pages included, which then
// imports them as File > "Import Playlist..." does. Other drops are refused,
// so the pointer says so.
class PlaylistDrop : public QObject {
    Q_OBJECT
public:
    PlaylistDrop(PlaylistMenu& playlists, QWidget& window);
    ~PlaylistDrop() override;

    // The playlist a drop of `data` names; empty when it names none, or more
    // than one thing.
    static QString DroppedPlaylist(const QMimeData& data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PlaylistMenu& m_playlists;
    QWidget& m_window;
};
