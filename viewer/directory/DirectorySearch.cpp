/*
 * Translates between the search form, the directory's query parameters and the viewer's own
 * channel data. Queries are built here but sent elsewhere. For a station that came back, the
 * helpers choose the address to play, give a reason when it must not be opened, and produce a
 * channel or display text from it. Nothing here keeps state, so the functions can be called in any
 * order.
 */
#include "DirectorySearch.h"

#include "StationAddress.h"
#include "TItem.h"

#include <QCoreApplication>
#include <QLocale>
#include <QUrl>

QStringList DirectoryOrderCaptions() {
    // Listed in the same sequence as the orders in SearchQuery.
    return {QCoreApplication::translate("DirectorySearch", "Most votes"),
            QCoreApplication::translate("DirectorySearch", "Most listened now"),
            QCoreApplication::translate("DirectorySearch", "Name"),
            QCoreApplication::translate("DirectorySearch", "Bit rate")};
}

QUrlQuery SearchQuery(const DirectorySearch& search, int offset) {
    QUrlQuery query;
    // Skips empty values, so a blank name sends no "name" parameter at all.
    const auto add = [&query](const char* key, const QString& value) {
        if (!value.isEmpty())
            query.addQueryItem(QLatin1String(key), value);
    };
    add("name", search.name.trimmed());
    // Exact, so "Austria" does not bring "Australia" too.
    if (!search.country.isEmpty()) {
        add("country", search.country);
        add("countryExact", QStringLiteral("true"));
    }
    if (!search.language.isEmpty()) {
        add("language", search.language);
        add("languageExact", QStringLiteral("true"));
    }
    if (!search.tag.isEmpty()) {
        add("tag", search.tag);
        add("tagExact", QStringLiteral("true"));
    }
    switch (search.order) {
    case DirectorySearch::Order::Votes:
        // The number-based orders are reversed to put the largest first; the order by name is not,
        // so it runs from A.
        add("order", QStringLiteral("votes"));
        add("reverse", QStringLiteral("true"));
        break;
    case DirectorySearch::Order::ListenedNow:
        add("order", QStringLiteral("clicktrend"));
        add("reverse", QStringLiteral("true"));
        break;
    case DirectorySearch::Order::Name:
        add("order", QStringLiteral("name"));
        break;
    case DirectorySearch::Order::Bitrate:
        add("order", QStringLiteral("bitrate"));
        add("reverse", QStringLiteral("true"));
        break;
    }
    add("hidebroken", QStringLiteral("true"));
    // The offset counts stations, not pages: the second page starts at kDirectoryPageSize. Filters
    // and order must stay the same between pages, or rows could repeat or be skipped.
    add("offset", QString::number(offset));
    add("limit", QString::number(kDirectoryPageSize));
    return query;
}

QUrlQuery ListQuery(bool tags) {
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("hidebroken"), QStringLiteral("true"));
    // Tags come with the most used first and are cut at 500; the other lists are asked for by name
    // and without a limit.
    if (tags) {
        query.addQueryItem(QStringLiteral("order"), QStringLiteral("stationcount"));
        query.addQueryItem(QStringLiteral("reverse"), QStringLiteral("true"));
        query.addQueryItem(QStringLiteral("limit"), QStringLiteral("500"));
    } else {
        query.addQueryItem(QStringLiteral("order"), QStringLiteral("name"));
    }
    return query;
}

QString PlayAddressOf(const DirectoryStation& station) {
    // Prefers the address the directory has already resolved and falls back to the one entered for
    // the station; the result is empty when both are.
    return station.urlResolved.isEmpty() ? station.url : station.urlResolved;
}

// Returns an empty text when the address may be played, otherwise the reason to show.
QString PlayRefusal(const QString& address) {
    if (address.isEmpty())
        return QCoreApplication::translate("DirectorySearch",
                                           "the directory gives no address for it");
    const QUrl url(address, QUrl::StrictMode);
    // The text must spell out "://" and name a host, which rules out bare file paths and forms
    // such as "mailto:name". Local files and addresses classed as web pages are refused even when
    // they are valid URLs.
    if (!address.contains(QLatin1String("://")) || !url.isValid() || url.isLocalFile() ||
        url.host().isEmpty() || ClassifyAddress(address) == AddressKind::WebPage ||
        !IsOpenableAddress(address))
        return QCoreApplication::translate(
                   "DirectorySearch",
                   "its address \"%1\" is no stream address the players may open")
            .arg(address);
    return {};
}

TItem DirectoryChannel(const DirectoryStation& station) {
    TItem channel;
    channel.Name = station.name;
    channel.URL = PlayAddressOf(station);
    channel.Website = station.homepage;
    // A bit rate of 0 stands for missing or unreadable, so the channel's field is left unset
    // rather than showing "0".
    if (station.bitrate > 0)
        channel.Bitrate = QString::number(station.bitrate);
    channel.Comment = station.tags;
    return channel;
}

QString SoundText(const DirectoryStation& station) {
    // "MP3" with 128 gives "MP3 128 kbit/s", no codec gives "128 kbit/s", and a rate of 0 leaves
    // just the codec.
    QString text = station.codec;
    if (station.bitrate > 0)
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) +
                QCoreApplication::translate("DirectorySearch", "%1 kbit/s").arg(station.bitrate);
    return text;
}

QString ListEntryText(const DirectoryListEntry& entry) {
    // Both values go into one arg() call, which fills the places in a single pass; with chained
    // calls a name containing "%2" would be filled in by mistake.
    return QStringLiteral("%1 (%2)").arg(entry.name, QLocale().toString(entry.stationCount));
}
