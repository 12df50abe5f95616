/*
 * Reports a failed file operation as an exception whose what() is a whole sentence naming the
 * file, while path() keeps the bare path for the catcher.
 */
#pragma once

#include <QString>
#include <stdexcept>

// A file that could not be read or written, with the system's reason.
class FileError : public std::runtime_error {
public:
    enum Kind { CannotOpen, CannotCreate };

    FileError(Kind kind, const QString& path, const QString& reason)
        : std::runtime_error(format(kind, path, reason).toStdString()), m_path(path) {}

    const QString& path() const { return m_path; }

private:
    static QString format(Kind kind, const QString& path, const QString& reason) {
        const QString text = kind == CannotOpen ? QStringLiteral("Cannot open file \"%1\". %2")
                                                : QStringLiteral("Cannot create file \"%1\". %2");
        // Both places are filled in one pass, so a "%2" that happens to be part of the path is not
        // replaced by the reason.
        return text.arg(path, reason);
    }

    QString m_path;
};
