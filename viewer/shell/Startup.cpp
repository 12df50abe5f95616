// Start-up of the main window: the creation sequence and what happens each
// time the window is shown.
#include "CryptKeySetting.h"
#include "FillPanel.h"
#include "PlayerFactory.h"
#include "RealAudio.h"
#include "SessionRecovery.h"
#include "Settings.h"
#include "WebBrowser.h"
#include "WindowsMediaPlayer.h"
#include "uGlobals.h"
#include "uMain.h"
#include "uSplash.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMovie>
#include <QSignalBlocker>
#include <QSlider>

void TfrmMain::FormCreate() {
    loadStationPicture();
    // Qt paints every window double-buffered; nothing to switch on.
    DatabaseChanged = false;
    Recording = false;
    ScheduledRecording = false;
    LastScheduledStart = QDateTime();
    resumeSchedule();
    IniVersion = IniFile(iniPath(QStringLiteral("Orvanta.ini")))
                     .ReadInteger(QStringLiteral("General"), QStringLiteral("Version"), 1);
    ShowSplash();
    SettingsIni = std::make_unique<IniFile>(iniPath(QStringLiteral("settings.ini")));

    // An error here ends the sequence: no database, no players, and the
    // splash stays until the program ends.
    OpenWorkingCopy(m_workingCopy, ConfiguredCryptKey(), CurrentDialogs(),
                    QStringLiteral("Orvanta"));

    try {
        openDatabase();
    } catch (const std::exception& error) {
        ShowError(QString::fromUtf8(error.what()));
    }
    createPlayers();
    {
        const QSignalBlocker quiet(trbVolume1);
        trbVolume1->setValue(10); // the players' volume 50
    }
    PlayerKind = PlayerNone;
    HideSplash();
}

void TfrmMain::loadStationPicture() {
    auto* movie = new QMovie(m_services.programFolder + QStringLiteral("Data.gif"), {}, GIF);
    if (!movie->isValid()) {
        delete movie; // a missing or broken picture leaves the panel empty
        return;
    }
    connect(movie, &QMovie::finished, movie, &QMovie::start); // loop for ever
    GIF->setMovie(movie);
    movie->start();
}

void TfrmMain::openDatabase() {
    ADOConnection.close();
    m_workingCopy.checkIsDatabase();
    ADOConnection.open(m_workingCopy.path());
    tblCategories.Open();
    tblStations.Open();
    LoadStations(false);
}

void TfrmMain::createPlayers() {
    try {
        RealPlayer = m_services.players.CreateRealPlayer(pnlPlayer);
        RealPlayer->setObjectName(QStringLiteral("RealPlayer"));
        RealPlayer->hide();
        RealPlayer->SetVolume(50);
    } catch (const std::exception&) {
        RealPlayer.reset();
    }
    try {
        MediaPlayer = m_services.players.CreateMediaPlayer(pnlPlayer);
        MediaPlayer->setObjectName(QStringLiteral("MediaPlayer"));
        MediaPlayer->setAutoStart(true);
        MediaPlayer->setVolume(50);
        connect(MediaPlayer.get(), &PlayerWidget::fullScreenLeft, this, &TfrmMain::FormResize);
    } catch (const std::exception&) {
        MediaPlayer.reset();
        ShowError(QStringLiteral("Unable to start the Windows Media Player interface. Please make "
                                 "sure you have at least Windows Media Player 10 installed."));
    }
}

void TfrmMain::ShowSplash() {
    fmSplash = new TfmSplash(this);
    fmSplash->show();
    fmSplash->repaint();
    QCoreApplication::processEvents();
}

void TfrmMain::HideSplash() {
    if (!fmSplash)
        return;
    fmSplash->hide();
    delete fmSplash;
    fmSplash = nullptr;
}

void TfrmMain::FormShow() {
    resize(950, 600);
    pnlPlayer->raise();
    WebBrowser->raise();
    WebBrowser->Navigate(Settings(m_services.programFolder).startPageUrl());
}
