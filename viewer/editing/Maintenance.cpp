// Database upkeep that no visible command reaches.
#include "DuplicateStations.h"
#include "FramePacer.h"
#include "Sql.h"
#include "uGlobals.h"
#include "uMain.h"

#include <QCoreApplication>
#include <QLabel>

void TfrmMain::Deleteduplicaterecords1Click() {
    FramePacer frames;
    int shown = -1;
    const auto progress = [&](int position) {
        shown = position;
        if (frames.due())
            lblStatus->setText(QString::number(position));
        QCoreApplication::processEvents();
    };
    const auto failed = [](int position, const DuplicateEntry& entry) {
        ShowMessage(DuplicateFailureText(position, entry));
    };
    DeleteDuplicateStations(ADOConnection.database(), {progress, failed});
    if (shown >= 0)
        lblStatus->setText(QString::number(shown));
    DatabaseChanged = true;
}

void TfrmMain::Deletestations1Click() {
    RunSql(ADOConnection.database(), QStringLiteral("update stations set rc_id=0"));
    DatabaseChanged = true;
}
