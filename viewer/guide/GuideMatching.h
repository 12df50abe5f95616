#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Which channel of a guide a station is: the guide names its channels by an
// id ("DasErste.de") and display names; a playlist gives its station a
// guide id ("tvg-id", often with a feed suffix: "DasErste.de@HD"), a guide
// name ("tvg-name") and a name.

struct GuideChannel {
    QString id;
    QStringList names; // display names
};

struct StationGuideKeys {
    QString guideId;   // tvg-id
    QString guideName; // tvg-name
    QString name;      // the station's own name
};

// What the station editor offers: the channels of the guide, and the one a
// station matches by itself (empty: none).
struct GuideChoices {
    QList<GuideChannel> channels;
    QString matched;
};

// A name as the last rule compares it: letter case, accents, punctuation and
// quality marks ("HD", "FHD", "720p", "(1080p)") left out.
QString GuideNameKey(const QString& name);

// The id without a feed suffix: "DasErste.de@HD" gives "DasErste.de".
QString WithoutFeed(const QString& id);

// Matches stations to the channels of a guide, in this order: the guide id
// equal to a channel id (letter case ignored); the same with feed suffixes
// removed; the guide name equal to a display name; the station's name equal
// to a display name as GuideNameKey compares them. The first channel of a
// guide wins a tie.
class GuideMatcher {
public:
    explicit GuideMatcher(const QList<GuideChannel>& channels);

    // The id of the channel `station` is, or an empty text.
    QString match(const StationGuideKeys& station) const;

private:
    QHash<QString, QString> m_byId;       // lower-case id
    QHash<QString, QString> m_byFeedless; // lower-case id without feed
    QHash<QString, QString> m_byName;     // lower-case display name
    QHash<QString, QString> m_byNameKey;  // GuideNameKey of a display name
};
