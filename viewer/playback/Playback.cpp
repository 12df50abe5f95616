// Playing and stopping the selected station, the status line from the
// players' states, the volume and full screen.
#include "Playback.h"

#include "FillPanel.h"
#include "NowPlaying.h"
#include "PlayerChoice.h"
#include "PlayerFactory.h"
#include "RealAudio.h"
#include "TAction.h"
#include "TCIPYButton.h"
#include "WebBrowser.h"
#include "WindowsMediaPlayer.h"
#include "uGlobals.h"
#include "uWebBrowserWrapper.h"

#include <QCoreApplication>
#include <QSignalBlocker>
#include <QSlider>

namespace {

// Functions rather than constants, so the texts are translated once the
// translator is installed, in the language then chosen.
QString NoChannelPlaying() {
    return QCoreApplication::translate("Playback", "No channel currently playing");
}

QString LoadingChannel() {
    return QCoreApplication::translate("Playback", "Please wait, loading channel...");
}

QString NotAvailable() {
    return QCoreApplication::translate(
        "Playback", "This channel is currently not available, please try again later");
}

// The status line while a channel plays.
QString PlayingStatus(const NowPlaying& playing) {
    return playing.station().isEmpty()
               ? QCoreApplication::translate("Playback", "Channel is playing...")
               : playing.statusLine();
}

// A player call whose failure ends only its own step, without a message.
template <typename Step> void Guarded(Step step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

} // namespace

Playback::Playback(const Widgets& widgets, SelectedStation selectedStation, QObject* parent)
    : QObject(parent), m_widgets(widgets), m_selectedStation(std::move(selectedStation)),
      Playing(new NowPlaying(this)) {
    connect(Playing, &NowPlaying::changed, this, &Playback::showSong);
}

Playback::~Playback() {
    releasePlayers();
}

void Playback::createPlayers(PlayerFactory& players) {
    try {
        RealPlayer = players.CreateRealPlayer(m_widgets.pnlPlayer);
        RealPlayer->setObjectName(QStringLiteral("RealPlayer"));
        RealPlayer->hide();
        RealPlayer->SetVolume(50);
        connect(RealPlayer.get(), &TRealAudio::OnPlayStateChange, this, &Playback::stateChanged);
    } catch (const std::exception&) {
        RealPlayer.reset();
    }
    try {
        MediaPlayer = players.CreateMediaPlayer(m_widgets.pnlPlayer);
        MediaPlayer->setObjectName(QStringLiteral("MediaPlayer"));
        MediaPlayer->setAutoStart(true);
        MediaPlayer->setVolume(50);
        connect(MediaPlayer.get(), &PlayerWidget::fullScreenLeft, this, &Playback::fitPlayers);
        connect(MediaPlayer.get(), &TWindowsMediaPlayer::PlayStateChange, this,
                &Playback::stateChanged);
    } catch (const std::exception&) {
        MediaPlayer.reset();
        ShowError(tr("Unable to start the Windows Media Player interface. Please make "
                     "sure you have at least Windows Media Player 10 installed."));
    }
    PlayerKind = PlayerNone;
}

void Playback::stopPlayers() {
    if (MediaPlayer)
        MediaPlayer->controlsStop();
    if (RealPlayer)
        RealPlayer->DoStop();
}

void Playback::releasePlayers() {
    MediaPlayer.reset();
    RealPlayer.reset();
}

void Playback::actPlayExecute() {
    play(m_selectedStation());
}

void Playback::playStation(const TItem& station) {
    play(&station);
}

void Playback::play(const TItem* station) {
    PlayRequested = true;
    m_widgets.btnFullScreen->hide();
    Guarded([this] {
        if (!m_widgets.WebBrowser->ShowsBlankPage())
            m_widgets.WebBrowser->Navigate(QStringLiteral("about:blank"));
        stopPlayers();
    });
    if (!station)
        return; // the Play button with no station selected: nothing to read
    const QString text = station->URL;
    try {
        PlayerKind = PlayerKindFor(text);
        PlayerWidget* source = PlayerKind == PlayerReal
                                   ? static_cast<PlayerWidget*>(RealPlayer.get())
                               : PlayerKind == PlayerWmp ? MediaPlayer.get()
                                                         : nullptr;
        Playing->start(station->StationID, station->Name, source);
        if (PlayerKind == PlayerWeb) {
            m_widgets.pnlControls->hide();
            m_widgets.WebBrowser->setVisible(true);
            m_widgets.WebBrowser->raise();
            TWebBrowserWrapper(*m_widgets.WebBrowser).LoadFromString(text, [](const QString& why) {
                ShowError(why);
            });
            return;
        }
        fitPlayers();
        m_widgets.pnlControls->show();
        if (PlayerKind == PlayerReal && RealPlayer) {
            Guarded([this, &text, station] {
                RealPlayer->raise();
                RealPlayer->setStreamHeaders(station->Headers);
                RealPlayer->SetSource(text);
                RealPlayer->DoPlay();
                RealPlayer->setGeometry(m_widgets.pnlPlayer->rect());
                RealPlayer->show();
                connect(RealPlayer.get(), &TRealAudio::OnPlayStateChange, this,
                        &Playback::RealPlayStateChange, Qt::UniqueConnection);
            });
        } else if (PlayerKind == PlayerWmp && MediaPlayer) {
            Guarded([this, &text, station] {
                m_widgets.btnFullScreen->show();
                MediaPlayer->show();
                MediaPlayer->raise();
                connect(MediaPlayer.get(), &TWindowsMediaPlayer::PlayStateChange, this,
                        &Playback::WmpPlayStateChange, Qt::UniqueConnection);
                MediaPlayer->setStreamHeaders(station->Headers);
                MediaPlayer->setURL(text);
                MediaPlayer->controlsPlay();
                emit statusChanged(LoadingChannel());
            });
        }
        m_widgets.panelStatus->raise();
    } catch (const std::exception& error) {
        ShowError(QString::fromStdString(error.what()));
    }
}

void Playback::actPlayUpdate() {
    m_widgets.actPlay->setEnabled(m_selectedStation() != nullptr);
    if (!m_widgets.actPlay->enabled())
        PlayRequested = false;
}

void Playback::actStopExecute() {
    StopRequested = true;
    emit stopRequested();
    switch (PlayerKind) {
    case PlayerReal:
        if (RealPlayer)
            Guarded([this] { RealPlayer->DoStop(); });
        break;
    case PlayerWmp:
        if (MediaPlayer)
            MediaPlayer->controlsStop();
        break;
    case PlayerWeb:
        m_widgets.WebBrowser->Stop();
        break;
    default:
        break;
    }
}

void Playback::stopStations(const QList<int>& stationIds) {
    if (PlayerKind != PlayerNone && stationIds.contains(Playing->stationId()))
        actStopExecute();
}

void Playback::actStopUpdate() {
    TAction* actStop = m_widgets.actStop;
    switch (PlayerKind) {
    case PlayerReal:
        if (RealPlayer)
            Guarded([this, actStop] { actStop->setEnabled(RealPlayer->CanStop() != 0); });
        break;
    case PlayerWmp: {
        if (!MediaPlayer)
            break;
        const bool active = IsActiveMediaState(MediaPlayer->playState());
        actStop->setEnabled(active);
        if (active || !PlayRequested)
            break;
        PlayRequested = false;
        if (StopRequested)
            StopRequested = false;
        else
            ShowMessage(NotAvailable());
        break;
    }
    case PlayerWeb:
        actStop->setEnabled(true);
        break;
    default:
        actStop->setEnabled(false);
        break;
    }
}

void Playback::WmpPlayStateChange(int NewState) {
    switch (NewState) {
    // Connecting shows as transitioning, a stalled stream as buffering.
    case TWindowsMediaPlayer::wmppsTransitioning:
    case TWindowsMediaPlayer::wmppsBuffering:
        emit statusChanged(LoadingChannel());
        break;
    case TWindowsMediaPlayer::wmppsPlaying: {
        fitPlayers(); // the picture takes the area's size
        emit statusChanged(PlayingStatus(*Playing));
        break;
    }
    case TWindowsMediaPlayer::wmppsStopped:
        fitPlayers();
        emit statusChanged(NoChannelPlaying());
        break;
    case TWindowsMediaPlayer::wmppsReady: // the address did not open
        // Said at once; the box waits for the Stations menu.
        emit statusChanged(NotAvailable() + u'.');
        break;
    default:
        break;
    }
}

void Playback::RealPlayStateChange(int NewState) {
    if (NewState == TRealAudio::Playing)
        emit statusChanged(LoadingChannel());
}

void Playback::showSong() {
    // Only while the channel plays; before, the status line says it is loading.
    if (PlayerKind == PlayerWmp && MediaPlayer &&
        MediaPlayer->playState() == TWindowsMediaPlayer::wmppsPlaying)
        emit statusChanged(Playing->statusLine() +
                           (m_recording ? tr(" (Recording...)") : QString()));
}

void Playback::setRecording(bool recording) {
    m_recording = recording;
}

void Playback::fitPlayers() {
    // Full screen is the player's own window until the user leaves it.
    if (MediaPlayer && !MediaPlayer->fullScreen())
        MediaPlayer->setGeometry(m_widgets.pnlBlack->rect());
    if (PlayerKind == PlayerReal && RealPlayer)
        RealPlayer->setGeometry(m_widgets.pnlPlayer->rect());
}

void Playback::showMediaPlayer() {
    m_widgets.pnlControls->show();
    if (MediaPlayer) {
        MediaPlayer->show();
        MediaPlayer->raise();
    }
    m_widgets.pnlControls->raise();
    m_widgets.panelStatus->raise();
    fitPlayers();
}

QString Playback::statusText() const {
    return channelPlays() ? PlayingStatus(*Playing) : NoChannelPlaying();
}

bool Playback::channelPlays() const {
    switch (PlayerKind) {
    case PlayerWmp:
        return MediaPlayer && IsActiveMediaState(MediaPlayer->playState());
    case PlayerReal:
        try {
            return RealPlayer && RealPlayer->CanStop() != 0;
        } catch (const std::exception&) {
            return false;
        }
    default:
        return false; // a web page shows, it does not play
    }
}

bool Playback::videoPlays() const {
    return PlayerKind == PlayerWmp && MediaPlayer &&
           MediaPlayer->playState() == TWindowsMediaPlayer::wmppsPlaying && MediaPlayer->hasVideo();
}

QString Playback::playingAddress() const {
    const QString status = MediaPlayer ? MediaPlayer->status() : QString();
    if (!status.toLower().contains(QLatin1String("playing")))
        return {};
    return MediaPlayer->currentMediaSourceURL();
}

StreamHeaders Playback::playingHeaders() const {
    return playingAddress().isEmpty() ? StreamHeaders{} : MediaPlayer->streamHeaders();
}

void Playback::trbVolume1ChangedValue(int value) {
    TCIPYButton* btnVolume = m_widgets.btnVolume;
    if (value == 0 && !btnVolume->staysDown()) {
        btnVolume->setDownPicture(m_widgets.VolumeImageList[1]);
        btnVolume->setStaysDown(true);
    } else if (value != 0 && btnVolume->staysDown()) {
        btnVolume->setDownPicture(m_widgets.VolumeImageList[0]);
        btnVolume->setStaysDown(false);
    }
    btnVolume->repaint();
    applyVolume(value);
    emit volumeChanged();
}

void Playback::applyVolume(int sliderValue) {
    const int volume = qRound(PlayerVolume(sliderValue) * m_fade);
    if (PlayerKind == PlayerReal && RealPlayer) {
        try {
            RealPlayer->SetVolume(static_cast<qint16>(volume));
        } catch (const std::exception&) {
        }
    } else if (PlayerKind == PlayerWmp && MediaPlayer) {
        MediaPlayer->setVolume(volume);
    }
}

void Playback::setFade(double loudness) {
    m_fade = qBound(0.0, loudness, 1.0);
    applyVolume(m_widgets.trbVolume1->value());
}

void Playback::btnVolumeClick() {
    TCIPYButton* btnVolume = m_widgets.btnVolume;
    const bool muted = !btnVolume->staysDown();
    btnVolume->setStaysDown(muted);
    btnVolume->setDownPicture(m_widgets.VolumeImageList[muted ? 1 : 0]);
    const int value = muted ? 0 : 80; // the volume before muting is not kept
    presetVolume(value);
    trbVolume1ChangedValue(value);
    btnVolume->repaint();
}

void Playback::presetVolume(int sliderValue) {
    const QSignalBlocker quiet(m_widgets.trbVolume1);
    m_widgets.trbVolume1->setValue(sliderValue);
}

double Playback::volumeFraction() const {
    return double(m_widgets.trbVolume1->value()) / m_widgets.trbVolume1->maximum();
}

void Playback::setVolumeFraction(double volume) {
    // Through the slider's own signal, so the players and the mute button follow.
    m_widgets.trbVolume1->setValue(qRound(volume * m_widgets.trbVolume1->maximum()));
}

void Playback::btnFullScreenClick() {
    if (PlayerKind != PlayerWmp)
        return;
    try {
        if (MediaPlayer) {
            MediaPlayer->setFullScreen(true);
            return;
        }
    } catch (const std::exception&) {
        // refused: not playing now
    }
    ShowMessage(tr("Cannot go to full screen mode at the moment, please use this "
                   "function when the channel is playing."));
}
