// Database upkeep that no visible command reaches.
#include "ChannelDatabase.h"
#include "DuplicateStations.h"
#include "Editing.h"
#include "FramePacer.h"
#include "MessageBoxes.h"
#include "Sql.h"
#include "StationLists.h"

#include <QCoreApplication>
#include <QLabel>

void Editing::Deleteduplicaterecords1Click() {
    FramePacer frames;
    // Stays at -1 when no progress is reported, and then no closing status is sent.
    int shown = -1;
    const auto progress = [&](int position) {
        shown = position;
        // Limits how often the status text changes, while events are processed at each step to
        // keep the window responsive.
        if (frames.due())
            emit statusChanged(QString::number(position));
        QCoreApplication::processEvents();
    };
    const auto failed = [this](int position, const DuplicateEntry& entry) {
        ShowMessage(m_dialogs, DuplicateFailureText(position, entry));
    };
    DeleteDuplicateStations(m_database.sql(), {progress, failed});
    // The last position may have fallen between two updates, so it is sent once more.
    if (shown >= 0)
        emit statusChanged(QString::number(shown));
    m_database.markChanged();
}

void Editing::Deletestations1Click() {
    // There is no where clause: each station loses its genre.
    RunSql(m_database.sql(), QStringLiteral("update stations set rc_id=0"));
    m_database.markChanged();
}
