/*
 * Splits a channel line by moving a view along it, cut by cut, without copying what is left.
 */
#include "ChannelLine.h"

#include <QStringView>

namespace {

QString cutField(QStringView& rest) {
    const qsizetype separator = rest.indexOf(u";;");
    if (separator < 0) {
        // With "Jazz" left, "zz" remains for the next cut.
        rest = rest.mid(2);
        return {};
    }
    QString field = rest.left(separator).toString();
    rest = rest.mid(separator + 2);
    return field;
}

} // namespace

ChannelLine SplitChannelLine(const QString& line) {
    QStringView rest(line);
    ChannelLine result;
    result.name = cutField(rest);
    result.genre = cutField(rest);
    result.address = cutField(rest);
    result.country = rest.toString();
    return result;
}
