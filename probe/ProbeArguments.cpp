#include "ProbeArguments.h"

#include <algorithm>

std::optional<ProbeRequest> ReadProbeCommandLine(const QStringList& arguments) {
    ProbeRequest request;
    if (arguments.value(0) == QLatin1String("--")) {
        request.address = arguments.value(1);
        return request;
    }
    request.address = arguments.value(0);
    if (arguments.size() > 2 && arguments[1] == QLatin1String("--verdict") &&
        !arguments[2].isEmpty()) {
        if (!IsVerdictName(arguments[2]))
            return std::nullopt;
        request.verdictName = arguments[2];
    }
    return request;
}

bool IsVerdictName(const QString& name) {
    return !name.isEmpty() && std::none_of(name.begin(), name.end(), [](QChar c) {
        return c == u'=' || c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator;
    });
}
