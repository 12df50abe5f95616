#include "WorkingCopy.h"

#include "FileError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace {

// The database's path with links and ".." resolved, also when the file does
// not exist yet, so every way of naming one file gives one working copy.
QString CanonicalDatabasePath(const QString& databaseFile) {
    const QFileInfo file(databaseFile);
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? file.absoluteFilePath() : folder + QLatin1Char('/') + file.fileName();
}

} // namespace

WorkingCopy::WorkingCopy(const QString& databaseFile, const QString& tempFolder)
    : m_databaseFile(databaseFile) {
    const QByteArray digest = QCryptographicHash::hash(
        QFile::encodeName(CanonicalDatabasePath(databaseFile)), QCryptographicHash::Sha256);
    m_folder = tempFolder + QStringLiteral("db-") + QString::fromLatin1(digest.toHex().left(16)) +
               QLatin1Char('/');
}

QString WorkingCopy::path() const {
    return m_folder + QStringLiteral("Data.mdb");
}

void WorkingCopy::make(TCryptKey key) {
    // The private temporary folder is the user's alone: its sub-folder needs
    // no checks of its own.
    if (!QDir().mkpath(m_folder))
        throw FileError(FileError::CannotCreate, path(), QStringLiteral("Cannot create folder."));
    DecryptToFile(m_databaseFile, path(), key);
    m_made = true;
}

void WorkingCopy::writeBack(TCryptKey key) const {
    if (!m_made)
        throw std::logic_error("no working copy of this program to write back");
    EncryptToFile(path(), m_databaseFile, key);
}

void WorkingCopy::remove() {
    if (!m_made)
        return;
    QFile::remove(path());
    QDir().rmdir(m_folder);
    m_made = false;
}
