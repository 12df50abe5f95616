#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

// The process's own resident memory, for the benchmarks' peak figures.

// A line of /proc/self/status in megabytes: "VmHWM", "VmRSS".
inline double statusMb(const char* name) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(line.indexOf(':') + 1).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

// Starts the peak anew at what the process holds now.
inline bool resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}
