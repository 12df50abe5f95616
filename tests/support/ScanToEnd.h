#pragma once

#include "MainThread.h"

#include <QEventLoop>
#include <QTimer>

// Starts the scan as the Start button does and returns once it has ended:
// true, or false when it has not ended within `limitMs`.
inline bool ScanToEnd(TMainThreadForm& window, int limitMs = 120000) {
    QEventLoop loop;
    bool ended = false;
    QObject::connect(&window, &TMainThreadForm::scanEnded, &loop, [&] {
        ended = true;
        loop.quit();
    });
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    window.btnStartClick();
    if (!ended)
        loop.exec();
    return ended;
}
