/*
 * Counts rounds by watching for the movie's last frame, then stops and rewinds it when none are
 * left.
 */
#include "BoundedAnimation.h"

#include <QMovie>

BoundedAnimation::BoundedAnimation(QMovie* movie, int rounds)
    : QObject(movie), m_movie(movie), m_rounds(rounds), m_left(rounds) {
    connect(movie, &QMovie::frameChanged, this, &BoundedAnimation::frameShown);
    // A picture that does not loop by itself is started again at its end.
    connect(movie, &QMovie::finished, this, [this] {
        if (m_left > 0)
            m_movie->start();
    });
    movie->start();
}

void BoundedAnimation::replay() {
    m_left = m_rounds;
    if (m_movie->state() != QMovie::Running)
        m_movie->start();
}

void BoundedAnimation::frameShown(int frame) {
    // A count of 0 or 1 gives no round to tell apart.
    if (frame != m_movie->frameCount() - 1 || m_movie->frameCount() <= 1)
        return;
    if (--m_left > 0)
        return;
    m_movie->stop();
    // This reports frame 0, which the check above ignores.
    m_movie->jumpToFrame(0);
}
