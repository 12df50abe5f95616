/*
 * Walks the process tree depth first, listing each child just ahead of its own descendants.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QList>

// The processes `pid` started (the web engine's), and theirs, as /proc
// lists them.
inline QList<qint64> Descendants(qint64 pid) {
    QList<qint64> found;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    // The kernel lists children under the thread that started them, so every thread is asked; one
    // that has ended meanwhile is skipped.
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task + QStringLiteral("/children")));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& child : children.readAll().simplified().split(' ')) {
            if (child.isEmpty())
                continue;
            found << child.toLongLong();
            found << Descendants(child.toLongLong());
        }
    }
    return found;
}
