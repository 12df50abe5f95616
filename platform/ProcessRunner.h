#pragma once

#include <QString>
#include <QStringList>
#include <chrono>

// Runs a program and waits for it with an event loop and a timer, so the
// window stays alive and no processor time is burnt; a program still running
// at the limit is killed.
struct ProcessResult {
    enum class Outcome { Finished, Crashed, TimedOut, FailedToStart };
    Outcome outcome = Outcome::FailedToStart;
    int exitCode = -1;
};

ProcessResult RunAndWait(const QString& program, const QStringList& arguments,
                         std::chrono::milliseconds limit);
