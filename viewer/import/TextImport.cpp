// The two text list imports: "1.txt" and "3.txt" of the import folder.
#include "ChannelImport.h"
#include "Settings.h"
#include "TextLines.h"
#include "uGlobals.h"
#include "uMain.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScopeGuard>

void TfrmMain::Parse1txt1Click() {
    importChannelList(QStringLiteral("1.txt"));
}

void TfrmMain::Parse1txt2Click() {
    importChannelList(QStringLiteral("3.txt"));
}

void TfrmMain::importChannelList(const QString& fileName) {
    const QStringList lines = ReadTextLines(Settings::importFolder() + fileName);
    ChannelImport import(ADOConnection, tblStations, clock());
    const auto pause = [this](int position, const QString& line) {
        lblStatus->setText(QString::number(position) + QStringLiteral(" - ") + line);
        QCoreApplication::processEvents();
    };
    {
        // What was stored before an error must reach the database file too.
        const auto mark = qScopeGuard([&] { markImported(import); });
        ImportChannelList(import, lines, pause);
    }
    ShowMessage(QString::number(import.count()) + QStringLiteral(" stations added!"));
    DatabaseChanged = true;
}
