/*
 * Takes a line apart from its front: each cut works out a character count from the marker's
 * position and hands it to one guarded remove.
 */
#include "LineCutter.h"

QString LineCutter::takeUpTo(QStringView marker) const {
    const qsizetype p = position(marker);
    return p > 0 ? m_rest.left(p - 1) : QString();
}

void LineCutter::dropThrough(QStringView marker) {
    // For "ab<br>cd" and "<br>", p is 3, so 3 + 4 - 1 = 6 characters go and "cd" is left.
    remove(position(marker) + marker.size() - 1);
}

void LineCutter::dropThroughAndOneMore(QStringView marker) {
    remove(position(marker) + 1);
}

void LineCutter::dropBefore(QStringView marker) {
    remove(position(marker) - 1);
}

void LineCutter::remove(qsizetype count) {
    if (count > 0)
        m_rest.remove(0, count);
}
