#pragma once

#include "GuideMatching.h"

#include <QDateTime>
#include <QIODevice>
#include <QList>
#include <QString>
#include <atomic>
#include <functional>

// One programme of a guide, its texts plain.
struct GuideProgramme {
    QString channel; // the guide channel's id
    QDateTime start; // UTC
    QDateTime stop;  // UTC; invalid when the guide gives none
    QString title;
    QString description;
    QString category; // the first the guide gives
};

// The channels one guide may name: far more than any published guide has,
// few enough that their list is read at once.
inline constexpr qsizetype kMostGuideChannels = 100000;
// The programmes one guide may give: a month of 5,000 channels.
inline constexpr qint64 kMostGuideProgrammes = 5000000;
// A channel id longer than this is none: the programme or channel is left
// out.
inline constexpr qsizetype kMostGuideIdLength = 256;
// A title, description, category or display name is kept up to this many
// bytes (UTF-8); the rest is cut.
inline constexpr qsizetype kMostGuideTextBytes = 4096;

struct XmltvOutcome {
    // Those the guide describes, then those only its programmes name (without
    // display names), at most kMostGuideChannels in all.
    QList<GuideChannel> channels;
    qint64 programmes = 0;  // handed on
    qint64 skipped = 0;     // without a channel, a title or a readable start
    qint64 beyondBound = 0; // left out after the first kMostGuideProgrammes
    qint64 textsCut = 0;    // longer than kMostGuideTextBytes, cut
    // The first zone a time named that is not known; its programme was
    // skipped.
    QString unknownZone;
    // Why the guide was not read to its end; empty when it was.
    QString problem;
};

// Reads an XMLTV guide from `device`, plain or gzip-packed (known by its
// first bytes, whatever the name or type says), as it comes, handing each
// programme on; a packed guide stops at `unpackLimit` bytes. What it keeps
// is bounded whatever the guide holds: texts are cut, blanks and unknown
// elements are passed over unkept, and a guide nested too deep or with a
// tag longer than a megabyte is refused. Nothing is fetched and no external
// entity is read: a DOCTYPE's references stay unresolved. Reading stops, as
// with a guide cut short, once `stop` is set.
XmltvOutcome ReadXmltv(QIODevice& device, const std::function<void(GuideProgramme&&)>& programme,
                       qint64 unpackLimit, const std::atomic_bool* stop = nullptr);
