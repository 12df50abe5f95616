/*
 * Adapts a locale's date and time formats for recordings. Both changes go through ChangeFieldRuns,
 * which passes over text in single quotes, and RecordingStampOf bundles the results with the
 * locale they came from.
 */
#include "LocaleFormats.h"

namespace {

// Each run of `field` outside quoted text, in turn, replaced by what `change`
// makes of it; the rest of the format is copied as it is.
template <typename Change>
QString ChangeFieldRuns(const QString& format, QChar field, Change change) {
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) {
            // A doubled quote, which stands for an apostrophe, flips this twice and so leaves it
            // as it was.
            quoted = !quoted;
        } else if (!quoted && c == field) {
            qsizetype end = i;
            while (end < format.size() && format[end] == field)
                ++end;
            result += change(end - i);
            i = end;
            continue;
        }
        result += c;
        ++i;
    }
    return result;
}

} // namespace

QString WithFourDigitYear(const QString& dateFormat) {
    return ChangeFieldRuns(dateFormat, QLatin1Char('y'), [](qsizetype length) {
        // Only a run of exactly two grows: "dd.MM.yy" becomes "dd.MM.yyyy".
        return QString(length == 2 ? 4 : length, QLatin1Char('y'));
    });
}

QString WithoutTimeZone(const QString& timeFormat) {
    QString result =
        ChangeFieldRuns(timeFormat, QLatin1Char('t'), [](qsizetype) { return QString(); });
    // "HH:mm:ss (t)" is "HH:mm:ss ()" by now; this takes the brackets, and simplified() the space
    // left at the end.
    result.remove(QLatin1String("()"));
    return result.simplified();
}

QString RecordingDateFormat(const QLocale& locale) {
    return WithFourDigitYear(locale.dateFormat(QLocale::ShortFormat));
}

QString RecordingTimeFormat(const QLocale& locale) {
    return WithoutTimeZone(locale.timeFormat(QLocale::LongFormat));
}

RecordingStamp RecordingStampOf(const QLocale& locale) {
    return {locale, RecordingDateFormat(locale), RecordingTimeFormat(locale)};
}
