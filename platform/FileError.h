/*
 * An exception whose translated message is complete when it is constructed, with the path kept
 * beside it for callers that need it alone.
 */
#pragma once

#include <QCoreApplication>
#include <QString>
#include <stdexcept>

// A file that could not be read or written, with the system's reason.
class FileError : public std::runtime_error {
public:
    enum Kind { CannotOpen, CannotCreate, NotText };

    FileError(Kind kind, const QString& path, const QString& reason)
        : std::runtime_error(format(kind, path, reason).toStdString()), m_path(path) {}

    const QString& path() const { return m_path; }

private:
    // Static, because it runs while the base class is being initialised, before m_path exists.
    static QString format(Kind kind, const QString& path, const QString& reason) {
        switch (kind) {
        case CannotOpen:
            // Both values go in through one arg call, so a "%2" inside the path is not taken for
            // the reason's place.
            return QCoreApplication::translate("FileError", "Cannot open file \"%1\". %2")
                .arg(path, reason);
        case CannotCreate:
            return QCoreApplication::translate("FileError", "Cannot create file \"%1\". %2")
                .arg(path, reason);
        // Leaves the switch for the shared return below, so each path gives a text.
        case NotText:
            break;
        }
        return QCoreApplication::translate("FileError", "File \"%1\" is not a text file. %2")
            .arg(path, reason);
    }

    QString m_path;
};
