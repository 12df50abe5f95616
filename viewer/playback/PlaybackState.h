#pragma once

#include "MpvPlayer.h"
#include "PlayerChoice.h"
#include "StreamHeaders.h"

#include <QObject>
#include <QString>

// What playback is now: the volume and mute, the sleep timer's fade, the
// player that serves, the address it plays with its headers, and that
// player's state, position and whether it can seek. Playback changes it;
// the controls and the desktop show it through its signals.
class PlaybackState : public QObject {
    Q_OBJECT
public:
    // The volume unmuting gives: the volume before muting is not kept.
    static constexpr int UnmutedVolume = 80;

    using QObject::QObject;

    // 0 to 100, as the slider counts it.
    int volume() const { return m_volume; }
    // Muted is silent: muting sets the volume 0, and a volume of 0 counts
    // as muted.
    bool muted() const { return m_volume == 0; }
    // The sleep timer's fade: 1 (none) to 0 (silent).
    double fade() const { return m_fade; }
    // The volume the serving player plays at, 0 to 100.
    double playerVolume() const { return m_volume * m_fade; }

    PlayerKind kind() const { return m_kind; }
    const QString& address() const { return m_address; }
    const StreamHeaders& headers() const { return m_headers; }
    // The serving player's state; idle while no player serves.
    MpvPlayer::State state() const { return m_state; }
    double position() const { return m_position; }
    bool seekable() const { return m_seekable; }

    // Each returns whether the value changed.
    bool setVolume(int volume);
    bool setFade(double fade);
    void setPlaying(PlayerKind kind, const QString& address, const StreamHeaders& headers);
    void setState(MpvPlayer::State state);
    void setPosition(double seconds);
    void setSeekable(bool seekable);

signals:
    void volumeChanged(int volume);
    void mutedChanged(bool muted);
    void playingChanged();
    void stateChanged(MpvPlayer::State state);
    void positionChanged(double seconds);
    void seekableChanged(bool seekable);

private:
    int m_volume = 10; // the players' start: half loud
    double m_fade = 1.0;
    PlayerKind m_kind = PlayerKind::None;
    QString m_address;
    StreamHeaders m_headers;
    MpvPlayer::State m_state = MpvPlayer::State::Idle;
    double m_position = 0;
    bool m_seekable = false;
};
