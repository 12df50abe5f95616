// Playing and stopping the selected station, the status line from the
// players' states, the volume and full screen.
#include "Playback.h"

#include "FillPanel.h"
#include "MessageBoxes.h"
#include "NowPlaying.h"
#include "PageLoader.h"
#include "PlayerFactory.h"
#include "PlayerWidget.h"
#include "TAction.h"
#include "TCIPYButton.h"
#include "WebBrowser.h"

#include <QCoreApplication>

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
    // With an empty station name statusLine would give the bare song or nothing at all, hence the
    // general text.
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

Playback::Playback(const Widgets& widgets, SelectedStation selectedStation, Dialogs& dialogs,
                   QObject* parent)
    : QObject(parent), m_widgets(widgets), m_selectedStation(std::move(selectedStation)),
      m_dialogs(dialogs), Playing(new NowPlaying(this)) {
    connect(Playing, &NowPlaying::changed, this, &Playback::showSong);
}

Playback::~Playback() {
    // The players go while the other members still stand, because state signals they send on the
    // way out run playerStateChanged on this object.
    releasePlayers();
}

void Playback::createPlayers(PlayerFactory& players) {
    // The serving one's position and seeking show in the model.
    const auto follow = [this](PlayerWidget& view, PlayerKind kind) {
        MpvPlayer* player = &view.player();
        player->setVolume(m_state.playerVolume());
        // Each connection carries its player's kind, so a handler can tell the serving player from
        // the other one. A position of 12.5 from the RealMedia player is dropped while the model's
        // kind is Media, but its state changes go on to playerStateChanged either way.
        connect(player, &MpvPlayer::stateChanged, this,
                [this, kind](MpvPlayer::State state) { playerStateChanged(kind, state); });
        connect(player, &MpvPlayer::positionChanged, this, [this, kind](double seconds) {
            if (m_state.kind() == kind)
                m_state.setPosition(seconds);
        });
        connect(player, &MpvPlayer::seekableChanged, this, [this, kind](bool seekable) {
            if (m_state.kind() == kind)
                m_state.setSeekable(seekable);
        });
    };
    // Separate try blocks, so that a failure of one player leaves the other usable.
    try {
        m_realPlayer = players.CreatePlayer(m_widgets.pnlPlayer, QStringLiteral("RealPlayer"));
        m_realPlayer->hide();
        follow(*m_realPlayer, PlayerKind::RealMedia);
    } catch (const std::exception&) {
        // The exception may come from `follow`, after the widget was made; the reset keeps a
        // half-connected player from being used.
        m_realPlayer.reset();
    }
    try {
        m_mediaPlayer = players.CreatePlayer(m_widgets.pnlPlayer, QStringLiteral("MediaPlayer"));
        follow(*m_mediaPlayer, PlayerKind::Media);
        connect(m_mediaPlayer.get(), &PlayerWidget::fullScreenLeft, this, &Playback::fitPlayers);
    } catch (const std::exception&) {
        m_mediaPlayer.reset();
        ShowError(m_dialogs,
                  tr("Unable to start the media player. Please make sure libmpv is installed."));
    }
    m_state.setPlaying(PlayerKind::None, {}, {});
    m_state.setState(MpvPlayer::State::Idle);
}

void Playback::stopPlayers() {
    if (m_mediaPlayer)
        m_mediaPlayer->player().stop();
    if (m_realPlayer)
        m_realPlayer->player().stop();
}

void Playback::releasePlayers() {
    // These pointers own the widgets, so this must run before the panel deletes its children, or
    // they would be deleted twice.
    m_mediaPlayer.reset();
    m_realPlayer.reset();
}

PlayerWidget* Playback::view(PlayerKind kind) const {
    // None and WebPage give null just like a player that was not made, so one null check in the
    // callers covers all three.
    switch (kind) {
    case PlayerKind::Media:
        return m_mediaPlayer.get();
    case PlayerKind::RealMedia:
        return m_realPlayer.get();
    default:
        return nullptr;
    }
}

void Playback::actPlayExecute() {
    play(m_selectedStation());
}

void Playback::playStation(const TItem& station) {
    play(&station);
}

void Playback::play(const TItem* station) {
    // Marks that a channel is expected to run; actStopUpdate uses it to tell a channel that failed
    // or ended from a player nobody asked to play.
    PlayRequested = true;
    m_widgets.btnFullScreen->hide();
    // The old channel is stopped before the model switches to the new one, and a failure here does
    // not keep the new one from starting.
    Guarded([this] {
        if (!m_widgets.WebBrowser->ShowsBlankPage())
            m_widgets.WebBrowser->Navigate(QStringLiteral("about:blank"));
        stopPlayers();
    });
    if (!station)
        return; // the Play button with no station selected: nothing to read
    const QString text = station->URL;
    try {
        const PlayerKind kind = PlayerKindFor(text);
        m_state.setPlaying(kind, text, station->Headers);
        PlayerWidget* serving = view(kind);
        // State signals sent while this player was not serving did not reach the model, so its
        // present state is copied in.
        m_state.setState(serving ? serving->player().state() : MpvPlayer::State::Idle);
        m_state.setPosition(0);
        m_state.setSeekable(false);
        // Comes before the player is told to play, so that its Playing state finds the new
        // station's name and not the last one.
        Playing->start(station->StationID, station->Name, serving ? &serving->player() : nullptr);
        // For this kind the URL field holds the HTML itself, which goes to the loader as text.
        if (kind == PlayerKind::WebPage) {
            m_widgets.pnlControls->hide();
            m_widgets.WebBrowser->setVisible(true);
            m_widgets.WebBrowser->raise();
            // The load ends later, from the event loop, beyond the reach of the catch below, so
            // its failure comes through this callback.
            PageLoader(*m_widgets.WebBrowser).LoadFromString(text, [this](const QString& why) {
                ShowError(m_dialogs, why);
            });
            return;
        }
        fitPlayers();
        m_widgets.pnlControls->show();
        if (kind == PlayerKind::RealMedia && serving) {
            serving->raise();
            // Volume changes reach just the serving player, so this one may still hold an older
            // value.
            serving->player().setVolume(m_state.playerVolume());
            serving->player().play(text, station->Headers);
            serving->setGeometry(m_widgets.pnlPlayer->rect());
            serving->show();
        } else if (kind == PlayerKind::Media && serving) {
            m_widgets.btnFullScreen->show();
            serving->show();
            serving->raise();
            serving->player().setVolume(m_state.playerVolume());
            serving->player().play(text, station->Headers);
            emit statusChanged(LoadingChannel());
        }
        // Comes last, since the player raised above could otherwise cover the status panel.
        m_widgets.panelStatus->raise();
    } catch (const std::exception& error) {
        ShowError(m_dialogs, QString::fromStdString(error.what()));
    }
}

void Playback::actPlayUpdate() {
    m_widgets.actPlay->setEnabled(m_selectedStation() != nullptr);
    if (!m_widgets.actPlay->enabled())
        PlayRequested = false;
}

void Playback::actStopExecute() {
    // Set before the player stops, so that actStopUpdate takes the inactive player for a wanted
    // stop and shows no message.
    StopRequested = true;
    emit stopRequested();
    // A web page has no player view, so the second branch stops it; with no channel neither branch
    // runs, though stopRequested has gone out.
    if (PlayerWidget* serving = view(m_state.kind()))
        serving->player().stop();
    else if (m_state.kind() == PlayerKind::WebPage)
        m_widgets.WebBrowser->Stop();
}

void Playback::stopStations(const QList<int>& stationIds) {
    if (m_state.kind() != PlayerKind::None && stationIds.contains(Playing->stationId()))
        actStopExecute();
}

void Playback::actStopUpdate() {
    TAction* actStop = m_widgets.actStop;
    switch (m_state.kind()) {
    case PlayerKind::RealMedia:
        if (m_realPlayer)
            actStop->setEnabled(MpvPlayer::IsActive(m_realPlayer->player().state()));
        break;
    case PlayerKind::Media: {
        if (!m_mediaPlayer)
            break;
        const bool active = MpvPlayer::IsActive(m_mediaPlayer->player().state());
        actStop->setEnabled(active);
        // While the channel runs, the request stays set. Once the player turns inactive, the next
        // call clears it and shows the message unless a stop was asked for; later calls leave
        // here.
        if (active || !PlayRequested)
            break;
        // Cleared before the message, so calls made while the box is open do not open another.
        PlayRequested = false;
        if (StopRequested)
            StopRequested = false;
        else
            ShowMessage(m_dialogs, NotAvailable());
        break;
    }
    case PlayerKind::WebPage:
        actStop->setEnabled(true);
        break;
    case PlayerKind::None:
        actStop->setEnabled(false);
        break;
    }
}

void Playback::playerStateChanged(PlayerKind kind, MpvPlayer::State state) {
    if (kind == m_state.kind())
        m_state.setState(state);
    if (kind == PlayerKind::RealMedia) {
        // This player never names the station: while it plays, the status
        // line still says it loads.
        if (state == MpvPlayer::State::Playing)
            emit statusChanged(LoadingChannel());
        return;
    }
    switch (state) {
    case MpvPlayer::State::Opening: // connecting, or a stalled stream
        emit statusChanged(LoadingChannel());
        break;
    case MpvPlayer::State::Playing:
        fitPlayers(); // the picture takes the area's size
        emit statusChanged(PlayingStatus(*Playing));
        break;
    case MpvPlayer::State::Stopped:
        fitPlayers();
        emit statusChanged(NoChannelPlaying());
        break;
    case MpvPlayer::State::Failed: // the address did not open
        // Said at once; the box waits for the Stations menu.
        emit statusChanged(NotAvailable() + u'.');
        break;
    case MpvPlayer::State::Idle:
    case MpvPlayer::State::Paused:
        break;
    }
}

void Playback::showSong() {
    // Only while the channel plays; before, the status line says it is loading.
    if (m_state.kind() == PlayerKind::Media && m_mediaPlayer &&
        m_mediaPlayer->player().state() == MpvPlayer::State::Playing)
        emit statusChanged(Playing->statusLine() +
                           (m_recording ? tr(" (Recording...)") : QString()));
}

void Playback::setRecording(bool recording) {
    // Emits nothing; the suffix appears or goes with the next line showSong writes.
    m_recording = recording;
}

void Playback::fitPlayers() {
    // Full screen is the player's own window until the user leaves it.
    if (m_mediaPlayer && !m_mediaPlayer->isFullScreenShown())
        m_mediaPlayer->setGeometry(m_widgets.pnlBlack->rect());
    if (m_state.kind() == PlayerKind::RealMedia && m_realPlayer)
        m_realPlayer->setGeometry(m_widgets.pnlPlayer->rect());
}

void Playback::showMediaPlayer() {
    m_widgets.pnlControls->show();
    if (m_mediaPlayer) {
        m_mediaPlayer->show();
        m_mediaPlayer->raise();
    }
    // Raised after the player, because the last widget raised lies on top among its siblings.
    m_widgets.pnlControls->raise();
    m_widgets.panelStatus->raise();
    fitPlayers();
}

void Playback::pause() {
    if (PlayerWidget* serving = view(m_state.kind()))
        serving->player().pause();
}

void Playback::resume() {
    if (PlayerWidget* serving = view(m_state.kind()))
        serving->player().resume();
}

void Playback::seek(double seconds) {
    if (PlayerWidget* serving = view(m_state.kind()))
        serving->player().seek(seconds);
}

void Playback::seekBy(double seconds) {
    if (PlayerWidget* serving = view(m_state.kind()))
        serving->player().seekBy(seconds);
}

QString Playback::statusText() const {
    // Answers playing or not playing; the loading and not-available texts go out through
    // statusChanged alone.
    return channelPlays() ? PlayingStatus(*Playing) : NoChannelPlaying();
}

bool Playback::channelPlays() const {
    // A web page shows, it does not play.
    const PlayerWidget* serving = view(m_state.kind());
    return serving && MpvPlayer::IsActive(serving->player().state());
}

bool Playback::videoPlays() const {
    return m_state.kind() == PlayerKind::Media && m_mediaPlayer &&
           m_mediaPlayer->player().state() == MpvPlayer::State::Playing &&
           m_mediaPlayer->player().hasVideo();
}

QString Playback::playingAddress() const {
    // Only the media player's channel, once it plays.
    const bool open =
        m_state.state() == MpvPlayer::State::Playing || m_state.state() == MpvPlayer::State::Paused;
    // Paused counts as open, so a paused channel keeps its address; one still opening gives an
    // empty string.
    return m_state.kind() == PlayerKind::Media && open ? m_state.address() : QString();
}

StreamHeaders Playback::playingHeaders() const {
    // Tied to playingAddress, so address and headers appear and vanish together.
    return playingAddress().isEmpty() ? StreamHeaders{} : m_state.headers();
}

void Playback::setVolume(int volume) {
    if (m_state.setVolume(volume))
        applyVolume();
}

void Playback::toggleMute() {
    // The volume before muting is not kept: 35 goes to 0, and the next toggle gives 80.
    setVolume(m_state.muted() ? PlaybackState::UnmutedVolume : 0);
}

void Playback::applyVolume() {
    // The other player gets the model's volume when play next starts it.
    if (PlayerWidget* serving = view(m_state.kind()))
        serving->player().setVolume(m_state.playerVolume());
}

void Playback::setFade(double loudness) {
    if (m_state.setFade(loudness))
        applyVolume();
}

double Playback::volumeFraction() const {
    return m_state.volume() / 100.0;
}

void Playback::setVolumeFraction(double volume) {
    // Rounded, since the product can fall just short: 0.29 * 100 is slightly under 29 in floating
    // point and would be cut to 28.
    setVolume(qRound(volume * 100));
}

void Playback::btnFullScreenClick() {
    // For a RealMedia channel or a web page the click does nothing; a media channel that is paused
    // or still loading gets the message below.
    if (m_state.kind() != PlayerKind::Media)
        return;
    // Only while a channel plays.
    if (m_mediaPlayer && m_mediaPlayer->player().state() == MpvPlayer::State::Playing) {
        m_mediaPlayer->enterFullScreen();
        return;
    }
    ShowMessage(m_dialogs, tr("Cannot go to full screen mode at the moment, please use this "
                              "function when the channel is playing."));
}
