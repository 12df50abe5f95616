#include "CommandLine.h"

CommandLine ReadCommandLine(const QStringList& arguments) {
    CommandLine line;
    const QString soutOption = QStringLiteral("--sout");
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument.startsWith(soutOption + u'=')) {
            line.chain = argument.mid(soutOption.size() + 1);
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
    return line;
}
