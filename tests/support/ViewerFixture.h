#pragma once

#include "ChannelDatabase.h"
#include "ChannelFixture.h"
#include "DeveloperImports.h"
#include "Editing.h"
#include "IniFile.h"
#include "Playback.h"
#include "PlayerFactory.h"
#include "PlayerWidget.h"
#include "PlaylistMenu.h"
#include "RecordingShell.h"
#include "Recordings.h"
#include "ScriptedDialogs.h"
#include "SettableClock.h"
#include "Settings.h"
#include "StationLists.h"
#include "WorkingCopy.h"
#include "uMain.h"
#include "uRecordSettings.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>

// The rows `sql` gives on the viewer's working copy, each as its columns
// joined with "|".
inline QStringList QueryRows(const TfrmMain& window, const QString& sql) {
    return QueryRows(window.database().connection().database(), sql);
}

// Plays the station called `name` from the genre list as a double click
// does, and waits until it plays.
inline void PlayFromList(TfrmMain& window, const QString& name, int waitMs = 20000) {
    window.tvStations->setCurrentItem(
        window.tvStations->findItems(name, Qt::MatchExactly | Qt::MatchRecursive).value(0));
    window.lists().tvStationsDblClick();
    QTRY_COMPARE_WITH_TIMEOUT(window.playback().model().state(), MpvPlayer::State::Playing, waitMs);
}

// Sets where recordings go, and with `way` how they are named, as a person
// does: Record > "Configure Settings...", the controls, OK.
inline void ChooseRecordingFolder(TfrmMain& window, ScriptedDialogs& dialogs, const QString& folder,
                                  QRadioButton* TfrmRecordSettings::*way = nullptr) {
    dialogs.modals << [folder, way](QDialog& shown) {
        auto& settings = static_cast<TfrmRecordSettings&>(shown);
        settings.DestFolder->setText(folder);
        if (way)
            (settings.*way)->setChecked(true);
        settings.cmdOK->click();
        return settings.result();
    };
    window.findChild<QAction*>(QStringLiteral("ConfigureSettings1"))->trigger();
    QVERIFY2(dialogs.modals.isEmpty(), "the Record Settings window did not open");
    QCOMPARE(window.recording().options().folder, folder);
}

// A viewer on a program folder and a temporary folder of its own, with
// scripted boxes and shell, and real players on null outputs.
class ViewerFixture {
public:
    explicit ViewerFixture(PlayerFactory* players = nullptr)
        : m_players(players ? players : &m_nullPlayers) {
        WriteWholeFile(programFolder() + "welcome.htm", "<html><body>Welcome</body></html>");
        // Every viewer of a test starts as on a first run; one that needs
        // the last run's state starts twice on the same fixture.
        IniFile(Settings::filePath()).EraseSection(QStringLiteral("Session"));
    }

    QString programFolder() const { return m_program.path() + '/'; }
    QString tempFolder() const { return m_temp.path() + '/'; }
    QString datPath() const { return programFolder() + "Orvanta.dat"; }
    QString workingCopy() const { return WorkingCopy(datPath(), tempFolder()).path(); }

    // Puts the recorder program where the viewer looks for it.
    void installRecorder(const QString& recorder) {
        QDir(programFolder()).mkpath(QStringLiteral("Plugins"));
        QFile::link(recorder, programFolder() + QStringLiteral("Plugins/vlc"));
    }

    // Starts the viewer and shows its window, as the program entry does.
    TfrmMain& start() {
        Dialogs& boxes = onScreen ? static_cast<Dialogs&>(m_screenDialogs) : dialogs;
        const ViewerServices services{boxes,        shell,
                                      *m_players,   programFolder(),
                                      tempFolder(), systemClock ? nullptr : &clock};
        m_window = std::make_unique<TfrmMain>(services);
        m_window->show();
        return *m_window;
    }

    // Closes the window and runs the shutdown; what it throws is passed on.
    void stop() {
        m_window->close();
        try {
            m_window->FormDestroy();
        } catch (...) {
            m_window.reset();
            throw;
        }
        m_window.reset();
    }

    ScriptedDialogs dialogs;
    // The boxes and windows shown on the screen, as a user meets them,
    // instead of `dialogs`.
    bool onScreen = false;
    RecordingShell shell;
    SettableClock clock;
    // The viewer reads the system's clock, as the program does.
    bool systemClock = false;

private:
    QTemporaryDir m_program;
    QTemporaryDir m_temp;
    PlayerFactory m_nullPlayers{MpvPlayer::Options{"null", "null"}};
    PlayerFactory* m_players;
    WidgetDialogs m_screenDialogs;
    std::unique_ptr<TfrmMain> m_window;
};
