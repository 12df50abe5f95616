#include "XmltvTime.h"

namespace {

// The number of `length` digits at `from`, or -1.
int Digits(QStringView text, qsizetype from, qsizetype length) {
    if (from + length > text.size())
        return -1;
    int value = 0;
    for (qsizetype i = from; i < from + length; ++i) {
        if (text[i].unicode() < u'0' || text[i].unicode() > u'9')
            return -1;
        value = value * 10 + (text[i].unicode() - '0');
    }
    return value;
}

} // namespace

std::optional<QDateTime> ReadXmltvTime(QStringView text) {
    text = text.trimmed();
    // The digits run to the first blank or sign; 8 (a day) to 14 of them.
    qsizetype digits = 0;
    while (digits < text.size() && text[digits].unicode() >= u'0' && text[digits].unicode() <= u'9')
        ++digits;
    if (digits < 8 || digits > 14 || digits % 2 != 0)
        return std::nullopt;
    const QDate date(Digits(text, 0, 4), Digits(text, 4, 2), Digits(text, 6, 2));
    const int hour = digits >= 10 ? Digits(text, 8, 2) : 0;
    const int minute = digits >= 12 ? Digits(text, 10, 2) : 0;
    const int second = digits >= 14 ? Digits(text, 12, 2) : 0;
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;

    QStringView zone = text.mid(digits).trimmed();
    int offsetSeconds = 0;
    if (!zone.isEmpty()) {
        const QChar sign = zone[0];
        const int hours = Digits(zone, 1, 2);
        const int minutes = Digits(zone, 3, 2);
        if ((sign != u'+' && sign != u'-') || zone.size() != 5 || hours < 0 || hours > 14 ||
            minutes < 0 || minutes > 59)
            return std::nullopt;
        offsetSeconds = (sign == u'-' ? -1 : 1) * (hours * 3600 + minutes * 60);
    }
    // As UTC less the offset: a zone object a programme costs ten times more.
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
}
