// The two text list imports: "1.txt" and "3.txt" of the import folder.
#include "ChannelDatabase.h"
#include "ChannelImport.h"
#include "DeveloperImports.h"
#include "Settings.h"
#include "TextLines.h"
#include "uGlobals.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScopeGuard>

void DeveloperImports::Parse1txt1Click() {
    importChannelList(QStringLiteral("1.txt"));
}

void DeveloperImports::Parse1txt2Click() {
    importChannelList(QStringLiteral("3.txt"));
}

void DeveloperImports::importChannelList(const QString& fileName) {
    const QStringList lines = ReadTextLines(Settings::importFolder() + fileName);
    ChannelImport import(m_database.connection(), m_database.stations(), m_clock);
    const auto pause = [this](int position, const QString& line) {
        emit statusChanged(QString::number(position) + QStringLiteral(" - ") + line);
        QCoreApplication::processEvents();
    };
    {
        // What was stored before an error must reach the database file too.
        const auto mark = qScopeGuard([&] { markImported(import); });
        ImportChannelList(import, lines, pause);
    }
    ShowMessage(QString::number(import.count()) + QStringLiteral(" stations added!"));
    m_database.markChanged();
}
