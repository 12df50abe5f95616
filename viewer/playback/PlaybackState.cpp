/*
 * Each setter stores the new value before it signals, so a slot that reads the getters already
 * sees it. Setting an equal value signals nothing, except in setPlaying, which signals on each
 * call. setFade has no signal; its caller learns of a change from the returned bool.
 */
#include "PlaybackState.h"

bool PlaybackState::setVolume(int volume) {
    volume = qBound(0, volume, 100);
    if (volume == m_volume)
        return false;
    const bool wasMuted = muted();
    m_volume = volume;
    emit volumeChanged(m_volume);
    // Mute follows from the volume, so this fires when the volume goes from 10 to 0 or from 0 to
    // 80, but not from 10 to 80.
    if (muted() != wasMuted)
        emit mutedChanged(muted());
    return true;
}

bool PlaybackState::setFade(double fade) {
    fade = qBound(0.0, fade, 1.0);
    if (fade == m_fade)
        return false;
    m_fade = fade;
    return true;
}

void PlaybackState::setPlaying(PlayerKind kind, const QString& address,
                               const StreamHeaders& headers) {
    m_kind = kind;
    m_address = address;
    m_headers = headers;
    emit playingChanged();
}

void PlaybackState::setState(MpvPlayer::State state) {
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(m_state);
}

void PlaybackState::setPosition(double seconds) {
    if (seconds == m_position)
        return;
    m_position = seconds;
    emit positionChanged(m_position);
}

void PlaybackState::setSeekable(bool seekable) {
    if (seekable == m_seekable)
        return;
    m_seekable = seekable;
    emit seekableChanged(m_seekable);
}
