// The desktop's media keys and player controls (its sound menu, the lock
// screen) drive the viewer over the session bus, and hear what plays.
#include "MprisService.h"
#include "NowPlaying.h"
#include "RealAudio.h"
#include "WindowsMediaPlayer.h"
#include "uMain.h"

#include <QSlider>

void TfrmMain::buildDesktopControls() {
    DesktopControls = new MprisService(QStringLiteral("org.orvanta.Orvanta"), this);
    MprisService* desktop = DesktopControls;

    connect(desktop, &MprisService::raiseRequested, this, &TfrmMain::CoolTrayIconDblClick);
    // Closed the ordinary way, so the database is written back; queued, so
    // the desktop has its answer first.
    connect(desktop, &MprisService::quitRequested, this, &TfrmMain::actExitExecute,
            Qt::QueuedConnection);
    connect(desktop, &MprisService::playRequested, this, &TfrmMain::playSelectedOrFirst);
    // A live stream cannot pause: pausing stops it.
    connect(desktop, &MprisService::pauseRequested, this, [this] {
        if (channelPlays())
            actStopExecute();
    });
    connect(desktop, &MprisService::playPauseRequested, this, [this] {
        if (channelPlays())
            actStopExecute();
        else
            playSelectedOrFirst();
    });
    connect(desktop, &MprisService::stopRequested, this, &TfrmMain::actStopExecute);
    connect(desktop, &MprisService::nextRequested, this, &TfrmMain::Button1Click);
    connect(desktop, &MprisService::previousRequested, this, &TfrmMain::Button2Click);
    connect(desktop, &MprisService::volumeRequested, this, [this](double volume) {
        trbVolume1->setValue(qRound(volume * trbVolume1->maximum()));
    });

    const auto tellPlaying = [this] { DesktopControls->setPlaying(channelPlays()); };
    if (MediaPlayer)
        connect(MediaPlayer.get(), &TWindowsMediaPlayer::PlayStateChange, this, tellPlaying);
    if (RealPlayer)
        connect(RealPlayer.get(), &TRealAudio::OnPlayStateChange, this, tellPlaying);
    const auto tellVolume = [this] {
        DesktopControls->setVolume(double(trbVolume1->value()) / trbVolume1->maximum());
    };
    connect(this, &TfrmMain::volumeChanged, this, tellVolume);
    connect(Playing, &NowPlaying::changed, this, [this] {
        DesktopControls->setNowPlaying(Playing->stationId(), Playing->station(), Playing->song());
    });
    tellVolume();
    desktop->publish(QDBusConnection::sessionBus());
}
