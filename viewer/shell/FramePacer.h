#pragma once

#include <QElapsedTimer>

// For a long loop that lets events through after every step: says when a
// running count is worth redrawing, at most once per frame, which is all an
// eye can follow and spares a repaint per step.
class FramePacer {
public:
    static constexpr int FrameMs = 20;

    bool due() {
        if (m_sinceShown.isValid() && m_sinceShown.elapsed() < FrameMs)
            return false;
        m_sinceShown.start();
        return true;
    }

private:
    QElapsedTimer m_sinceShown;
};
