/*
 * Turns one parsed playlist entry into the channels it is filed as, and translates between country
 * codes and English country names. MapPlaylistEntries splits the group and country values into two
 * lists, fills in a genre where the first is blank, and pairs the lists by position. The final
 * fallback for the genre is passed in by the caller, and PlaylistGenre derives such a name from
 * the playlist's path.
 */
#include "PlaylistMapping.h"

#include "PlaylistParser.h"

#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QUrl>
#include <algorithm>

namespace {

// The ASCII bound matters because isLetter() also accepts letters such as "é". CountryCode uses
// the same test to leave out territories without a two-letter code.
bool isTwoLetters(const QString& text) {
    return text.size() == 2 && text[0].isLetter() && text[0].unicode() < 0x80 &&
           text[1].isLetter() && text[1].unicode() < 0x80;
}

// The values between `separators`, trimmed, each once (letter case
// ignored); the first one is kept even when blank, as it always was.
QStringList valuesOf(const QString& values, QStringView separators) {
    QStringList all;
    qsizetype start = 0;
    // Runs one step past the end so that the last value is taken without a closing separator. With
    // ";", "News;;news; Sport" gives "News" and "Sport", and an empty text gives one blank value,
    // so the result is never an empty list.
    for (qsizetype i = 0; i <= values.size(); ++i) {
        if (i < values.size() && !separators.contains(values[i]))
            continue;
        const QString value = values.mid(start, i - start).trimmed();
        if (all.isEmpty() || (!value.isEmpty() && !all.contains(value, Qt::CaseInsensitive)))
            all << value;
        start = i + 1;
    }
    return all;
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
    // AnyTerritory is Qt's answer for a code it does not know; the caller's spelling is returned,
    // not the upper-case copy.
    if (territory == QLocale::AnyTerritory)
        return code;
    return QLocale::territoryToString(territory);
}

QString CountryCode(const QString& name) {
    // Built on the first call and kept. The lookup minds letter case, and "United Kingdom" gives
    // "GB", so a code read as "UK" goes back out as "GB".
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

QList<PlaylistChannel> MapPlaylistEntries(const PlaylistEntry& entry,
                                          const QString& playlistGenre) {
    PlaylistChannel first;
    first.address = entry.address;
    first.name = !entry.title.isEmpty()     ? entry.title
                 : !entry.tvgName.isEmpty() ? entry.tvgName
                                            : entry.address;
    first.extras.headers = entry.headers;
    first.extras.logo = entry.logo;
    first.extras.guideId = entry.guideId;
    first.extras.guideName = entry.tvgName;
    first.extras.guideAddresses = entry.guideAddresses;
    QStringList countries;
    for (const QString& code : valuesOf(entry.country, u";,"))
        countries << CountryName(code);
    // An absent group-title gives an empty list, while an empty one gives a list with one blank
    // value; the fallback below handles both.
    QStringList genres = entry.groupTitle ? valuesOf(*entry.groupTitle, u";") : QStringList{};
    // An empty group is no group (most published lists write one): the
    // channel still goes under a genre, or it would show on no genre page.
    if (genres.value(0).isEmpty()) {
        QString genre = entry.extGroup.trimmed();
        if (genre.isEmpty())
            genre = playlistGenre;
        if (genres.isEmpty())
            genres << genre;
        else
            genres[0] = genre;
    }
    QList<PlaylistChannel> channels;
    // Runs to the longer list, and value() gives an empty text past the end of the shorter: genres
    // "News;Sport" with country "FR" give News with France, then Sport with no country.
    for (qsizetype i = 0; i < std::max(genres.size(), countries.size()); ++i) {
        PlaylistChannel channel = first;
        channel.genre = genres.value(i);
        channel.country = countries.value(i);
        channels << std::move(channel);
    }
    return channels;
}

PlaylistChannel MapPlaylistEntry(const PlaylistEntry& entry, const QString& playlistGenre) {
    // constFirst() needs a list that is not empty, which holds because at least one genre has been
    // filled in by then.
    return MapPlaylistEntries(entry, playlistGenre).constFirst();
}
