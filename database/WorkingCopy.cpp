#include "WorkingCopy.h"

#include "DatabaseHeader.h"
#include "FileError.h"
#include "SafeFile.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <stdexcept>

namespace {

// The files SQLite keeps beside a database while a change is under way.
const char* const kJournalSuffixes[] = {"-journal", "-wal", "-shm"};

// The database's path with links and ".." resolved, also when the file does
// not exist yet, so every way of naming one file gives one working copy.
QString CanonicalDatabasePath(const QString& databaseFile) {
    const QFileInfo file(databaseFile);
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? file.absoluteFilePath() : folder + QLatin1Char('/') + file.fileName();
}

// Each byte's key stream hangs only on the bytes before it, so the start of
// a file deciphers alone.
QByteArray Decipher(const QByteArray& cipher, TCryptKey key) {
    QByteArray plain(cipher.size(), Qt::Uninitialized);
    DecryptBuffer(cipher.constData(), std::size_t(cipher.size()), plain.data(),
                  std::size_t(plain.size()), key);
    return plain;
}

// "ok", or what SQLite's quick check (or opening the file) found wrong. Read
// and write: a journal the copy left is its own, and opening rolls it back.
QString QuickCheck(const QString& path, bool writable) {
    const QString name = QUuid::createUuid().toString();
    QString result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        QUrl uri = QUrl::fromLocalFile(path);
        uri.setQuery(writable ? QStringLiteral("mode=rw") : QStringLiteral("mode=ro"));
        db.setDatabaseName(uri.toString(QUrl::FullyEncoded));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        if (db.open()) {
            QSqlQuery check(db);
            if (check.exec(QStringLiteral("pragma quick_check")) && check.next())
                result = check.value(0).toString();
            else
                result = check.lastError().text();
        } else {
            result = db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

// Why the working copy may not be written back, or an empty text.
QString UnfinishedOrUnsound(const QString& path) {
    for (const char* suffix : kJournalSuffixes) {
        if (QFileInfo::exists(path + QLatin1String(suffix)))
            return QCoreApplication::translate("WorkingCopy",
                                               "it holds a change that was never completed");
    }
    const QString check = QuickCheck(path, false);
    if (check != QLatin1String("ok"))
        return QCoreApplication::translate("WorkingCopy", "it fails its consistency check (%1)")
            .arg(check.section('\n', 0, 0));
    return {};
}

// Opens a working copy a program left and reads it, read and write, which
// lets SQLite decide whether the journal beside it is hot and, if so, play
// it back. A journal still there after a good read is cold (its header never
// written, nothing of it in the database) and goes, so that it is not taken
// for a change never completed. What the quick check found.
QString SettleJournal(const QString& path) {
    const QString check = QuickCheck(path, true);
    if (check == QLatin1String("ok"))
        QFile::remove(path + QLatin1String("-journal"));
    return check;
}

void RemoveJournals(const QString& path) {
    for (const char* suffix : kJournalSuffixes)
        QFile::remove(path + QLatin1String(suffix));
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

WorkingCopy::LeftBehind WorkingCopy::inspectLeftBehind(TCryptKey key) const {
    if (!QFileInfo(path()).isFile())
        return LeftBehind::Nothing;
    if (!RegularFileProblem(path(), kDatabaseFileLimit).isEmpty() ||
        SettleJournal(path()) != QLatin1String("ok"))
        return LeftBehind::Damaged;
    try {
        const QByteArray left = ReadRegularFile(path(), kDatabaseFileLimit);
        // The cipher keeps the length: another length is another content.
        if (left.size() != QFileInfo(m_databaseFile).size())
            return LeftBehind::Changes;
        return left == Decipher(ReadRegularFile(m_databaseFile, kDatabaseFileLimit), key)
                   ? LeftBehind::Unchanged
                   : LeftBehind::Changes;
    } catch (const FileError&) {
        // No database file to compare with: the copy is all there is.
        return LeftBehind::Changes;
    }
}

void WorkingCopy::adopt(TCryptKey key) {
    m_key = key;
    m_made = true;
    m_unsaved = true;
}

QString WorkingCopy::setAside() const {
    const QString kept =
        m_folder +
        QStringLiteral("Data-%1.mdb")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    QFile::rename(path(), kept);
    for (const char* suffix : kJournalSuffixes)
        QFile::rename(path() + QLatin1String(suffix), kept + QLatin1String(suffix));
    return kept;
}

void WorkingCopy::make(TCryptKey key) {
    // The private temporary folder is the user's alone: its sub-folder needs
    // no checks of its own.
    if (!QDir().mkpath(m_folder))
        throw FileError(FileError::CannotCreate, path(),
                        QCoreApplication::translate("WorkingCopy", "Cannot create folder."));
    // A file whose header shows no whole database is not deciphered on: the
    // working copy gets the header alone, which checkIsDatabase refuses.
    QByteArray plain = Decipher(
        ReadRegularFileStart(m_databaseFile, kDatabaseFileLimit, kDatabaseHeaderSize), key);
    if (IsWholeDatabaseHeader(plain, QFileInfo(m_databaseFile).size()))
        plain = Decipher(ReadRegularFile(m_databaseFile, kDatabaseFileLimit), key);
    // A journal left by another program's copy would be played onto this one.
    RemoveJournals(path());
    WriteFileAtomically(path(), plain);
    m_key = key;
    m_made = true;
    m_unsaved = false;
}

void WorkingCopy::checkIsDatabase() const {
    // A damaged database is refused here, before anything is written into
    // it: its write-back would be refused, and each run would leave another
    // copy behind.
    QFile file(path());
    if (file.open(QIODevice::ReadOnly) &&
        IsWholeDatabaseHeader(file.read(kDatabaseHeaderSize), file.size()) &&
        QuickCheck(path(), false) == QLatin1String("ok"))
        return;
    throw std::runtime_error(
        QCoreApplication::translate(
            "WorkingCopy", "The channel database \"%1\" cannot be read: it was enciphered with "
                           "another key or is damaged. Check the cipher key in %2, or put back a "
                           "good copy of the file.")
            .arg(QDir::toNativeSeparators(m_databaseFile), Settings::filePath())
            .toStdString());
}

void WorkingCopy::writeBack() {
    if (!m_made)
        throw std::logic_error("no working copy of this program to write back");
    QString problem = UnfinishedOrUnsound(path());
    if (problem.isEmpty()) {
        try {
            EncryptToFile(path(), m_databaseFile, m_key);
            m_unsaved = false;
            return;
        } catch (const FileError& error) {
            problem = QString::fromUtf8(error.what());
            if (problem.endsWith(QLatin1Char('.')))
                problem.chop(1);
        }
    }
    throw std::runtime_error(
        QCoreApplication::translate(
            "WorkingCopy", "The channel database \"%1\" was not saved: %2. It keeps its previous "
                           "contents. This session's working copy is kept as \"%3\" and will be "
                           "offered back at the next start.")
            .arg(m_databaseFile, problem, path())
            .toStdString());
}

void WorkingCopy::remove() {
    if (!m_made)
        return;
    QFile::remove(path());
    RemoveJournals(path());
    QDir().rmdir(m_folder);
    m_made = false;
    m_unsaved = false;
}
