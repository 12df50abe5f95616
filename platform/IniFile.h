#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <utility>

class IniFileError : public std::runtime_error {
public:
    explicit IniFileError(const QString& path)
        : std::runtime_error(QCoreApplication::translate("IniFile", "Unable to write to %1")
                                 .arg(path)
                                 .toStdString()) {}
};

// An INI file as the classic profile functions treat it: sections and keys
// match without regard to letter case, every write goes to the file at once,
// and the rest of the file (other sections, keys, comments) stays as it was.
// Any section name works, "General" included.
class IniFile {
public:
    explicit IniFile(QString path);

    const QString& path() const { return m_path; }

    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    // The default also when the value is not a whole number.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    // "1"/"0" and "True"/"False" in any letter case.
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;

    // Throws IniFileError ("Unable to write to <path>") when the file cannot be written.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);
    // Several keys of one section in a single write, so the file never holds
    // some of them and not others.
    void WriteStrings(const QString& section, const QList<std::pair<QString, QString>>& values);
    // Removes the section with its keys and comments; nothing when it is missing.
    void EraseSection(const QString& section);

private:
    struct Location {
        qsizetype section = -1;  // line of the section header, -1 when missing
        qsizetype key = -1;      // line of the key, -1 when missing
        qsizetype insertAt = -1; // where a new key of the section goes
    };
    Location locate(const QString& section, const QString& key) const;
    void put(const QString& section, const QString& key, const QString& value);
    void save() const;

    QString m_path;
    QStringList m_lines;
    QString m_lineEnd = QStringLiteral("\n");
    bool m_unreadable = false;
};
