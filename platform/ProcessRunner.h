#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

class QObject;

// How a program run by RunProcess ended.
struct ProcessResult {
    enum class Outcome { Finished, Crashed, TimedOut, FailedToStart };
    Outcome outcome = Outcome::FailedToStart;
    int exitCode = -1;
};

// Starts a program and returns at once; `done` is called from the event loop
// once it has ended, failed to start, or been killed at `limit`. Nothing
// waits meanwhile, so the window stays alive. Ending `context` first kills
// the program and `done` is not called. `context` must not be null.
void RunProcess(const QString& program, const QStringList& arguments,
                std::chrono::milliseconds limit, QObject* context,
                std::function<void(const ProcessResult&)> done);
