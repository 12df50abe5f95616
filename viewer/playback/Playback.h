#pragma once

#include "PlaybackState.h"
#include "TItem.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class Dialogs;
class FillPanel;
class NowPlaying;
class PlayerFactory;
class PlayerWidget;
class QWidget;
class TAction;
class TCIPYButton;
class TWebBrowser;

// Playback: the two embedded players (one for the media addresses, one for
// the RealMedia ones) and the web page in the player area, which of them
// serves the channel, play and stop, the volume and mute, full screen, and
// what plays now. Its state is in `model()`; it says what the status line
// shows; it does not know who listens.
class Playback : public QObject {
    Q_OBJECT
public:
    // The window's widgets playback drives.
    struct Widgets {
        FillPanel* pnlPlayer = nullptr; // holds the players
        QWidget* pnlBlack = nullptr;
        TWebBrowser* WebBrowser = nullptr;
        QWidget* pnlControls = nullptr;
        QWidget* panelStatus = nullptr;
        TCIPYButton* btnFullScreen = nullptr;
        TAction* actPlay = nullptr;
        TAction* actStop = nullptr;
    };
    using SelectedStation = std::function<const TItem*()>;

    Playback(const Widgets& widgets, SelectedStation selectedStation, Dialogs& dialogs,
             QObject* parent = nullptr);
    ~Playback() override;

    // Makes both players; a player that cannot be made stays null (the media
    // player's failure is reported).
    void createPlayers(PlayerFactory& players);
    // Both players stopped, as at closing.
    void stopPlayers();
    // Both players gone, before the panel that holds them.
    void releasePlayers();

    void actPlayExecute();
    // Plays a channel that is no entry of the lists (a station of the
    // directory) the way the selected one is played.
    void playStation(const TItem& station);
    void actPlayUpdate();
    void actStopExecute();
    void actStopUpdate();
    void btnFullScreenClick();
    // The players take the player area's size.
    void fitPlayers();
    // The player area shows the media player again.
    void showMediaPlayer();

    // What the user asked of the channel that plays; nothing without one.
    void pause();
    void resume();
    void seek(double seconds);
    void seekBy(double seconds);

    // 0 to 100, as the slider counts it; the serving player follows.
    void setVolume(int volume);
    // Muting sets the volume 0, unmuting 80.
    void toggleMute();
    // The volume as the desktop counts it, 0 to 1.
    double volumeFraction() const;
    void setVolumeFraction(double volume);
    // Lowers what the players play below the volume set, 1 (none) to 0
    // (silent): the sleep timer's fade.
    void setFade(double loudness);

    // Whether a channel plays (or is on its way).
    bool channelPlays() const;
    // Whether a channel shows moving pictures now, in the window or full
    // screen (a radio channel plays without).
    bool videoPlays() const;
    // What the status line says of the players now.
    QString statusText() const;
    // The address the media player plays; empty while it plays nothing.
    QString playingAddress() const;
    // The headers it is played with; none while it plays nothing.
    StreamHeaders playingHeaders() const;

    // Stops the channel that plays when it is one of these stations.
    void stopStations(const QList<int>& stationIds);
    // Whether the status line names a recording.
    void setRecording(bool recording);

    const PlaybackState& model() const { return m_state; }
    PlayerKind playerKind() const { return m_state.kind(); }
    bool playRequested() const { return PlayRequested; }
    // The player of that kind; null for a web page, or when it could not be
    // made.
    PlayerWidget* view(PlayerKind kind) const;
    NowPlaying* nowPlaying() const { return Playing; }

signals:
    // The status line's new text.
    void statusChanged(const QString& text);
    // Stop was asked for: the Stop button or menu item, or the desktop.
    void stopRequested();

private:
    void play(const TItem* station);
    // A player's new state: the model follows the serving one, the status
    // line each the way it always did.
    void playerStateChanged(PlayerKind kind, MpvPlayer::State state);
    // The song of the stream in the status line, while the channel plays.
    void showSong();
    // The serving player plays at the model's volume, faded.
    void applyVolume();

    Widgets m_widgets;
    SelectedStation m_selectedStation;
    Dialogs& m_dialogs;
    PlaybackState m_state;
    // Each is null when its creation failed.
    std::unique_ptr<PlayerWidget> m_mediaPlayer;
    std::unique_ptr<PlayerWidget> m_realPlayer;
    NowPlaying* Playing = nullptr;
    bool PlayRequested = false;
    bool StopRequested = false;
    bool m_recording = false;
};
