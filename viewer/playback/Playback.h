#pragma once

#include "TItem.h"

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <functional>
#include <memory>

class FillPanel;
class NowPlaying;
class PlayerFactory;
class QSlider;
class QWidget;
class TAction;
class TCIPYButton;
class TRealAudio;
class TWebBrowser;
class TWindowsMediaPlayer;

// Playback: the two embedded players and the web page in the player area,
// which of them serves the channel, play and stop, the volume and mute,
// full screen, and what plays now. It says what the status line shows and
// when the players change state; it does not know who listens.
class Playback : public QObject {
    Q_OBJECT
public:
    static constexpr int PlayerNone = -1;
    static constexpr int PlayerWmp = 0;
    static constexpr int PlayerReal = 1;
    static constexpr int PlayerWeb = 2;

    // The window's widgets playback drives.
    struct Widgets {
        FillPanel* pnlPlayer = nullptr; // holds the players
        QWidget* pnlBlack = nullptr;
        TWebBrowser* WebBrowser = nullptr;
        QWidget* pnlControls = nullptr;
        QWidget* panelStatus = nullptr;
        TCIPYButton* btnFullScreen = nullptr;
        TCIPYButton* btnVolume = nullptr;
        QSlider* trbVolume1 = nullptr;
        // The mute button's down picture: 0 sound on, 1 sound off.
        QList<QPixmap> VolumeImageList;
        TAction* actPlay = nullptr;
        TAction* actStop = nullptr;
    };
    using SelectedStation = std::function<const TItem*()>;

    Playback(const Widgets& widgets, SelectedStation selectedStation, QObject* parent = nullptr);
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
    void WmpPlayStateChange(int NewState);
    void RealPlayStateChange(int NewState);
    void trbVolume1ChangedValue(int value);
    void btnVolumeClick();
    void btnFullScreenClick();
    // The players take the player area's size.
    void fitPlayers();
    // The player area shows the media player again.
    void showMediaPlayer();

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
    // The volume as the desktop counts it, 0 to 1.
    double volumeFraction() const;
    void setVolumeFraction(double volume);
    // Lowers what the players play below the volume set, 1 (none) to 0
    // (silent), without moving the slider: the sleep timer's fade.
    void setFade(double loudness);
    // Sets the slider without telling the players, as at start.
    void presetVolume(int sliderValue);

    // Stops the channel that plays when it is one of these stations.
    void stopStations(const QList<int>& stationIds);
    // Whether the status line names a recording.
    void setRecording(bool recording);

    int playerKind() const { return PlayerKind; }
    bool playRequested() const { return PlayRequested; }
    TWindowsMediaPlayer* mediaPlayer() const { return MediaPlayer.get(); }
    TRealAudio* realPlayer() const { return RealPlayer.get(); }
    NowPlaying* nowPlaying() const { return Playing; }

signals:
    // The status line's new text.
    void statusChanged(const QString& text);
    // A player changed its state; channelPlays() may differ.
    void stateChanged();
    // The slider or the mute button changed the volume.
    void volumeChanged();
    // Stop was asked for: the Stop button or menu item, or the desktop.
    void stopRequested();

private:
    void play(const TItem* station);
    // The song of the stream in the status line, while the channel plays.
    void showSong();
    // The players' loudness for the slider's value, faded.
    void applyVolume(int sliderValue);

    Widgets m_widgets;
    SelectedStation m_selectedStation;
    // Each is null when its creation failed.
    std::unique_ptr<TWindowsMediaPlayer> MediaPlayer;
    std::unique_ptr<TRealAudio> RealPlayer;
    NowPlaying* Playing = nullptr;
    int PlayerKind = PlayerNone;
    bool PlayRequested = false;
    bool StopRequested = false;
    bool m_recording = false;
    double m_fade = 1.0;
};
