#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class Clock;

// The sleep timer: at its end the sound fades out over FadeSeconds, then
// playback stops (and recording too, when the user chose so). It counts by
// the clock it is given, so a test can move time on.
class SleepTimer : public QObject {
    Q_OBJECT
public:
    static constexpr int FadeSeconds = 10;
    // When the programme that plays now ends; invalid when no guide says.
    using ProgrammeEnd = std::function<QDateTime()>;

    SleepTimer(const Clock& clock, ProgrammeEnd programmeEnd, QObject* parent = nullptr);

    void setMinutes(int minutes);
    // At the end of the programme that plays now; nothing without one.
    void setToProgrammeEnd();
    bool programmeEndKnown() const;
    // Off: the sound comes back as it was.
    void cancel();

    bool isSet() const { return m_end.isValid(); }
    const QDateTime& end() const { return m_end; }
    // "Sleep in 14 min", "Sleep: fading out", or nothing while off.
    QString leftText() const;

    bool stopsRecording() const { return m_stopsRecording; }
    void setStopsRecording(bool stops);

signals:
    // Set, cancelled, or what leftText says moved on.
    void changed();
    // The loudness through the fade, from 1 (as set) down to 0.
    void fading(double loudness);
    // The fade is over: playback stops now.
    void ended();

private:
    // The end of the programme that plays, while it is still to come.
    QDateTime comingProgrammeEnd() const;
    void setEnd(const QDateTime& end);
    void tick();

    const Clock& m_clock;
    ProgrammeEnd m_programmeEnd;
    QDateTime m_end;
    QTimer m_tick;
    QString m_shown;
    bool m_stopsRecording = false;
};
