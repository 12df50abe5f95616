#include "XmltvReader.h"

#include "DirectionControls.h"
#include "GzipDevice.h"
#include "XmltvTime.h"

#include <QSet>
#include <QXmlStreamReader>
#include <memory>
#include <utility>

namespace {

// Element text as one plain line or paragraph: markup inside is read as
// its text, surrounding blanks dropped.
QString TextOf(QXmlStreamReader& xml) {
    return WithoutDirectionControls(
        xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
}

// The channels met so far: described by a <channel>, or only named by
// programmes, which are channels too.
class ChannelsMet {
public:
    void described(GuideChannel&& channel) {
        if (m_described.contains(channel.id) || full())
            return;
        m_described.insert(channel.id);
        m_channels << std::move(channel);
    }
    void named(const QString& id) {
        // A guide gives a channel's programmes one after another: the same
        // channel again costs no look-up.
        if (id == m_lastNamed)
            return;
        m_lastNamed = id;
        if (!m_described.contains(id) && !m_named.contains(id) && !full()) {
            m_named.insert(id);
            m_namedOrder << id;
        }
    }
    // Those described, then those only named.
    QList<GuideChannel> all() && {
        for (const QString& id : std::as_const(m_namedOrder))
            if (!m_described.contains(id))
                m_channels << GuideChannel{id, {}};
        return std::move(m_channels);
    }

private:
    bool full() const { return m_described.size() + m_named.size() >= kMostGuideChannels; }

    QList<GuideChannel> m_channels;
    QSet<QString> m_described;
    QSet<QString> m_named;
    QStringList m_namedOrder;
    QString m_lastNamed;
};

void ReadChannel(QXmlStreamReader& xml, ChannelsMet& channels) {
    GuideChannel channel{xml.attributes().value(QLatin1String("id")).toString().trimmed(), {}};
    while (xml.readNextStartElement()) {
        if (xml.name() == u"display-name")
            channel.names << TextOf(xml);
        else
            xml.skipCurrentElement();
    }
    if (!channel.id.isEmpty())
        channels.described(std::move(channel));
}

// The time of a programme's attribute; an unknown zone is noted once.
std::optional<QDateTime> TimeOf(const QXmlStreamAttributes& attributes, QLatin1String name,
                                XmltvOutcome& outcome) {
    QString unknownZone;
    const std::optional<QDateTime> time = ReadXmltvTime(attributes.value(name), &unknownZone);
    if (!unknownZone.isEmpty() && outcome.unknownZone.isEmpty())
        outcome.unknownZone = unknownZone;
    return time;
}

void ReadProgramme(QXmlStreamReader& xml, XmltvOutcome& outcome, ChannelsMet& channels,
                   const std::function<void(GuideProgramme&&)>& sink) {
    const QXmlStreamAttributes attributes = xml.attributes();
    GuideProgramme programme;
    programme.channel = attributes.value(QLatin1String("channel")).toString().trimmed();
    const std::optional<QDateTime> start = TimeOf(attributes, QLatin1String("start"), outcome);
    if (const std::optional<QDateTime> stop = TimeOf(attributes, QLatin1String("stop"), outcome))
        programme.stop = *stop;
    while (xml.readNextStartElement()) {
        // The first of each, as guides give one per language.
        if (xml.name() == u"title" && programme.title.isEmpty())
            programme.title = TextOf(xml);
        else if (xml.name() == u"desc" && programme.description.isEmpty())
            programme.description = TextOf(xml);
        else
            xml.skipCurrentElement();
    }
    if (programme.channel.isEmpty() || programme.title.isEmpty() || !start ||
        (programme.stop.isValid() && programme.stop <= *start)) {
        ++outcome.skipped;
        return;
    }
    programme.start = *start;
    channels.named(programme.channel);
    ++outcome.programmes;
    sink(std::move(programme));
}

} // namespace

XmltvOutcome ReadXmltv(QIODevice& device, const std::function<void(GuideProgramme&&)>& programme,
                       qint64 unpackLimit, const std::atomic_bool* stop) {
    std::unique_ptr<GzipDevice> unpacked;
    QIODevice* source = &device;
    if (GzipDevice::IsGzip(device.peek(2))) {
        unpacked = std::make_unique<GzipDevice>(device, unpackLimit);
        source = unpacked.get();
    }
    XmltvOutcome outcome;
    ChannelsMet channels;
    QXmlStreamReader xml(source);
    if (xml.readNextStartElement() && xml.name() == u"tv") {
        while (xml.readNextStartElement()) {
            if (stop && *stop) {
                outcome.problem = QStringLiteral("reading was stopped");
                return outcome;
            }
            if (xml.name() == u"channel")
                ReadChannel(xml, channels);
            else if (xml.name() == u"programme")
                ReadProgramme(xml, outcome, channels, programme);
            else
                xml.skipCurrentElement();
        }
        outcome.channels = std::move(channels).all();
    } else if (!xml.hasError()) {
        outcome.problem = QStringLiteral("it is no XMLTV guide");
        return outcome;
    }
    if (unpacked && !unpacked->problem().isEmpty())
        outcome.problem = unpacked->problem();
    else if (xml.hasError())
        outcome.problem = xml.error() == QXmlStreamReader::PrematureEndOfDocumentError
                              ? QStringLiteral("the guide is cut short")
                              : QStringLiteral("the guide is not well-formed XML (line %1: %2)")
                                    .arg(xml.lineNumber())
                                    .arg(xml.errorString());
    return outcome;
}
