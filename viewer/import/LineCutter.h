#pragma once

#include <QString>
#include <QStringView>

// A working copy of a line taken apart by cuts at its front. p is the
// position, counted from 1, of the first occurrence of a marker in what is
// left, or 0 when it does not occur; a cut that would remove no characters
// or fewer removes none, one that would remove more than is left removes all.
class LineCutter {
public:
    explicit LineCutter(QString line) : m_rest(std::move(line)) {}

    // The first p - 1 characters: nothing when the marker does not occur.
    QString takeUpTo(QStringView marker) const;
    // Removes p + length(marker) - 1 characters: length(marker) - 1 when the
    // marker does not occur.
    void dropThrough(QStringView marker);
    // Removes p + 1 characters (for a one-character marker).
    void dropThroughAndOneMore(QStringView marker);
    // Removes p - 1 characters: none when the marker does not occur.
    void dropBefore(QStringView marker);

    const QString& rest() const { return m_rest; }

private:
    qsizetype position(QStringView marker) const { return m_rest.indexOf(marker) + 1; }
    void remove(qsizetype count);

    QString m_rest;
};
