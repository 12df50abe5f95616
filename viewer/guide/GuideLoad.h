#pragma once

#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <atomic>

// What a guide unpacks to at most: ten times the largest guides published.
constexpr qint64 kGuideUnpackLimit = qint64(4) << 30;

struct GuideLoadOutcome {
    qint64 programmes = 0;  // stored
    qint64 skipped = 0;     // unreadable, or ended over a day before
    qint64 beyondBound = 0; // left out after the most one guide may give
    qint64 textsCut = 0;    // stored cut to their bound
    QString problem;        // why nothing was stored; empty when all was
};

// Reads the guide in `guide` into the store at `storePath` as the programmes
// and channels of `source`. They replace the source's earlier ones only when
// the guide was read to its end: a guide cut short or damaged leaves the
// earlier ones. Programmes that ended over a day before `now` are left out
// (and so are other sources' that did); one without a stop ends when its
// channel's next one starts; the same programme given twice is stored once.
// Meant for a worker thread: it opens a connection of its own, and reading
// and storing go on in two threads at once. Setting `stop` ends it early,
// storing nothing.
GuideLoadOutcome LoadGuide(const QString& storePath, const QString& source, QIODevice& guide,
                           const QDateTime& now, qint64 unpackLimit = kGuideUnpackLimit,
                           const std::atomic_bool* stop = nullptr);
