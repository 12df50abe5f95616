#pragma once

#include "PlayerWidget.h"

// The Windows Media Player control's interface over libmpv, with its play
// state numbers (1 stopped, 3 playing, 6 buffering, 8 media ended,
// 9 transitioning, 10 ready) and open state 13 (media open).
class TWindowsMediaPlayer : public PlayerWidget {
    Q_OBJECT
public:
    enum PlayState {
        wmppsUndefined = 0,
        wmppsStopped = 1,
        wmppsPaused = 2,
        wmppsPlaying = 3,
        wmppsBuffering = 6,
        wmppsMediaEnded = 8,
        wmppsTransitioning = 9,
        wmppsReady = 10,
    };
    enum OpenState {
        wmposUndefined = 0,
        wmposMediaChanging = 8,
        wmposMediaOpening = 12,
        wmposMediaOpen = 13,
    };

    TWindowsMediaPlayer(const MpvPlayer::Options& options, QWidget* parent);

    // Setting the address starts opening it at once while auto start is on.
    void setURL(const QString& address);
    QString URL() const { return m_url; }
    void setAutoStart(bool on) { m_autoStart = on; }
    // On the controls' scale, 0 to MaxVolume.
    void setVolume(int volume);
    int volume() const { return m_volume; }
    // Throws std::runtime_error when no channel is playing.
    void setFullScreen(bool on);
    bool fullScreen() const { return isFullScreenShown(); }

    void controlsPlay();
    void controlsStop();

    int playState() const { return m_playState; }
    int openState() const { return m_openState; }
    // A short description; it holds "Playing" while a stream plays.
    QString status() const;
    // The address of the media now open; empty when none is.
    QString currentMediaSourceURL() const;
    void clearErrorQueue() { m_errorPending = false; }

signals:
    void PlayStateChange(int newState);
    void OpenStateChange(int newState);
    void Error();

private:
    void onPhase(MpvPlayer::Phase phase);
    void setPlayState(int state);
    void setOpenState(int state);

    QString m_url;
    bool m_autoStart = true;
    int m_volume = 50;
    int m_playState = wmppsUndefined;
    int m_openState = wmposUndefined;
    bool m_errorPending = false;
};
