/*
 * Makes or finds the user's own folder for temporary files and returns its path with a closing
 * separator, or throws std::runtime_error. The environment decides the place, mkdir() comes first,
 * and the checks then run on whatever stands there, so a new folder and an old one pass the same
 * tests. Nothing is remembered between calls.
 */
#include "TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void refuse(const QString& folder, const QString& reason) {
    throw std::runtime_error(
        QCoreApplication::translate("TempFolder", "Unsafe temporary folder \"%1\": %2")
            .arg(folder, reason)
            .toStdString());
}

QString candidateFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return runtime + QStringLiteral("/orvanta");
    QString base = qEnvironmentVariable("TMPDIR");
    if (base.isEmpty())
        base = QStringLiteral("/tmp");
    // The base may be shared by several users, so the user id keeps their folders apart: user 1000
    // gets "/tmp/orvanta-1000".
    return base + QStringLiteral("/orvanta-%1").arg(getuid());
}

} // namespace

QString PrivateTempFolder() {
    const QString folder = candidateFolder();
    const QByteArray path = QFile::encodeName(folder);
    // An existing name is no failure yet; the checks below decide whether it will do.
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        if (errno == ENOENT)
            throw std::runtime_error(
                QCoreApplication::translate(
                    "TempFolder", "Missing temporary folder: \"%1\" cannot be made because the "
                                  "folder it belongs in does not exist. Set TMPDIR to an existing "
                                  "folder.")
                    .arg(folder)
                    .toStdString());
        refuse(folder, QString::fromLocal8Bit(std::strerror(errno)));
    }

    struct stat info {};
    // lstat() does not follow a symbolic link, so a link in the folder's place fails the folder
    // test even if it leads to a folder.
    if (lstat(path.constData(), &info) != 0)
        refuse(folder, QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISDIR(info.st_mode))
        refuse(folder, QCoreApplication::translate("TempFolder", "not a folder"));
    if (info.st_uid != getuid())
        refuse(folder, QCoreApplication::translate("TempFolder", "owned by another user"));
    // 0077 selects the rights of group and others: 0755 leaves 055 and is tightened to 0700, while
    // 0700 leaves 0 and stays as it is.
    if ((info.st_mode & 0077) != 0 && chmod(path.constData(), 0700) != 0)
        refuse(folder, QString::fromLocal8Bit(std::strerror(errno)));
    return folder + QLatin1Char('/');
}
