/*
 * Splits the arguments into one address and a list of options, then reads the options as pairs of
 * name and value. An unknown name is skipped with its value; only a refused verdict name makes the
 * result empty.
 */
#include "ProbeArguments.h"

#include <algorithm>

std::optional<ProbeRequest> ReadProbeCommandLine(const QStringList& arguments) {
    ProbeRequest request;
    const qsizetype end = arguments.indexOf(QStringLiteral("--"));
    QStringList options;
    if (end >= 0) {
        // For "--origin X -- -a", end is 2, so the address is "-a" and the options are the first
        // two words.
        request.address = arguments.value(end + 1);
        options = arguments.mid(0, end);
    } else {
        request.address = arguments.value(0);
        options = arguments.mid(1);
    }
    // A last name without a value is left unread.
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        const QString& option = options[i];
        const QString& value = options[i + 1];
        // An empty name matches no branch, so "Valid" stays.
        if (option == QLatin1String("--verdict") && !value.isEmpty()) {
            if (!IsVerdictName(value))
                return std::nullopt;
            request.verdictName = value;
        } else if (option == QLatin1String("--referrer")) {
            request.headers.referrer = value;
        } else if (option == QLatin1String("--user-agent")) {
            request.headers.userAgent = value;
        } else if (option == QLatin1String("--origin")) {
            request.headers.origin = value;
        } else if (option == QLatin1String("--header")) {
            request.headers.further << ReadFurtherHeaders(value);
        }
    }
    return request;
}

bool IsVerdictName(const QString& name) {
    return !name.isEmpty() && std::none_of(name.begin(), name.end(), [](QChar c) {
        // Other_Control covers line feed and carriage return; the two Unicode separators have
        // categories of their own.
        return c == u'=' || c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator;
    });
}
