/*
 * Holds an INI file as a list of lines, read once in the constructor and edited in memory.
 * locate() finds the lines of a section and key; reads take the value from there, while writes
 * change the list through put() or a removal and then call save(), which writes the whole list
 * back. The file is not read again later, so a save replaces what another writer stored since;
 * writers that share a file must take turns around the whole life of the object, as PerUserStore
 * does with its lock.
 */
#include "IniFile.h"

#include "FileError.h"
#include "SafeFile.h"

#include <QFileInfo>

namespace {

// The section name of a "[name]" line, or a null string for other lines.
QString sectionName(const QString& line) {
    const QString trimmed = line.trimmed();
    // The bracket must end the trimmed line: "[Audio] ; old" is no header and is scanned as a key
    // line.
    if (trimmed.size() < 2 || !trimmed.startsWith('[') || !trimmed.endsWith(']'))
        return {};
    // Trimmed inside the brackets too, so "[ Audio ]" gives "Audio".
    return trimmed.mid(1, trimmed.size() - 2).trimmed();
}

bool isComment(const QString& trimmed) {
    return trimmed.startsWith(';') || trimmed.startsWith('#');
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {
    if (!QFileInfo::exists(m_path))
        return; // a missing file reads as empty; writes create it
    QString text;
    try {
        text = QString::fromUtf8(ReadRegularFile(m_path, kSettingsFileLimit));
    } catch (const FileError&) {
        // Read as empty, and never replaced by what little this run knows.
        m_unreadable = true;
        return;
    }
    // One CRLF anywhere chooses CRLF for every line at the next save.
    if (text.contains(QLatin1String("\r\n")))
        m_lineEnd = QStringLiteral("\r\n");
    m_lines = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split('\n');
    // A closing line end leaves an empty piece after the split: "a=1\n" gives "a=1" and "". It is
    // dropped because save() adds one line end itself; otherwise the file would grow by a line
    // with each write.
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
}

IniFile::Location IniFile::locate(const QString& section, const QString& key) const {
    Location where;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QString name = sectionName(m_lines[i]);
        if (!name.isNull()) {
            if (where.section >= 0)
                break; // past the end of the wanted section
            if (name.compare(section, Qt::CaseInsensitive) == 0) {
                where.section = i;
                where.insertAt = i + 1;
            }
            continue;
        }
        if (where.section < 0)
            continue;
        const QString trimmed = m_lines[i].trimmed();
        if (trimmed.isEmpty() || isComment(trimmed))
            continue;
        where.insertAt = i + 1;
        const qsizetype equals = trimmed.indexOf('=');
        // A line without "=" is a key as a whole.
        const QString keyName = equals < 0 ? trimmed : trimmed.left(equals).trimmed();
        // The first of several equal keys wins, for reading and for replacing.
        if (where.key < 0 && keyName.compare(key, Qt::CaseInsensitive) == 0)
            where.key = i;
    }
    return where;
}

QString IniFile::ReadString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    const Location where = locate(section, key);
    if (where.key < 0)
        return defaultValue;
    const QString& line = m_lines[where.key];
    const qsizetype equals = line.indexOf('=');
    // Splits at the first "=", so "a=b=c" reads as "b=c". A key that is present but has no value
    // gives an empty text, not the default.
    return equals < 0 ? QString() : line.mid(equals + 1).trimmed();
}

int IniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
    bool ok = false;
    // Base 0 follows the C prefixes: "0x10" reads as 16 and "010" as 8. A missing key arrives as
    // an empty text, which fails to convert and so gives the default.
    const int value = ReadString(section, key, QString()).toInt(&ok, 0);
    return ok ? value : defaultValue;
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
    const QString value = ReadString(section, key, QString());
    if (value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (value.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    // Decimal here, and any number but 0 is true; a word such as "yes" or a missing key gives the
    // default.
    const int number = value.toInt(&ok);
    return ok ? number != 0 : defaultValue;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    put(section, key, value);
    save();
}

void IniFile::WriteStrings(const QString& section,
                           const QList<std::pair<QString, QString>>& values) {
    for (const auto& [key, value] : values)
        put(section, key, value);
    save();
}

void IniFile::EraseSection(const QString& section) {
    // Only the header's line is used; the empty key just fills the parameter.
    const Location where = locate(section, QString());
    if (where.section < 0)
        return;
    qsizetype end = where.section + 1;
    // Runs to the next header or the end of the file, so comments just above the next header go
    // too.
    while (end < m_lines.size() && sectionName(m_lines[end]).isNull())
        ++end;
    m_lines.remove(where.section, end - where.section);
    save();
}

void IniFile::put(const QString& section, const QString& key, const QString& value) {
    const QString line = key + QLatin1Char('=') + value;
    // Looked up afresh for each key, since an earlier insertion may have moved the lines.
    const Location where = locate(section, key);
    if (where.key >= 0) {
        // The whole line is replaced, so the key takes the caller's spelling and any indentation
        // goes.
        m_lines[where.key] = line;
    } else if (where.section >= 0) {
        m_lines.insert(where.insertAt, line);
    } else {
        // One blank line sets the new section apart, unless the file is empty or already ends with
        // one.
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
            m_lines << QString();
        m_lines << QLatin1Char('[') + section + QLatin1Char(']') << line;
    }
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::save() const {
    // Refused before any writing, so a file that could not be read keeps its content.
    if (m_unreadable)
        throw IniFileError(m_path);
    try {
        WriteFileAtomically(m_path, (m_lines.join(m_lineEnd) + m_lineEnd).toUtf8());
    } catch (const FileError&) {
        // Callers get one exception type for both causes.
        throw IniFileError(m_path);
    }
}
