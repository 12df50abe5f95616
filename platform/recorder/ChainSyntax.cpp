/*
 * Takes a chain's text apart in one pass from left to right and joins the parts again. Parse loops
 * over the modules between colons, ReadModule consumes one module with its options, and both move
 * the same Reader cursor. A nested chain is not descended into: its text stays in the option's
 * value, for the caller to resolve and parse in turn.
 */
#include "ChainSyntax.h"

namespace chainsyntax {
namespace {

// Reader::value, Escape and Unescape share this set; if they disagreed, an escaped quote could end
// a value early or a round trip could change the text.
bool IsEscapable(QChar c) {
    return c == u'\'' || c == u'"' || c == u'\\';
}

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Only the blanks that separate names and values are dropped. Other white space stays part
// of what it is in: dropping it too would let a line break before a module's name hide a
// '#' from the parser that the written text then shows to it.
QString TrimBlanks(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && IsBlank(text.at(start)))
        ++start;
    while (end > start && IsBlank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

// Keeps only a reference to the text, which must outlive the reader. At the end peek() gives a
// null character, so comparing it with punctuation fails without a separate test for the end.
class Reader {
public:
    explicit Reader(const QString& text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }
    QChar peek() const { return atEnd() ? QChar() : m_text.at(m_pos); }
    void skip() { ++m_pos; }
    void skipBlanks() {
        while (!atEnd() && IsBlank(peek()))
            ++m_pos;
    }

    // Up to (not including) any of stops, trimmed.
    QString word(const QString& stops) {
        const qsizetype start = m_pos;
        while (!atEnd() && !stops.contains(peek()))
            ++m_pos;
        return TrimBlanks(m_text.mid(start, m_pos - start));
    }

    // A value: up to a ',' or '}' outside quotes and nested braces.
    std::optional<QString> value() {
        const qsizetype start = m_pos;
        int depth = 0;
        QChar quote;
        while (!atEnd()) {
            const QChar c = peek();
            // An escaped pair is passed over whole, in quotes or out, so in 'a\'b' the middle
            // quote does not close the value. A backslash before another character is ordinary
            // text.
            if (c == u'\\' && m_pos + 1 < m_text.size() && IsEscapable(m_text.at(m_pos + 1))) {
                m_pos += 2;
                continue;
            }
            // Inside quotes only the same kind of quote counts; braces, commas and the other quote
            // are plain text.
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
            } else if (c == u'\'' || c == u'"') {
                quote = c;
            } else if (c == u'{') {
                ++depth;
            } else if (c == u'}') {
                // At depth 0 the brace belongs to the enclosing module and is left for ReadModule.
                // In "std{access=file,mux=asf},dst=x}" the first comma sits at depth 1 and is
                // kept, the second at depth 0 ends the value.
                if (depth == 0)
                    break;
                --depth;
            } else if (c == u',' && depth == 0) {
                break;
            }
            ++m_pos;
        }
        if (!quote.isNull() || depth != 0)
            return std::nullopt;
        return TrimBlanks(m_text.mid(start, m_pos - start));
    }

private:
    const QString& m_text;
    qsizetype m_pos = 0;
};

std::optional<Module> ReadModule(Reader& reader) {
    Module module;
    reader.skipBlanks();
    module.name = reader.word(QStringLiteral("{: \t"));
    if (module.name.isEmpty())
        return std::nullopt;
    reader.skipBlanks();
    if (reader.peek() != u'{')
        return module;
    module.hasBraces = true;
    reader.skip();
    for (;;) {
        reader.skipBlanks();
        if (reader.atEnd())
            return std::nullopt;
        if (reader.peek() == u'}') {
            reader.skip();
            return module;
        }
        // Empty entries are passed over: "{a,,b}" yields two options.
        if (reader.peek() == u',') {
            reader.skip();
            continue;
        }
        Option option;
        option.name = reader.word(QStringLiteral("=,{} \t"));
        if (option.name.isEmpty())
            return std::nullopt;
        reader.skipBlanks();
        // For "name{...}" the brace is not skipped, so value() takes it in and the block is stored
        // with its braces. hasEquals then tells Write whether to put "=" back.
        if (reader.peek() == u'=' || reader.peek() == u'{') {
            option.hasEquals = reader.peek() == u'=';
            if (option.hasEquals)
                reader.skip();
            const auto value = reader.value();
            if (!value)
                return std::nullopt;
            option.value = *value;
        }
        module.options.append(option);
        reader.skipBlanks();
        if (reader.peek() != u',' && reader.peek() != u'}')
            return std::nullopt;
    }
}

} // namespace

std::optional<Chain> Parse(const QString& text) {
    Reader reader(text);
    Chain chain;
    reader.skipBlanks();
    if (reader.peek() == u'#') {
        chain.hash = true;
        reader.skip();
    }
    for (;;) {
        // A name is required each time round, so an empty text, a lone "#" and a chain ending in
        // ":" are all refused.
        auto module = ReadModule(reader);
        if (!module)
            return std::nullopt;
        chain.modules.append(*module);
        reader.skipBlanks();
        if (reader.atEnd())
            return chain;
        if (reader.peek() != u':')
            return std::nullopt;
        reader.skip();
    }
}

QString Write(const Chain& chain) {
    QStringList modules;
    for (const Module& module : chain.modules) {
        QString text = module.name;
        // hasBraces keeps "std{}" distinct from a bare "std".
        if (module.hasBraces) {
            QStringList options;
            for (const Option& option : module.options)
                options.append(option.name + (option.hasEquals ? QStringLiteral("=") : QString()) +
                               option.value);
            text += u'{' + options.join(u',') + u'}';
        }
        modules.append(text);
    }
    return (chain.hash ? QStringLiteral("#") : QString()) + modules.join(u':');
}

// Applied once per level: it's becomes it\'s, and a second pass makes that it\\\'s.
QString Escape(const QString& text) {
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (IsEscapable(c))
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

QString Unescape(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\\' && i + 1 < text.size() && IsEscapable(text.at(i + 1)))
            ++i;
        plain += text.at(i);
    }
    return plain;
}

QString Resolve(const QString& value) {
    // The length test keeps a single quote character from being taken for both ends of a pair.
    if (value.size() >= 2 && (value.front() == u'\'' || value.front() == u'"') &&
        value.back() == value.front())
        return Unescape(value.mid(1, value.size() - 2));
    return Unescape(value);
}

} // namespace chainsyntax
