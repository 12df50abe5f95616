/*
 * Turns programme times into the short texts shown to the user. NowNextText builds on GuideSpan,
 * which builds on GuideClock, where the change to local time is made.
 */
#include "GuideText.h"

#include <QCoreApplication>

QString GuideClock(const QDateTime& time) {
    return time.toLocalTime().toString(QStringLiteral("HH:mm"));
}

QString GuideSpan(const GuideProgramme& programme) {
    if (!programme.stop.isValid())
        return QCoreApplication::translate("GuideText", "from %1").arg(GuideClock(programme.start));
    return GuideClock(programme.start) + QChar(0x2013) + GuideClock(programme.stop);
}

QString NowNextText(const NowNext& programmes, const QDateTime& now) {
    QStringList lines;
    if (const auto& on = programmes.now) {
        QString line =
            QCoreApplication::translate("GuideText", "Now %1 %2").arg(GuideSpan(*on), on->title);
        // A space that never breaks: the progress wraps as one piece.
        if (on->stop.isValid())
            line += QCoreApplication::translate("GuideText", " (%1/%2\u00A0min)")
                        .arg(on->start.secsTo(now) / 60)
                        .arg(on->start.secsTo(on->stop) / 60);
        lines << line;
    }
    if (const auto& next = programmes.next)
        lines << QCoreApplication::translate("GuideText", "Next %1 %2")
                     .arg(GuideSpan(*next), next->title);
    return lines.join(u'\n');
}
