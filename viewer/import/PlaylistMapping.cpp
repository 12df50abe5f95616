#include "PlaylistMapping.h"

#include "PlaylistParser.h"

#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QUrl>

namespace {

bool isTwoLetters(const QString& text) {
    return text.size() == 2 && text[0].isLetter() && text[0].unicode() < 0x80 &&
           text[1].isLetter() && text[1].unicode() < 0x80;
}

// The text before the first of `separators`, trimmed.
QString firstOf(const QString& values, QStringView separators) {
    qsizetype end = 0;
    while (end < values.size() && !separators.contains(values[end]))
        ++end;
    return values.left(end).trimmed();
}

} // namespace

QString PlaylistGenre(const QString& source) {
    const QString path = IsPlaylistAddress(source) ? QUrl(source).path() : source;
    const QString name = QFileInfo(path).completeBaseName();
    // A file named only by its extension still files its entries somewhere.
    return name.isEmpty() ? QStringLiteral("Playlist") : name;
}

QString CountryName(const QString& code) {
    if (!isTwoLetters(code))
        return code;
    QString upper = code.toUpper();
    if (upper == QLatin1String("UK"))
        upper = QStringLiteral("GB");
    const QLocale::Territory territory = QLocale::codeToTerritory(upper);
    if (territory == QLocale::AnyTerritory)
        return code;
    return QLocale::territoryToString(territory);
}

QString CountryCode(const QString& name) {
    static const QHash<QString, QString> codes = [] {
        QHash<QString, QString> byName;
        for (int t = QLocale::AnyTerritory + 1; t <= QLocale::LastTerritory; ++t) {
            const auto territory = QLocale::Territory(t);
            const QString code = QLocale::territoryToCode(territory);
            if (isTwoLetters(code))
                byName.insert(QLocale::territoryToString(territory), code);
        }
        return byName;
    }();
    return codes.value(name);
}

PlaylistChannel MapPlaylistEntry(const PlaylistEntry& entry, const QString& playlistGenre) {
    PlaylistChannel channel;
    channel.address = entry.address;
    channel.name = !entry.title.isEmpty()     ? entry.title
                   : !entry.tvgName.isEmpty() ? entry.tvgName
                                              : entry.address;
    channel.country = CountryName(firstOf(entry.country, u";,"));
    if (entry.groupTitle)
        channel.genre = firstOf(*entry.groupTitle, u";");
    if (channel.genre.isEmpty())
        channel.genre = entry.extGroup.trimmed();
    const bool saysNoGenre = entry.groupTitle && entry.groupTitle->trimmed().isEmpty();
    if (channel.genre.isEmpty() && !(saysNoGenre && !channel.country.isEmpty()))
        channel.genre = playlistGenre;
    return channel;
}
