/*
 * Ties a station to a guide channel through four hash tables, one for each rule, filled in the
 * constructor and only read afterwards. A key is normalised the same way when it is stored and
 * when it is looked up; changing one side alone makes lookups miss without any error. match tries
 * the tables in turn, stops at the first hit and returns the id in the guide's own spelling.
 */
#include "GuideMatching.h"

#include <QSet>

namespace {

// Marks of picture quality that names carry and guides leave out.
const QSet<QString>& QualityMarks() {
    static const QSet<QString> marks{
        QStringLiteral("hd"),    QStringLiteral("fhd"),  QStringLiteral("uhd"),
        QStringLiteral("sd"),    QStringLiteral("4k"),   QStringLiteral("8k"),
        QStringLiteral("hevc"),  QStringLiteral("480p"), QStringLiteral("576p"),
        QStringLiteral("576i"),  QStringLiteral("720p"), QStringLiteral("1080p"),
        QStringLiteral("1080i"), QStringLiteral("2160p")};
    return marks;
}

// The first id stored for a key stays, which is how the earlier channel wins a tie. Empty keys are
// left out, or names without a letter or digit would all match each other.
void Remember(QHash<QString, QString>& index, const QString& key, const QString& id) {
    if (!key.isEmpty() && !index.contains(key))
        index.insert(key, id);
}

} // namespace

// "Das Erste (1080p) HD" becomes the words das, erste, 1080p and hd, and the key "das erste". A
// name of marks alone, such as "HD", gives an empty key.
QString GuideNameKey(const QString& name) {
    const QString decomposed = name.normalized(QString::NormalizationForm_KD).toLower();
    QString letters;
    letters.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue; // an accent
        letters += c.isLetterOrNumber() ? c : u' ';
    }
    QStringList words;
    for (const QString& word : letters.split(u' ', Qt::SkipEmptyParts))
        if (!QualityMarks().contains(word))
            words << word;
    return words.join(u' ');
}

QString WithoutFeed(const QString& id) {
    // A leading "@" starts no suffix: "@HD" stays whole instead of becoming empty.
    const qsizetype at = id.lastIndexOf(u'@');
    return at > 0 ? id.left(at) : id;
}

GuideMatcher::GuideMatcher(const QList<GuideChannel>& channels) {
    for (const GuideChannel& channel : channels) {
        Remember(m_byId, channel.id.trimmed().toLower(), channel.id);
        Remember(m_byFeedless, WithoutFeed(channel.id.trimmed()).toLower(), channel.id);
        for (const QString& name : channel.names) {
            Remember(m_byName, name.trimmed().toLower(), channel.id);
            Remember(m_byNameKey, GuideNameKey(name), channel.id);
        }
    }
}

QString GuideMatcher::match(const StationGuideKeys& station) const {
    const QString id = station.guideId.trimmed().toLower();
    if (!id.isEmpty()) {
        if (const auto found = m_byId.constFind(id); found != m_byId.cend())
            return *found;
        // Both sides have lost their suffix, so a station's "DasErste.de@HD" also finds a channel
        // "DasErste.de@SD".
        if (const auto found = m_byFeedless.constFind(WithoutFeed(id));
            found != m_byFeedless.cend())
            return *found;
    }
    if (const QString name = station.guideName.trimmed().toLower(); !name.isEmpty())
        if (const auto found = m_byName.constFind(name); found != m_byName.cend())
            return *found;
    if (const QString key = GuideNameKey(station.name); !key.isEmpty())
        if (const auto found = m_byNameKey.constFind(key); found != m_byNameKey.cend())
            return *found;
    return {};
}
