#include "XmltvReader.h"

#include "GzipDevice.h"
#include "XmltvTime.h"

#include <QXmlStreamReader>
#include <memory>

namespace {

// Element text as one plain line or paragraph: markup inside is read as
// its text, surrounding blanks dropped.
QString TextOf(QXmlStreamReader& xml) {
    return xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
}

void ReadChannel(QXmlStreamReader& xml, XmltvOutcome& outcome) {
    GuideChannel channel{xml.attributes().value(QLatin1String("id")).toString().trimmed(), {}};
    while (xml.readNextStartElement()) {
        if (xml.name() == u"display-name")
            channel.names << TextOf(xml);
        else
            xml.skipCurrentElement();
    }
    if (!channel.id.isEmpty())
        outcome.channels << channel;
}

void ReadProgramme(QXmlStreamReader& xml, XmltvOutcome& outcome,
                   const std::function<void(GuideProgramme&&)>& sink) {
    const QXmlStreamAttributes attributes = xml.attributes();
    GuideProgramme programme;
    programme.channel = attributes.value(QLatin1String("channel")).toString().trimmed();
    const std::optional<QDateTime> start = ReadXmltvTime(attributes.value(QLatin1String("start")));
    if (const std::optional<QDateTime> stop =
            ReadXmltvTime(attributes.value(QLatin1String("stop"))))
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
    QXmlStreamReader xml(source);
    if (xml.readNextStartElement() && xml.name() == u"tv") {
        while (xml.readNextStartElement()) {
            if (stop && *stop) {
                outcome.problem = QStringLiteral("reading was stopped");
                return outcome;
            }
            if (xml.name() == u"channel")
                ReadChannel(xml, outcome);
            else if (xml.name() == u"programme")
                ReadProgramme(xml, outcome, programme);
            else
                xml.skipCurrentElement();
        }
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
