/*
 * Counts down to an end time and reports through signals; stopping playback is left to whoever
 * listens to them. Setting and cancelling both go through setEnd, which starts or stops the timer,
 * and tick works out the time left afresh from the clock, so late ticks do not add up to an error.
 */
#include "SleepTimer.h"

#include "Clock.h"

namespace {

// Often enough that the fade is smooth and the minute shown is never late.
constexpr int kCountMs = 1000;
constexpr int kFadeStepMs = 200;

} // namespace

SleepTimer::SleepTimer(const Clock& clock, ProgrammeEnd programmeEnd, QObject* parent)
    : QObject(parent), m_clock(clock), m_programmeEnd(std::move(programmeEnd)) {
    m_tick.setObjectName(QStringLiteral("sleepTick"));
    connect(&m_tick, &QTimer::timeout, this, &SleepTimer::tick);
}

void SleepTimer::setMinutes(int minutes) {
    setEnd(m_clock.now().addSecs(qint64(minutes) * 60));
}

QDateTime SleepTimer::comingProgrammeEnd() const {
    const QDateTime end = m_programmeEnd ? m_programmeEnd() : QDateTime();
    // An end that is invalid or already past counts as unknown, so no fade starts at once.
    return end.isValid() && end > m_clock.now() ? end : QDateTime();
}

void SleepTimer::setToProgrammeEnd() {
    if (const QDateTime end = comingProgrammeEnd(); end.isValid())
        setEnd(end);
}

bool SleepTimer::programmeEndKnown() const {
    return comingProgrammeEnd().isValid();
}

void SleepTimer::cancel() {
    if (!isSet())
        return;
    const bool wasFading = m_clock.now() >= m_end;
    setEnd({});
    if (wasFading)
        emit fading(1.0);
}

void SleepTimer::setStopsRecording(bool stops) {
    m_stopsRecording = stops;
}

void SleepTimer::setEnd(const QDateTime& end) {
    if (isSet() && m_clock.now() >= m_end)
        emit fading(1.0); // set again during the fade: the sound comes back
    m_end = end;
    // With the text emptied, tick sees a difference and emits changed even if the new text equals
    // the old.
    m_shown.clear();
    // Also brings the interval back from the shorter fade step.
    if (isSet())
        m_tick.start(kCountMs);
    else
        m_tick.stop();
    tick();
    if (!isSet())
        emit changed();
}

QString SleepTimer::leftText() const {
    return m_shown;
}

void SleepTimer::tick() {
    if (!isSet())
        return;
    const qint64 leftMs = m_clock.now().msecsTo(m_end);
    QString shown;
    if (leftMs > 0) {
        // Rounds up: 60001 ms left shows 2 min, 60000 ms shows 1.
        const qint64 minutes = (leftMs + 59999) / 60000;
        shown = tr("Sleep in %1 min").arg(minutes);
    } else {
        // leftMs is zero or negative here: 2500 ms past the end gives 1 - 0.25 = 0.75.
        const double loudness = 1.0 + double(leftMs) / (FadeSeconds * 1000.0);
        if (loudness <= 0.0) {
            // Cleared before the signals, so slots already find the timer off; ended goes before
            // the loudness returns to 1.
            m_end = QDateTime();
            m_tick.stop();
            m_shown.clear();
            emit ended();
            emit fading(1.0);
            emit changed();
            return;
        }
        m_tick.setInterval(kFadeStepMs);
        shown = tr("Sleep: fading out");
        emit fading(loudness);
    }
    if (shown != m_shown) {
        m_shown = shown;
        emit changed();
    }
}
