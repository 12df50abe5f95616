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

// The zones guides name, by their usual abbreviations, as minutes east of
// UTC. Where an abbreviation has several meanings, the one guides mean.
std::optional<int> NamedZoneMinutes(QStringView name) {
    static const struct {
        const char* name;
        int minutes;
    } kZones[] = {
        {"UTC", 0},    {"UT", 0},     {"GMT", 0},    {"Z", 0},      {"WET", 0},     {"WEST", 60},
        {"BST", 60},   {"CET", 60},   {"MET", 60},   {"CEST", 120}, {"MEST", 120},  {"EET", 120},
        {"EEST", 180}, {"MSK", 180},  {"EST", -300}, {"EDT", -240}, {"CST", -360},  {"CDT", -300},
        {"MST", -420}, {"MDT", -360}, {"PST", -480}, {"PDT", -420}, {"AKST", -540}, {"AKDT", -480},
        {"HST", -600}, {"AST", -240}, {"ADT", -180}, {"NST", -210}, {"NDT", -150},  {"JST", 540},
        {"KST", 540},  {"HKT", 480},  {"SGT", 480},  {"AWST", 480}, {"ACST", 570},  {"ACDT", 630},
        {"AEST", 600}, {"AEDT", 660}, {"NZST", 720}, {"NZDT", 780},
    };
    for (const auto& zone : kZones)
        if (name.compare(QLatin1String(zone.name), Qt::CaseInsensitive) == 0)
            return zone.minutes;
    return std::nullopt;
}

} // namespace

std::optional<QDateTime> ReadXmltvTime(QStringView text, QString* unknownZone) {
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
    if (!zone.isEmpty() && zone[0].isLetter()) {
        const std::optional<int> minutes = NamedZoneMinutes(zone);
        if (!minutes) {
            if (unknownZone)
                *unknownZone = zone.left(16).toString();
            return std::nullopt;
        }
        offsetSeconds = *minutes * 60;
    } else if (!zone.isEmpty()) {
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
