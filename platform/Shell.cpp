#include "Shell.h"

#include "Paths.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

void DesktopShell::openUrl(const QString& address) {
    QDesktopServices::openUrl(QUrl::fromUserInput(address.trimmed()));
}

bool DesktopShell::startProgram(const QString& fileName, const QStringList& arguments) {
    return QProcess::startDetached(ProgramFolder() + fileName, arguments, ProgramFolder());
}
