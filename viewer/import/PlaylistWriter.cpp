/*
 * Builds the whole playlist as one string and encodes it once at the end. The header line needs
 * the guide addresses of all channels, so they are gathered before the first entry is written.
 * Each channel then adds its "#EXTINF" line, the optional lines that belong to it and, last, its
 * address. On the way oneLine keeps a text from breaking its line, and attributeText keeps a quote
 * from ending an attribute's value early.
 */
#include "PlaylistWriter.h"

#include <QUrl>

namespace {

// Headers without an option of their own go after the address, as media
// centres write them: "|Name=value&Name2=value", each value percent-encoded.
QString FurtherHeadersSuffix(const QList<FurtherHeader>& headers) {
    QStringList pairs;
    // Encoding the value keeps the separators unambiguous: the name "X-T" with the value "a&b"
    // gives "|X-T=a%26b".
    for (const auto& [name, value] : headers)
        pairs << name + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
    return pairs.isEmpty() ? QString() : u'|' + pairs.join(u'&');
}

// Attribute values are quoted, and a quote cannot be escaped in them.
QString attributeText(const QString& value) {
    QString text = value;
    return text.replace(u'"', u'\'');
}

// An empty genre passes, so it is written as group-title="". "News;Sport" fails and goes whole
// into "#EXTGRP:News;Sport".
bool attributeHolds(const QString& genre) {
    return !genre.contains(u'"') && !genre.contains(u';');
}

// Line breaks would end the entry early.
QString oneLine(QString value) {
    return value.replace(u'\r', u' ').replace(u'\n', u' ');
}

// The guide addresses of all channels, each once, for the header line.
QString guideAddressesOf(const QList<PlaylistChannel>& channels) {
    // Kept in order of first appearance: "a,b" and then "b,,c" give "a,b,c".
    QStringList addresses;
    for (const PlaylistChannel& channel : channels)
        for (const QString& address : channel.extras.guideAddresses.split(u',', Qt::SkipEmptyParts))
            if (!addresses.contains(address))
                addresses << address;
    return addresses.join(u',');
}

} // namespace

QByteArray WritePlaylist(const QList<PlaylistChannel>& channels) {
    QString text = QStringLiteral("#EXTM3U");
    if (const QString guides = guideAddressesOf(channels); !guides.isEmpty())
        text += QStringLiteral(" x-tvg-url=\"%1\"").arg(attributeText(oneLine(guides)));
    text += u'\n';
    for (const PlaylistChannel& channel : channels) {
        const QString name = oneLine(channel.name);
        const QString genre = oneLine(channel.genre);
        const QString country = oneLine(channel.country);
        const StationExtras& extras = channel.extras;
        const QString guideName = oneLine(extras.guideName);
        text += QStringLiteral("#EXTINF:-1");
        if (!extras.guideId.isEmpty())
            text += QStringLiteral(" tvg-id=\"%1\"").arg(attributeText(oneLine(extras.guideId)));
        text += QStringLiteral(" tvg-name=\"%1\"")
                    .arg(attributeText(guideName.isEmpty() ? name : guideName));
        if (!extras.logo.isEmpty())
            text += QStringLiteral(" tvg-logo=\"%1\"").arg(attributeText(oneLine(extras.logo)));
        // No attributeText here: attributeHolds has already ruled out quotes.
        if (attributeHolds(genre))
            text += QStringLiteral(" group-title=\"%1\"").arg(genre);
        if (!country.isEmpty()) {
            const QString code = CountryCode(country);
            text += QStringLiteral(" tvg-country=\"%1\"")
                        .arg(attributeText(code.isEmpty() ? country : code));
        }
        text += u',' + name + u'\n';
        if (!attributeHolds(genre))
            text += QStringLiteral("#EXTGRP:") + genre + u'\n';
        const std::pair<const char*, QString> options[] = {
            {"http-referrer", extras.headers.referrer},
            {"http-user-agent", extras.headers.userAgent},
            {"http-origin", extras.headers.origin}};
        // Both texts go in with one arg call, so a "%1" or "%2" within a header value stays as it
        // is.
        for (const auto& [option, value] : options)
            if (!value.isEmpty())
                text +=
                    QStringLiteral("#EXTVLCOPT:%1=%2\n").arg(QLatin1String(option), oneLine(value));
        // The address completes the entry for a reader, so the option lines have to stand before
        // it.
        text += oneLine(channel.address) + FurtherHeadersSuffix(extras.headers.further) + u'\n';
    }
    return text.toUtf8();
}
