// The two text list imports: "1.txt" and "3.txt" of the import folder.
#include "ChannelDatabase.h"
#include "ChannelImport.h"
#include "DeveloperImports.h"
#include "MessageBoxes.h"
#include "Settings.h"
#include "TextLines.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <stdexcept>

void DeveloperImports::Parse1txt1Click() {
    importChannelList(QStringLiteral("1.txt"));
}

void DeveloperImports::Parse1txt2Click() {
    importChannelList(QStringLiteral("3.txt"));
}

// The file is read before the try block, so a reading error passes on with its own message,
// without the sentence added below.
void DeveloperImports::importChannelList(const QString& fileName) {
    const QString path = Settings::importFolder() + fileName;
    const QStringList lines = ReadTextLines(path);
    ChannelImport import(m_database.connection(), m_database.stations(), m_clock);
    // Handling the pending events lets the window show the new status text while the import is
    // still running.
    const auto pause = [this](int position, const QString& line) {
        emit statusChanged(QString::number(position) + QStringLiteral(" - ") + line);
        QCoreApplication::processEvents();
    };
    try {
        ImportChannelList(import, lines, pause);
    } catch (const std::exception& error) {
        // Both texts are filled in by one arg call, so a "%2" within the error's text is not
        // replaced.
        throw std::runtime_error(
            tr("%1\n\nNothing of \"%2\" was stored.")
                .arg(QString::fromUtf8(error.what()), QDir::toNativeSeparators(path))
                .toStdString());
    }
    ShowMessage(m_dialogs, QString::number(import.count()) + tr(" stations added!"));
    // Reached only when the import did not throw, and after the message call has returned.
    m_database.markChanged();
}
