/*
 * Maps the player's phases onto the four play states of this control and passes play, stop and
 * volume on to the player. Callers follow it through OnPlayStateChange, which fires only when the
 * mapped state differs from the last.
 */
#include "RealAudio.h"

TRealAudio::TRealAudio(const MpvPlayer::Options& options, QWidget* parent)
    : PlayerWidget(options, parent) {
    setScaledVolume(m_volume);
    connect(&player(), &MpvPlayer::phaseChanged, this, &TRealAudio::onPhase);
}

void TRealAudio::DoPlay() {
    if (!m_source.isEmpty())
        player().load(m_source);
}

void TRealAudio::DoStop() {
    player().stop();
}

qint16 TRealAudio::CanStop() const {
    return m_state != Stopped ? 1 : 0;
}

void TRealAudio::SetVolume(qint16 volume) {
    m_volume = static_cast<qint16>(qBound(0, int{volume}, MaxVolume));
    setScaledVolume(m_volume);
}

void TRealAudio::onPhase(MpvPlayer::Phase phase) {
    int state = Stopped;
    switch (phase) {
    case MpvPlayer::Phase::Opening:
        state = Contacting;
        break;
    case MpvPlayer::Phase::Buffering:
        state = Buffering;
        break;
    case MpvPlayer::Phase::Playing:
        state = Playing;
        break;
    // These all count as Stopped, so a failed connection shows as 1 followed by 0.
    case MpvPlayer::Phase::Idle:
    case MpvPlayer::Phase::Ended:
    case MpvPlayer::Phase::Failed:
    case MpvPlayer::Phase::Stopped:
        break;
    }
    if (state == m_state)
        return;
    // Stored before the signal, so a slot asking GetPlayState() gets the new value.
    m_state = state;
    emit OnPlayStateChange(state);
}
