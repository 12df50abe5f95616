// Start-up of the main window: the creation sequence and what happens each
// time the window is shown.
#include "BoundedAnimation.h"
#include "ChannelDatabase.h"
#include "FillPanel.h"
#include "MessageBoxes.h"
#include "Playback.h"
#include "Recordings.h"
#include "Settings.h"
#include "StationLists.h"
#include "ViewerParts.h"
#include "WebBrowser.h"
#include "uMain.h"
#include "uSplash.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMovie>

void TfrmMain::FormCreate() {
    loadStationPicture();
    // Qt paints every window double-buffered; nothing to switch on.
    recording().resumeSchedule();
    IniVersion = IniFile(iniPath(QStringLiteral("Orvanta.ini")))
                     .ReadInteger(QStringLiteral("General"), QStringLiteral("Version"), 1);
    ShowSplash();
    SettingsIni = std::make_unique<IniFile>(iniPath(QStringLiteral("settings.ini")));

    // An error here ends the sequence: no database, no players, and the
    // splash stays until the program ends.
    database().decipher(m_services.dialogs);

    try {
        database().open();
        lists().LoadStations(false);
    } catch (const std::exception& error) {
        ShowError(m_services.dialogs, QString::fromUtf8(error.what()));
    }
    playback().createPlayers(m_services.players);
    HideSplash();
}

namespace {

// How often the panel's picture plays through at start and at each change of
// what plays.
constexpr int kStationPictureRounds = 3;

} // namespace

void TfrmMain::loadStationPicture() {
    auto* movie = new QMovie(m_services.programFolder + QStringLiteral("Data.gif"), {}, GIF);
    if (!movie->isValid()) {
        delete movie; // a missing or broken picture leaves the panel empty
        return;
    }
    GIF->setMovie(movie);
    m_stationPictureMotion = new BoundedAnimation(movie, kStationPictureRounds);
}

void TfrmMain::animateStationPicture() {
    if (m_stationPictureMotion)
        m_stationPictureMotion->replay();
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
