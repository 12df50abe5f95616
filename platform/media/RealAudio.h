#pragma once

#include "PlayerWidget.h"

// The RealPlayer control's interface over libmpv (FFmpeg decodes RealMedia),
// with its own state numbers: 0 stopped, 1 contacting, 2 buffering,
// 3 playing.
class TRealAudio : public PlayerWidget {
    Q_OBJECT
public:
    enum PlayState { Stopped = 0, Contacting = 1, Buffering = 2, Playing = 3 };

    TRealAudio(const MpvPlayer::Options& options, QWidget* parent);

    void SetSource(const QString& address) { m_source = address; }
    QString GetSource() const { return m_source; }
    void DoPlay();
    void DoStop();
    // Non-zero while stopping is possible.
    qint16 CanStop() const;
    // On the controls' scale, 0 to MaxVolume.
    void SetVolume(qint16 volume);
    qint16 GetVolume() const { return m_volume; }
    int GetPlayState() const { return m_state; }

signals:
    void OnPlayStateChange(int newState);

private:
    void onPhase(MpvPlayer::Phase phase);

    QString m_source;
    qint16 m_volume = 50;
    int m_state = Stopped;
};
