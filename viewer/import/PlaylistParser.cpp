#include "PlaylistParser.h"

#include "DirectionControls.h"
#include "StationAddress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <limits>
#include <map>

namespace {

constexpr qsizetype kShownLength = 200;

QString shortened(const QString& line) {
    return line.size() <= kShownLength ? line : line.left(kShownLength) + QStringLiteral("...");
}

bool holdsControlCharacters(const QString& line) {
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        // Latin-1 read of binary bytes gives C1 controls (0x80-0x9F) too.
        if ((u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F))
            return true;
    }
    return false;
}

// A path without "." and ".." parts; ".." above the root stays at the root,
// as the system resolves it, so it cannot hide a system folder.
QString cleanPath(const QString& path) {
    QString cleaned = QDir::cleanPath(path);
    while (cleaned.startsWith(QLatin1String("/../")))
        cleaned.remove(0, 3);
    return cleaned == QLatin1String("/..") ? QStringLiteral("/") : cleaned;
}

bool startsWithNoCase(const QString& line, QLatin1String prefix) {
    return line.startsWith(prefix, Qt::CaseInsensitive);
}

QString readGuideAddresses(const QString& line);

class Reader {
public:
    Reader(const QString& source, PlaylistReader::EntrySink sink, qsizetype keptSkips)
        : m_source(source), m_fromAddress(IsPlaylistAddress(source)), m_sink(std::move(sink)),
          m_keptSkips(keptSkips) {}

    QList<SkippedLine> skipped;
    int moreSkipped = 0;

    void skip(int line, const QString& text, const QString& reason) {
        if (skipped.size() < m_keptSkips)
            skipped << SkippedLine{line, shortened(text), reason};
        else
            ++moreSkipped;
    }

    // The playlist's guide addresses, from its "#EXTM3U" line.
    QString guideAddresses;

    // Takes the guide addresses of the "#EXTM3U" line `number`. A downloaded
    // playlist names guides on the network only: never a file of this
    // computer (a local guide comes from a local playlist or the user).
    void takeGuideAddresses(const QString& line, int number) {
        QStringList kept;
        for (const QString& address : readGuideAddresses(line).split(u',', Qt::SkipEmptyParts)) {
            const QString scheme = QUrl(address).scheme().toLower();
            if (!m_fromAddress || scheme == QLatin1String("http") ||
                scheme == QLatin1String("https"))
                kept << address;
            else
                note(QCoreApplication::translate("PlaylistImport",
                                                 "Line %1: a downloaded playlist may name a "
                                                 "guide only on the network: %2")
                         .arg(number)
                         .arg(shortened(address)));
        }
        guideAddresses = kept.join(u',');
    }
    // What was left out of the entries handed on; counted beyond the bound
    // the skipped lines have.
    QStringList notes;
    int moreNotes = 0;

    void note(const QString& text) {
        if (notes.size() < m_keptSkips)
            notes << text;
        else
            ++moreNotes;
    }

    // Checks, resolves and hands on one entry, or skips it saying why.
    void add(PlaylistEntry entry, const QString& lineText) {
        QString why;
        const std::optional<QString> address = resolve(entry.address.trimmed(), why);
        if (!address) {
            skip(entry.line, lineText, why);
            return;
        }
        entry.address = *address;
        entry.guideAddresses = guideAddresses;
        // The names shown go without direction controls.
        for (QString* text : {&entry.title, &entry.tvgName, &entry.extGroup, &entry.country})
            *text = WithoutDirectionControls(*text);
        if (entry.groupTitle)
            entry.groupTitle = WithoutDirectionControls(*entry.groupTitle);
        for (const QString& text : std::as_const(entry.notes))
            note(text);
        m_sink(std::move(entry));
    }

private:
    std::optional<QString> resolve(const QString& written, QString& why) const {
        if (written.isEmpty()) {
            why = QCoreApplication::translate("PlaylistImport", "no address");
            return std::nullopt;
        }
        static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]+:"));
        QString address = written;
        if (const auto match = scheme.match(written); match.hasMatch()) {
            // "javascript:", "data:", "about:" and the like name no stream.
            if (!written.mid(match.capturedLength()).startsWith(QLatin1String("//"))) {
                why = QCoreApplication::translate("PlaylistImport", "not a stream address");
                return std::nullopt;
            }
        } else if (m_fromAddress) {
            address = QUrl(m_source).resolved(QUrl(written, QUrl::TolerantMode)).toString();
        } else if (!written.startsWith(u'/')) {
            address = cleanPath(QFileInfo(m_source).absolutePath() + u'/' + written);
        }
        // Resolving can leave blanks at the end ("a /" becomes "a "); read
        // again, the address would lose them.
        address = address.trimmed();
        // The file need not be there yet: the player checks it when it opens.
        if (!IsOpenableAddressForm(address)) {
            why = QCoreApplication::translate("PlaylistImport", "not a stream address");
            return std::nullopt;
        }
        if (const std::optional<QString> path = localPath(address)) {
            if (m_fromAddress) {
                why = QCoreApplication::translate(
                    "PlaylistImport", "a downloaded playlist may not name a file on this computer");
                return std::nullopt;
            }
            if (IsSystemPath(*path)) {
                why = QCoreApplication::translate("PlaylistImport",
                                                  "a file of the system, not a stream");
                return std::nullopt;
            }
            if (*path == cleanPath(m_source)) {
                why = QCoreApplication::translate("PlaylistImport", "the playlist lists itself");
                return std::nullopt;
            }
        } else if (m_fromAddress && CompareAddresses(address, m_source) == 0) {
            why = QCoreApplication::translate("PlaylistImport", "the playlist lists itself");
            return std::nullopt;
        }
        return address;
    }

    // The cleaned path of a local file address; none for a network stream.
    static std::optional<QString> localPath(const QString& address) {
        if (startsWithNoCase(address, QLatin1String("file://")))
            return cleanPath(QUrl(address).toLocalFile());
        if (!address.contains(QLatin1String("://")))
            return cleanPath(address);
        return std::nullopt;
    }

    QString m_source;
    bool m_fromAddress;
    PlaylistReader::EntrySink m_sink;
    qsizetype m_keptSkips;
};

// The attributes of "key="value" ...,<title>": in any order, quoted values
// holding commas, spaces or "="; the title is everything after the first
// comma outside quotes. Keys in small letters; the first of a key counts.
QHash<QString, QString> readAttributes(const QString& rest, QString* title) {
    const qsizetype n = rest.size();
    qsizetype i = 0;
    const auto skipSpaces = [&] {
        while (i < n && rest[i].isSpace())
            ++i;
    };
    QHash<QString, QString> attributes;
    while (true) {
        skipSpaces();
        if (i >= n)
            break;
        if (rest[i] == u',') {
            if (title)
                *title = rest.mid(i + 1).trimmed();
            break;
        }
        const qsizetype keyStart = i;
        while (i < n && rest[i] != u'=' && rest[i] != u',' && !rest[i].isSpace())
            ++i;
        const QString key = rest.mid(keyStart, i - keyStart).toLower();
        if (i >= n || rest[i] != u'=')
            continue; // a bare word: no attribute
        ++i;
        QString value;
        if (i < n && rest[i] == u'"') {
            const qsizetype close = rest.indexOf(u'"', i + 1);
            if (close < 0) {
                // An unterminated quote: the title is what follows the last
                // comma, as most writers put nothing after it.
                const qsizetype comma = rest.lastIndexOf(u',');
                if (comma > i && title)
                    *title = rest.mid(comma + 1).trimmed();
                break;
            }
            value = rest.mid(i + 1, close - i - 1);
            i = close + 1;
        } else {
            const qsizetype valueStart = i;
            while (i < n && rest[i] != u',' && !rest[i].isSpace())
                ++i;
            value = rest.mid(valueStart, i - valueStart);
        }
        if (!attributes.contains(key))
            attributes.insert(key, value);
    }
    return attributes;
}

enum class Header { Referrer, UserAgent, Origin };

QString& headerOf(StreamHeaders& headers, Header header) {
    switch (header) {
    case Header::Referrer:
        return headers.referrer;
    case Header::UserAgent:
        return headers.userAgent;
    case Header::Origin:
        break;
    }
    return headers.origin;
}

// Sets a header of the entry, or notes why a value cannot be sent; a
// station must not be able to add headers (or requests) of its own.
void takeHeader(StreamHeaders& headers, QStringList& notes, int line, Header header,
                const QString& value) {
    // Translated where the note is made, after the translation is installed.
    static const char* const kNames[] = {QT_TRANSLATE_NOOP("PlaylistImport", "referrer"),
                                         QT_TRANSLATE_NOOP("PlaylistImport", "user agent"),
                                         QT_TRANSLATE_NOOP("PlaylistImport", "origin")};
    const QString trimmed = value.trimmed();
    if (const QString fault = HeaderValueFault(trimmed); !fault.isEmpty()) {
        notes << QCoreApplication::translate("PlaylistImport",
                                             "Line %1: the %2 was left out: it %3")
                     .arg(line)
                     .arg(QCoreApplication::translate("PlaylistImport", kNames[int(header)]),
                          fault);
        return;
    }
    if (!trimmed.isEmpty())
        headerOf(headers, header) = trimmed;
}

// Keeps a header the player has no name for, as the playlist names it; one
// the player writes itself, or a value that cannot be sent, is noted.
void takeFurtherHeader(StreamHeaders& headers, QStringList& notes, int line, const QString& name,
                       const QString& value) {
    const QString trimmed = value.trimmed();
    QString fault = HeaderNameFault(name);
    if (fault.isEmpty())
        fault = HeaderValueFault(trimmed);
    if (!fault.isEmpty()) {
        notes << QCoreApplication::translate("PlaylistImport",
                                             "Line %1: the header \"%2\" was left out: it %3")
                     .arg(line)
                     .arg(shortened(name), fault);
        return;
    }
    if (trimmed.isEmpty())
        return;
    for (FurtherHeader& known : headers.further)
        if (known.first.compare(name, Qt::CaseInsensitive) == 0) {
            known.second = trimmed;
            return;
        }
    headers.further.append({name, trimmed});
}

// The header an option or attribute name stands for.
std::optional<Header> headerNamed(const QString& name) {
    const QString key = name.trimmed().toLower();
    if (key == QLatin1String("http-referrer") || key == QLatin1String("http-referer"))
        return Header::Referrer;
    if (key == QLatin1String("http-user-agent"))
        return Header::UserAgent;
    if (key == QLatin1String("http-origin"))
        return Header::Origin;
    return std::nullopt;
}

// "#EXTVLCOPT:name=value": the three header options are kept; the name of
// any other option is returned, for the summary to say it was ignored.
std::optional<QString> readVlcOption(const QString& line, int number, StreamHeaders& headers,
                                     QStringList& notes) {
    const QString option = line.mid(int(qstrlen("#EXTVLCOPT:")));
    const qsizetype equals = option.indexOf(u'=');
    const QString name = option.left(equals).trimmed();
    const std::optional<Header> header = headerNamed(name);
    if (!header || equals < 0)
        return name.toLower();
    QString value = option.mid(equals + 1).trimmed();
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        value = value.mid(1, value.size() - 2);
    takeHeader(headers, notes, number, *header, value);
    return std::nullopt;
}

// The header an address option names.
std::optional<Header> addressOptionHeader(const QString& name) {
    const QString key = name.trimmed().toLower();
    if (key == QLatin1String("referer") || key == QLatin1String("referrer"))
        return Header::Referrer;
    if (key == QLatin1String("user-agent"))
        return Header::UserAgent;
    if (key == QLatin1String("origin"))
        return Header::Origin;
    return std::nullopt;
}

// The options of an address suffix, each "Name=value". Two forms are
// written: quoted values between bars (`|Referer="..."|User-Agent="..."`),
// taken as they stand, and values percent-encoded and joined by "&"
// (`|Referer=http%3A%2F%2F...&User-Agent=...`), decoded here.
QStringList addressOptions(const QString& suffix) {
    QStringList options;
    for (const QString& written : suffix.split(u'|')) {
        const QString part = written.trimmed();
        if (part.contains(u'"')) {
            options << part;
            continue;
        }
        for (const QString& pair : part.split(u'&', Qt::SkipEmptyParts)) {
            const qsizetype equals = pair.indexOf(u'=');
            options << (equals < 0 ? pair
                                   : pair.left(equals + 1) +
                                         QUrl::fromPercentEncoding(pair.mid(equals + 1).toUtf8()));
        }
    }
    return options;
}

// "address|Referer="..."|User-Agent="..."|Origin="..."" or
// "address|Referer=...&User-Agent=...": the address before the first "|";
// the headers after it: those the player names, and any other header a
// server may ask for ("X-Token", "Cookie"). A key that is no header name or
// an unbalanced quote is noted and leaves that part out.
void readAddressOptions(PlaylistEntry& entry) {
    const qsizetype bar = entry.address.indexOf(u'|');
    if (bar < 0)
        return;
    const QStringList parts = addressOptions(entry.address.mid(bar + 1));
    entry.address = entry.address.left(bar).trimmed();
    for (const QString& written : parts) {
        const QString part = written.trimmed();
        if (part.isEmpty())
            continue;
        const qsizetype equals = part.indexOf(u'=');
        const QString name = part.left(equals).trimmed();
        const std::optional<Header> header = addressOptionHeader(name);
        if (equals < 0 || (!header && !IsHeaderName(name))) {
            entry.notes << QCoreApplication::translate("PlaylistImport",
                                                       "Line %1: address option ignored: %2")
                               .arg(entry.line)
                               .arg(shortened(part));
            continue;
        }
        QString value = part.mid(equals + 1).trimmed();
        if (value.startsWith(u'"') || value.endsWith(u'"')) {
            if (value.size() < 2 || !value.startsWith(u'"') || !value.endsWith(u'"') ||
                value.mid(1, value.size() - 2).contains(u'"')) {
                entry.notes << QCoreApplication::translate(
                                   "PlaylistImport",
                                   "Line %1: address option with unbalanced quotes ignored: %2")
                                   .arg(entry.line)
                                   .arg(shortened(part));
                continue;
            }
            value = value.mid(1, value.size() - 2);
        }
        if (header)
            takeHeader(entry.headers, entry.notes, entry.line, *header, value);
        else
            takeFurtherHeader(entry.headers, entry.notes, entry.line, name, value);
    }
}

// The guide addresses of the "#EXTM3U" line: "x-tvg-url", "url-tvg" and
// "tvg-url", each comma-separated, in order, each once.
QString readGuideAddresses(const QString& line) {
    const QHash<QString, QString> attributes =
        readAttributes(line.mid(int(qstrlen("#EXTM3U"))), nullptr);
    QStringList addresses;
    for (const char* name : {"x-tvg-url", "url-tvg", "tvg-url"})
        for (const QString& address : attributes.value(QLatin1String(name)).split(u','))
            if (const QString trimmed = address.trimmed();
                !trimmed.isEmpty() && !addresses.contains(trimmed))
                addresses << trimmed;
    return addresses.join(u',');
}

} // namespace

void ReadExtinf(const QString& line, PlaylistEntry& entry) {
    const QString rest = line.mid(int(qstrlen("#EXTINF:")));
    qsizetype i = 0;
    while (i < rest.size() && rest[i].isSpace())
        ++i;
    while (i < rest.size() &&
           (rest[i].isDigit() || rest[i] == u'-' || rest[i] == u'+' || rest[i] == u'.'))
        ++i;
    const QHash<QString, QString> attributes = readAttributes(rest.mid(i), &entry.title);
    entry.tvgName = attributes.value(QStringLiteral("tvg-name")).trimmed();
    if (const auto group = attributes.constFind(QStringLiteral("group-title"));
        group != attributes.constEnd())
        entry.groupTitle = *group;
    entry.country = attributes.value(QStringLiteral("tvg-country")).trimmed();
    entry.logo = attributes.value(QStringLiteral("tvg-logo")).trimmed();
    entry.guideId = attributes.value(QStringLiteral("tvg-id")).trimmed();
    for (const char* name : {"http-referrer", "http-user-agent", "http-origin"})
        if (const auto value = attributes.constFind(QLatin1String(name));
            value != attributes.constEnd())
            takeHeader(entry.headers, entry.notes, entry.line, *headerNamed(QLatin1String(name)),
                       *value);
}

namespace {

// Why a line cannot be taken apart at all, or an empty text.
QString unreadableLine(const QString& line) {
    if (line.size() > kLongestPlaylistLine)
        return QCoreApplication::translate("PlaylistImport", "longer than %1 characters")
            .arg(kLongestPlaylistLine);
    if (holdsControlCharacters(line))
        return QCoreApplication::translate("PlaylistImport",
                                           "not text: it holds control characters");
    return {};
}

} // namespace

bool IsPlaylistAddress(const QString& source) {
    return startsWithNoCase(source, QLatin1String("http://")) ||
           startsWithNoCase(source, QLatin1String("https://"));
}

// An M3U entry is handed on at its address line. A PLS's numbered keys may
// come in any order, so its entries are handed on at the end.
struct PlaylistReader::State {
    State(const QString& source, EntrySink sink, qsizetype keptSkips)
        : reader(source, std::move(sink), keptSkips) {}

    Reader reader;
    int number = 0; // of the last line read
    enum class Kind { Unknown, M3u, Pls } kind = Kind::Unknown;

    // M3U: an "#EXTINF" awaiting its address, and "#EXTGRP" and
    // "#EXTVLCOPT" for the next.
    std::optional<PlaylistEntry> pending;
    QString pendingText;
    QString group;
    StreamHeaders options;
    QStringList optionNotes;
    QSet<QString> ignoredOptions; // each said once

    // PLS: the numbered keys, in number order, gaps allowed.
    struct Numbered {
        QString file, title, fileText, titleText;
        int fileLine = 0, titleLine = 0;
    };
    std::map<int, Numbered> numbered;

    void m3uLine(const QString& line);
    void plsLine(const QString& line);
    void finish();
};

void PlaylistReader::State::m3uLine(const QString& line) {
    if (startsWithNoCase(line, QLatin1String("#EXTINF:"))) {
        if (pending)
            reader.skip(
                pending->line, pendingText,
                QCoreApplication::translate("PlaylistImport", "#EXTINF with no address after it"));
        pending = PlaylistEntry{};
        pending->line = number;
        pendingText = line;
        ReadExtinf(line, *pending);
        return;
    }
    if (startsWithNoCase(line, QLatin1String("#EXTGRP:"))) {
        group = line.mid(int(qstrlen("#EXTGRP:"))).trimmed();
        return;
    }
    if (startsWithNoCase(line, QLatin1String("#EXTVLCOPT:"))) {
        if (const std::optional<QString> ignored =
                readVlcOption(line, number, options, optionNotes);
            ignored && !ignoredOptions.contains(*ignored)) {
            ignoredOptions.insert(*ignored);
            reader.note(
                QCoreApplication::translate("PlaylistImport",
                                            "Line %1: #EXTVLCOPT:%2 ignored (and any further ones)")
                    .arg(number)
                    .arg(shortened(*ignored)));
        }
        return;
    }
    if (startsWithNoCase(line, QLatin1String("#EXTM3U"))) {
        reader.takeGuideAddresses(line, number);
        return;
    }
    if (line.startsWith(u'#'))
        return;
    PlaylistEntry entry = pending ? std::move(*pending) : PlaylistEntry{};
    entry.line = number;
    entry.address = line;
    entry.extGroup = group;
    for (const Header header : {Header::Referrer, Header::UserAgent, Header::Origin})
        if (const QString& value = headerOf(options, header); !value.isEmpty())
            headerOf(entry.headers, header) = value;
    entry.notes << optionNotes;
    readAddressOptions(entry);
    pending.reset();
    group.clear();
    options = {};
    optionNotes.clear();
    reader.add(std::move(entry), line);
}

void PlaylistReader::State::plsLine(const QString& line) {
    static const QRegularExpression key(QStringLiteral("^(file|title)(\\d{1,9})$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) {
        reader.skip(number, line,
                    QCoreApplication::translate("PlaylistImport", "not a \"key=value\" line"));
        return;
    }
    const QString name = line.left(equals).trimmed();
    const QString value = line.mid(equals + 1).trimmed();
    const auto match = key.match(name);
    if (!match.hasMatch())
        return; // NumberOfEntries, Version, LengthN: nothing to keep
    Numbered& slot = numbered[match.captured(2).toInt()];
    const bool isFile = match.captured(1).compare(QLatin1String("file"), Qt::CaseInsensitive) == 0;
    int& slotLine = isFile ? slot.fileLine : slot.titleLine;
    if (slotLine != 0) {
        reader.skip(number, line,
                    QCoreApplication::translate("PlaylistImport", "%1 given twice").arg(name));
        return;
    }
    slotLine = number;
    (isFile ? slot.file : slot.title) = value;
    (isFile ? slot.fileText : slot.titleText) = line;
}

void PlaylistReader::State::finish() {
    if (pending)
        reader.skip(
            pending->line, pendingText,
            QCoreApplication::translate("PlaylistImport", "#EXTINF with no address after it"));
    pending.reset();
    for (const auto& [n, slot] : numbered) {
        if (slot.fileLine == 0) {
            reader.skip(
                slot.titleLine, slot.titleText,
                QCoreApplication::translate("PlaylistImport", "Title%1 has no File%1").arg(n));
            continue;
        }
        PlaylistEntry entry;
        entry.line = slot.fileLine;
        entry.address = slot.file;
        entry.title = slot.title;
        // The same address suffix as an M3U's, so an export reads back.
        readAddressOptions(entry);
        reader.add(std::move(entry), slot.fileText);
    }
    numbered.clear();
    std::stable_sort(reader.skipped.begin(), reader.skipped.end(),
                     [](const SkippedLine& a, const SkippedLine& b) { return a.line < b.line; });
}

PlaylistReader::PlaylistReader(const QString& source, EntrySink entry, qsizetype keptSkips)
    : m_state(std::make_unique<State>(source, std::move(entry), keptSkips)) {}

PlaylistReader::~PlaylistReader() = default;

void PlaylistReader::addLine(const QString& text) {
    State& state = *m_state;
    ++state.number;
    const QString line = text.trimmed();
    if (line.isEmpty())
        return;
    // A PLS is known by its first line that is not blank.
    if (state.kind == State::Kind::Unknown)
        state.kind = line.compare(QLatin1String("[playlist]"), Qt::CaseInsensitive) == 0
                         ? State::Kind::Pls
                         : State::Kind::M3u;
    // A PLS's sections and comments are passed over unread.
    if (state.kind == State::Kind::Pls &&
        (line.startsWith(u'[') || line.startsWith(u';') || line.startsWith(u'#')))
        return;
    if (const QString why = unreadableLine(line); !why.isEmpty()) {
        state.reader.skip(state.number, line, why);
        return;
    }
    if (state.kind == State::Kind::Pls)
        state.plsLine(line);
    else
        state.m3uLine(line);
}

void PlaylistReader::finish() {
    m_state->finish();
}

const QList<SkippedLine>& PlaylistReader::skipped() const {
    return m_state->reader.skipped;
}

int PlaylistReader::moreSkipped() const {
    return m_state->reader.moreSkipped;
}

const QStringList& PlaylistReader::notes() const {
    return m_state->reader.notes;
}

int PlaylistReader::moreNotes() const {
    return m_state->reader.moreNotes;
}

Playlist ParsePlaylist(const QStringList& lines, const QString& source) {
    Playlist playlist;
    PlaylistReader reader(
        source, [&playlist](PlaylistEntry&& entry) { playlist.entries << std::move(entry); },
        std::numeric_limits<qsizetype>::max());
    for (const QString& line : lines)
        reader.addLine(line);
    reader.finish();
    playlist.skipped = reader.skipped();
    playlist.notes = reader.notes();
    return playlist;
}
