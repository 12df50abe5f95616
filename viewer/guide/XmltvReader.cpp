#include "XmltvReader.h"

#include "DirectionControls.h"
#include "GzipDevice.h"
#include "XmltvTime.h"

#include <QCoreApplication>
#include <QSet>
#include <cstring>
#include <expat.h>
#include <memory>
#include <optional>
#include <utility>

namespace {

// Read from the guide at a time.
constexpr int kChunk = 64 * 1024;
// What the parser may hold before it reports it: one tag, comment or
// declaration this long is no guide's, and would otherwise grow without end.
constexpr qint64 kMostPendingBytes = 1 << 20;
// Guides nest four deep; far deeper is an attack on the parser's stack.
constexpr int kMostDepth = 64;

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

const char* AttributeOf(const XML_Char** attributes, const char* name) {
    for (; attributes[0]; attributes += 2)
        if (std::strcmp(attributes[0], name) == 0)
            return attributes[1];
    return nullptr;
}

// A channel id as the guide gives it; empty when missing or too long to be
// one.
QString ChannelIdOf(const XML_Char** attributes, const char* name) {
    const char* id = AttributeOf(attributes, name);
    if (!id)
        return {};
    const QString text = QString::fromUtf8(id).trimmed();
    return text.size() <= kMostGuideIdLength ? text : QString();
}

// The text of one element, as UTF-8, kept up to kMostGuideTextBytes: the
// rest is read and dropped.
class ElementText {
public:
    void begin() {
        m_bytes.clear();
        m_cut = false;
    }
    void add(const char* bytes, int length) {
        const qsizetype room = kMostGuideTextBytes - m_bytes.size();
        if (length > room) {
            m_cut = true;
            length = int(std::max<qsizetype>(room, 0));
        }
        m_bytes.append(bytes, length);
    }
    // One plain line or paragraph: blanks around it dropped; a cut text
    // ends on a whole character and says it goes on.
    QString take(qint64& cutCount) {
        if (m_cut) {
            qsizetype end = m_bytes.size();
            // Back to the first byte of the character that was cut.
            while (end > 0 && (quint8(m_bytes[end - 1]) & 0xC0) == 0x80)
                --end;
            if (end > 0 && quint8(m_bytes[end - 1]) >= 0xC0)
                --end;
            m_bytes.truncate(end);
            ++cutCount;
        }
        QString text = WithoutDirectionControls(QString::fromUtf8(m_bytes).trimmed());
        if (m_cut && !text.isEmpty())
            text += QChar(0x2026);
        m_bytes.clear();
        return text;
    }

private:
    QByteArray m_bytes;
    bool m_cut = false;
};

// Reads a guide through expat's callbacks: the fields of channels and
// programmes are collected, everything else is passed over unkept.
class GuideParse {
public:
    GuideParse(const std::function<void(GuideProgramme&&)>& sink, XmltvOutcome& outcome)
        : m_parser(XML_ParserCreate("UTF-8")), m_sink(sink), m_outcome(outcome) {
        XML_SetUserData(m_parser, this);
        XML_SetElementHandler(m_parser, &GuideParse::started, &GuideParse::ended);
        XML_SetCharacterDataHandler(m_parser, &GuideParse::characters);
    }
    ~GuideParse() { XML_ParserFree(m_parser); }
    GuideParse(const GuideParse&) = delete;
    GuideParse& operator=(const GuideParse&) = delete;

    // Reads `source` to its end, or until a problem or `stop`.
    void read(QIODevice& source, const std::atomic_bool* stop) {
        qint64 fed = 0;
        for (;;) {
            if (stop && *stop) {
                m_outcome.problem =
                    QCoreApplication::translate("XmltvReader", "reading was stopped");
                return;
            }
            void* buffer = XML_GetBuffer(m_parser, kChunk);
            if (!buffer) {
                m_outcome.problem = QCoreApplication::translate(
                    "XmltvReader", "the guide cannot be read: out of memory");
                return;
            }
            const qint64 got = source.read(static_cast<char*>(buffer), kChunk);
            const bool last = got <= 0;
            fed += std::max<qint64>(got, 0);
            if (XML_ParseBuffer(m_parser, int(std::max<qint64>(got, 0)), last) != XML_STATUS_OK) {
                describeError();
                return;
            }
            if (last)
                return;
            if (fed - XML_GetCurrentByteIndex(m_parser) > kMostPendingBytes) {
                m_outcome.problem =
                    QCoreApplication::translate(
                        "XmltvReader", "the guide holds a tag or comment longer than %1 MB")
                        .arg(kMostPendingBytes >> 20);
                return;
            }
        }
    }

    QList<GuideChannel> channels() && { return std::move(m_channels).all(); }

private:
    enum class Field { None, DisplayName, Title, Description, Category };

    static void XMLCALL started(void* self, const XML_Char* name, const XML_Char** attributes) {
        static_cast<GuideParse*>(self)->start(name, attributes);
    }
    static void XMLCALL ended(void* self, const XML_Char*) {
        static_cast<GuideParse*>(self)->end();
    }
    static void XMLCALL characters(void* self, const XML_Char* text, int length) {
        auto* parse = static_cast<GuideParse*>(self);
        if (parse->m_field != Field::None)
            parse->m_text.add(text, length);
    }

    void start(const char* name, const XML_Char** attributes) {
        ++m_depth;
        if (m_depth > kMostDepth) {
            halt(QCoreApplication::translate("XmltvReader",
                                             "the guide nests its elements more than %1 deep")
                     .arg(kMostDepth));
        } else if (m_depth == 1) {
            if (std::strcmp(name, "tv") != 0)
                halt(QCoreApplication::translate("XmltvReader", "it is no XMLTV guide"));
        } else if (m_field != Field::None) {
            // Markup inside a text: its words are part of the text.
        } else if (m_depth == 2) {
            if (std::strcmp(name, "channel") == 0) {
                m_inChannel = true;
                m_channel = {ChannelIdOf(attributes, "id"), {}};
            } else if (std::strcmp(name, "programme") == 0) {
                startProgramme(attributes);
            }
        } else if (m_depth == 3) {
            // The first of each, as guides give one per language.
            if (m_inChannel && std::strcmp(name, "display-name") == 0)
                m_field = Field::DisplayName;
            else if (m_inProgramme && std::strcmp(name, "title") == 0 &&
                     m_programme.title.isEmpty())
                m_field = Field::Title;
            else if (m_inProgramme && std::strcmp(name, "desc") == 0 &&
                     m_programme.description.isEmpty())
                m_field = Field::Description;
            else if (m_inProgramme && std::strcmp(name, "category") == 0 &&
                     m_programme.category.isEmpty())
                m_field = Field::Category;
            if (m_field != Field::None)
                m_text.begin();
        }
    }

    void end() {
        if (m_field != Field::None && m_depth == 3) {
            QString text = m_text.take(m_outcome.textsCut);
            switch (std::exchange(m_field, Field::None)) {
            case Field::DisplayName:
                m_channel.names << std::move(text);
                break;
            case Field::Title:
                m_programme.title = std::move(text);
                break;
            case Field::Description:
                m_programme.description = std::move(text);
                break;
            case Field::Category:
                m_programme.category = std::move(text);
                break;
            case Field::None:
                break;
            }
        } else if (m_depth == 2 && m_inChannel) {
            m_inChannel = false;
            if (!m_channel.id.isEmpty())
                m_channels.described(std::move(m_channel));
        } else if (m_depth == 2 && m_inProgramme) {
            m_inProgramme = false;
            endProgramme();
        } else if (m_depth == 1) {
            // What follows the guide is not read.
            XML_StopParser(m_parser, XML_FALSE);
        }
        --m_depth;
    }

    void startProgramme(const XML_Char** attributes) {
        m_inProgramme = true;
        m_programme = GuideProgramme();
        m_programme.channel = ChannelIdOf(attributes, "channel");
        m_start = timeOf(AttributeOf(attributes, "start"));
        if (const std::optional<QDateTime> stop = timeOf(AttributeOf(attributes, "stop")))
            m_programme.stop = *stop;
    }

    void endProgramme() {
        if (m_programme.channel.isEmpty() || m_programme.title.isEmpty() || !m_start ||
            (m_programme.stop.isValid() && m_programme.stop <= *m_start)) {
            ++m_outcome.skipped;
            return;
        }
        if (m_outcome.programmes >= kMostGuideProgrammes) {
            ++m_outcome.beyondBound;
            return;
        }
        m_programme.start = *m_start;
        m_channels.named(m_programme.channel);
        ++m_outcome.programmes;
        m_sink(std::move(m_programme));
    }

    // The time of a programme's attribute; an unknown zone is noted once.
    std::optional<QDateTime> timeOf(const char* attribute) {
        if (!attribute)
            return std::nullopt;
        QString unknownZone;
        const std::optional<QDateTime> time =
            ReadXmltvTime(QString::fromUtf8(attribute), &unknownZone);
        if (!unknownZone.isEmpty() && m_outcome.unknownZone.isEmpty())
            m_outcome.unknownZone = unknownZone;
        return time;
    }

    void halt(const QString& problem) {
        m_outcome.problem = problem;
        XML_StopParser(m_parser, XML_FALSE);
    }

    void describeError() {
        const XML_Error error = XML_GetErrorCode(m_parser);
        if (error == XML_ERROR_ABORTED) {
            // Stopped by a handler: at the guide's end, or with its reason.
            return;
        }
        if (error == XML_ERROR_NO_ELEMENTS || error == XML_ERROR_UNCLOSED_TOKEN ||
            error == XML_ERROR_PARTIAL_CHAR || error == XML_ERROR_UNCLOSED_CDATA_SECTION) {
            m_outcome.problem =
                QCoreApplication::translate("XmltvReader", "the guide is cut short");
            return;
        }
        m_outcome.problem = QCoreApplication::translate(
                                "XmltvReader", "the guide cannot be read as XML (line %1: %2)")
                                .arg(XML_GetCurrentLineNumber(m_parser))
                                .arg(QString::fromUtf8(XML_ErrorString(error)));
    }

    XML_Parser m_parser;
    const std::function<void(GuideProgramme&&)>& m_sink;
    XmltvOutcome& m_outcome;
    ChannelsMet m_channels;
    int m_depth = 0;
    bool m_inChannel = false;
    bool m_inProgramme = false;
    GuideChannel m_channel;
    GuideProgramme m_programme;
    std::optional<QDateTime> m_start;
    Field m_field = Field::None;
    ElementText m_text;
};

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
    GuideParse parse(programme, outcome);
    parse.read(*source, stop);
    if (unpacked && !unpacked->problem().isEmpty())
        outcome.problem = unpacked->problem();
    if (outcome.problem.isEmpty())
        outcome.channels = std::move(parse).channels();
    return outcome;
}
