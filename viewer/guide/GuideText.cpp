#include "GuideText.h"

#include "GuideGrid.h"

QString NowNextText(const NowNext& programmes, const QDateTime& now) {
    const QLocale locale;
    QStringList lines;
    if (const auto& on = programmes.now) {
        QString line = QStringLiteral("Now %1 %2").arg(GuideTimesText(*on, locale), on->title);
        if (on->stop.isValid())
            line += QStringLiteral(" (%1 of %2 min)")
                        .arg(on->start.secsTo(now) / 60)
                        .arg(on->start.secsTo(on->stop) / 60);
        lines << line;
    }
    if (const auto& next = programmes.next)
        lines << QStringLiteral("Next %1 %2").arg(GuideTimesText(*next, locale), next->title);
    return lines.join(u'\n');
}
