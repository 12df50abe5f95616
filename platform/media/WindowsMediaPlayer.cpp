/*
 * Presents the player through a play state and an open state, each with its own change signal.
 * Player phases arrive in onPhase(), which turns one phase into one or more state changes; the
 * opened and failed signals add what the phases do not tell. status() and the full-screen check
 * read the stored play state, so they agree with what was last signalled.
 */
#include "WindowsMediaPlayer.h"

#include <stdexcept>

TWindowsMediaPlayer::TWindowsMediaPlayer(const MpvPlayer::Options& options, QWidget* parent)
    : PlayerWidget(options, parent) {
    setScaledVolume(m_volume);
    connect(&player(), &MpvPlayer::phaseChanged, this, &TWindowsMediaPlayer::onPhase);
    connect(&player(), &MpvPlayer::opened, this, [this] { setOpenState(wmposMediaOpen); });
    connect(&player(), &MpvPlayer::failed, this, [this] {
        // Lets status() tell a failure from plain readiness, as both show as wmppsReady.
        m_errorPending = true;
        emit Error();
    });
}

void TWindowsMediaPlayer::setURL(const QString& address) {
    m_url = address;
    // Without auto start the address is only kept, and controlsPlay() loads it later.
    if (m_autoStart && !address.isEmpty())
        player().load(address);
}

void TWindowsMediaPlayer::setVolume(int volume) {
    m_volume = qBound(0, volume, MaxVolume);
    setScaledVolume(m_volume);
}

void TWindowsMediaPlayer::setFullScreen(bool on) {
    if (!on) {
        leaveFullScreen();
        return;
    }
    // Only entering is tied to playing; leaving works in any state, so a stream that ended cannot
    // hold the screen.
    if (m_playState != wmppsPlaying)
        throw std::runtime_error(
            tr("Full screen is only possible while a channel plays").toStdString());
    enterFullScreen();
}

void TWindowsMediaPlayer::controlsPlay() {
    // The addresses differ when the URL was set without auto start or changed since the last load.
    if (player().address() != m_url)
        player().load(m_url);
    else
        player().play();
}

void TWindowsMediaPlayer::controlsStop() {
    player().stop();
}

void TWindowsMediaPlayer::onPhase(MpvPlayer::Phase phase) {
    switch (phase) {
    case MpvPlayer::Phase::Idle:
        break;
    case MpvPlayer::Phase::Opening:
        // Listeners get three signals in this order: media changing, transitioning, media opening.
        // The last open step, wmposMediaOpen, comes from the player's opened signal.
        setOpenState(wmposMediaChanging);
        setPlayState(wmppsTransitioning);
        setOpenState(wmposMediaOpening);
        break;
    case MpvPlayer::Phase::Buffering:
        setPlayState(wmppsBuffering);
        break;
    case MpvPlayer::Phase::Playing:
        setPlayState(wmppsPlaying);
        break;
    case MpvPlayer::Phase::Ended:
        // Two changes in a row, so the state rests at stopped and "Media ended" is status() only
        // while the first signal is handled.
        setPlayState(wmppsMediaEnded);
        setPlayState(wmppsStopped);
        break;
    case MpvPlayer::Phase::Failed:
        setOpenState(wmposUndefined);
        setPlayState(wmppsReady);
        break;
    case MpvPlayer::Phase::Stopped:
        setPlayState(wmppsStopped);
        break;
    }
}

void TWindowsMediaPlayer::setPlayState(int state) {
    if (state == m_playState)
        return;
    // Set before the signal, so slots that call status() see the new state.
    m_playState = state;
    emit PlayStateChange(state);
}

void TWindowsMediaPlayer::setOpenState(int state) {
    if (state == m_openState)
        return;
    m_openState = state;
    emit OpenStateChange(state);
}

QString TWindowsMediaPlayer::status() const {
    switch (m_playState) {
    case wmppsPlaying:
        return QStringLiteral("Playing");
    case wmppsBuffering:
        return QStringLiteral("Buffering");
    case wmppsTransitioning:
        return QStringLiteral("Connecting...");
    case wmppsMediaEnded:
        return QStringLiteral("Media ended");
    case wmppsStopped:
        return QStringLiteral("Stopped");
    case wmppsReady:
        return m_errorPending ? QStringLiteral("Failed: ") + player().lastError()
                              : QStringLiteral("Ready");
    default:
        return {};
    }
}

QString TWindowsMediaPlayer::currentMediaSourceURL() const {
    const auto phase = player().phase();
    // While still opening the result is empty, although the player already has an address.
    const bool open = phase == MpvPlayer::Phase::Buffering || phase == MpvPlayer::Phase::Playing;
    return open ? player().address() : QString();
}
