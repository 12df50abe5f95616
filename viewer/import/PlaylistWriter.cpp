#include "PlaylistWriter.h"

namespace {

// Attribute values are quoted, and a quote cannot be escaped in them.
QString attributeText(const QString& value) {
    QString text = value;
    return text.replace(u'"', u'\'');
}

bool attributeHolds(const QString& genre) {
    return !genre.contains(u'"') && !genre.contains(u';');
}

} // namespace

QByteArray WritePlaylist(const QList<PlaylistChannel>& channels) {
    QString text = QStringLiteral("#EXTM3U\n");
    for (const PlaylistChannel& channel : channels) {
        // Line breaks would end the entry early.
        const auto oneLine = [](QString value) {
            return value.replace(u'\r', u' ').replace(u'\n', u' ');
        };
        const QString name = oneLine(channel.name);
        const QString genre = oneLine(channel.genre);
        const QString country = oneLine(channel.country);
        text += QStringLiteral("#EXTINF:-1 tvg-name=\"%1\"").arg(attributeText(name));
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
        text += oneLine(channel.address) + u'\n';
    }
    return text.toUtf8();
}
