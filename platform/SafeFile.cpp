/*
 * Reads regular files under a size limit, and writes files so that their name shows either the old
 * contents or the complete new ones. Both writers begin with the same flushed temporary file in
 * the target's own folder and differ in the last step: rename() replaces what is there, link()
 * refuses an existing name. The folder is flushed after that step, so that the new name lasts as
 * well as the bytes. Failures of the system calls that matter to the result become a FileError
 * with the path and the system's reason.
 */
#include "SafeFile.h"

#include "FileError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The shift divides by 1048576 and rounds down: a limit of 4194304 bytes is shown as 4.
QString TooLarge(qint64 limit) {
    return QCoreApplication::translate("SafeFile", "The file is larger than %1 MB.")
        .arg(limit >> 20);
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    // Closes now, so a failing close can be reported.
    int close() {
        const int result = ::close(m_fd);
        // Forgotten even when the close failed, so the destructor cannot close a number that may
        // by then belong to another open file.
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

bool WriteAll(int fd, const char* data, qint64 size) {
    // write() may take fewer bytes than offered: of 10 bytes it may take 6, and the next round
    // offers the other 4. On failure errno is left as write() set it, for the caller to read.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

void SyncFolder(const QByteArray& folder) {
    const Descriptor fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get()); // some file systems refuse; the rename itself stands
}

// Writes `bytes` to a flushed temporary file beside `path`, with the mode
// that `path` has or a new file gets, and returns its name.
QByteArray WriteTemporaryBeside(const QString& path, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path);
    QByteArray temporary = name + ".XXXXXX";
    // mkostemp() replaces the X's in the buffer itself, so from here on `temporary` holds the real
    // name. The file sits beside `path` because neither rename() nor link() works across file
    // systems.
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0)
        throw FileError(FileError::CannotCreate, path, SystemReason(errno));

    struct stat existing {};
    mode_t mode = 0;
    if (::stat(name.constData(), &existing) == 0) {
        // Keeps the permission, set-id and sticky bits and drops the file type. The mode has to be
        // set explicitly because mkostemp() creates its file for the owner alone.
        mode = existing.st_mode & 07777;
    } else {
        // The mask can only be read by setting another, so it is put back at once. With a mask of
        // 022 a new file gets 0666 & ~022 = 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    int error = 0;
    // The chain stops at the first failing step, so errno belongs to that step. It is saved before
    // close() and unlink() can overwrite it.
    if (::fchmod(fd.get(), mode) != 0 || !WriteAll(fd.get(), bytes.constData(), bytes.size()) ||
        ::fsync(fd.get()) != 0)
        error = errno;
    // close() stands first in the condition so that it runs in any case; its error counts only
    // when no earlier step failed.
    if (fd.close() != 0 && error == 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        throw FileError(FileError::CannotCreate, path, SystemReason(error));
    }
    return temporary;
}

} // namespace

QByteArray ReadRegularFile(const QString& path, qint64 limit) {
    // With `count` equal to `limit`, a file that passes the size check is read to its end.
    return ReadRegularFileStart(path, limit, limit);
}

QByteArray ReadRegularFileStart(const QString& path, qint64 limit, qint64 count) {
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking, so that opening a pipe cannot wait for a writer.
    Descriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        throw FileError(FileError::CannotOpen, path, SystemReason(errno));
    struct stat info {};
    // Asks about the open descriptor, not the path, so the checks hold for the very file that is
    // read even if the name is given to another meanwhile.
    if (::fstat(fd.get(), &info) != 0)
        throw FileError(FileError::CannotOpen, path, SystemReason(errno));
    if (!S_ISREG(info.st_mode))
        throw FileError(FileError::CannotOpen, path,
                        QCoreApplication::translate("SafeFile", "It is not a regular file."));
    // The limit applies to the whole file, not to `count`: a 5 MiB file under a 4 MiB limit is
    // refused even when 100 bytes are asked for.
    if (info.st_size > limit)
        throw FileError(FileError::CannotOpen, path, TooLarge(limit));

    QByteArray bytes(static_cast<qsizetype>(std::min<qint64>(info.st_size, count)),
                     Qt::Uninitialized);
    qint64 done = 0;
    // A file that grows while it is read is cut at the size it had.
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd.get(), bytes.data() + done, size_t(bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw FileError(FileError::CannotOpen, path, SystemReason(errno));
        // The file has become shorter than fstat() said. What was read is kept, and the truncation
        // below drops the rest of the buffer, which was never filled.
        if (got == 0)
            break;
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}

// Looks at the path without opening it, so the answer can be outdated by the time of a read;
// ReadRegularFile() checks again for itself.
QString RegularFileProblem(const QString& path, qint64 limit) {
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (!info.isFile())
        return QCoreApplication::translate("SafeFile", "It is not a regular file.");
    if (info.size() > limit)
        return TooLarge(limit);
    return {};
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    const QByteArray temporary = WriteTemporaryBeside(path, bytes);
    if (::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        // Saved first, because unlink() may change errno.
        const int error = errno;
        ::unlink(temporary.constData());
        throw FileError(FileError::CannotCreate, path, SystemReason(error));
    }
    SyncFolder(QFile::encodeName(QFileInfo(path).absolutePath()));
}

bool CreateFileAtomically(const QString& path, const QByteArray& bytes) {
    const QByteArray temporary = WriteTemporaryBeside(path, bytes);
    // link() fails on an existing name where rename() would replace it.
    const int error =
        ::link(temporary.constData(), QFile::encodeName(path).constData()) == 0 ? 0 : errno;
    ::unlink(temporary.constData());
    // An occupied name is an ordinary answer here, not an error. The temporary name is gone by now
    // in every case; after a successful link() the file lives on under `path`.
    if (error == EEXIST)
        return false;
    if (error != 0)
        throw FileError(FileError::CannotCreate, path, SystemReason(error));
    SyncFolder(QFile::encodeName(QFileInfo(path).absolutePath()));
    return true;
}

void RemoveLeftoverTemporaries(const QString& path) {
    const QFileInfo target(path);
    // The file's name is escaped so that its dots match only dots: for "a.db", "a.db.x7Kp2Q"
    // matches and "aXdb.x7Kp2Q" does not. The ending mirrors the six characters mkostemp() fills
    // in.
    const QRegularExpression leftover(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(target.fileName())));
    QDir folder = target.absoluteDir();
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (leftover.match(file.fileName()).hasMatch() && !file.isSymLink())
            folder.remove(file.fileName());
    }
}
