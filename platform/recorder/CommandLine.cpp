/*
 * Sorts the arguments into the fields of a CommandLine in one pass, then checks that the result is
 * complete. Faults are reported as text in error, so callers must test that before using the other
 * fields.
 */
#include "CommandLine.h"

#include <optional>

CommandLine ReadCommandLine(const QStringList& arguments) {
    CommandLine line;
    const QString soutOption = QStringLiteral("--sout");
    // Counting starts at 0, so the list must come without the program's name, which would be taken
    // for the address.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const auto valueOf = [&argument](const char* option) -> std::optional<QString> {
            const QString prefix = QLatin1String(option) + u'=';
            if (!argument.startsWith(prefix))
                return std::nullopt;
            return argument.mid(prefix.size());
        };
        if (argument.startsWith(soutOption + u'=')) {
            line.chain = argument.mid(soutOption.size() + 1);
        } else if (const auto referrer = valueOf("--http-referrer")) {
            line.headers.referrer = *referrer;
        } else if (const auto userAgent = valueOf("--http-user-agent")) {
            // The two-word form takes the next argument whatever it starts with. A "--sout" in
            // last place falls through and is reported as unexpected.
            line.headers.userAgent = *userAgent;
        } else if (argument == soutOption && i + 1 < arguments.size()) {
            line.chain = arguments.at(++i);
        } else if (argument.startsWith(u'-') || !line.address.isEmpty()) {
            line.error = QStringLiteral("unexpected argument %1").arg(argument);
            return line;
        } else {
            line.address = argument;
        }
    }
    if (line.address.trimmed().isEmpty())
        line.error = QStringLiteral("no stream address given");
    else if (line.chain.trimmed().isEmpty())
        line.error = QStringLiteral("no --sout=CHAIN given: nothing to record into");
    else if (const QString fault = StreamHeadersFault(line.headers); !fault.isEmpty())
        line.error = fault;
    return line;
}
