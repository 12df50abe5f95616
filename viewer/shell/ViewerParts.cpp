#include "ViewerParts.h"

#include "AwakeHolds.h"
#include "ChannelDatabase.h"
#include "ChannelFinder.h"
#include "Clock.h"
#include "DeveloperImports.h"
#include "Editing.h"
#include "GuideStore.h"
#include "MprisService.h"
#include "NowPlaying.h"
#include "PicturePanel.h"
#include "Playback.h"
#include "PlaylistDrop.h"
#include "PlaylistMenu.h"
#include "Recordings.h"
#include "Settings.h"
#include "SleepTimer.h"
#include "SongHistory.h"
#include "StationDirectory.h"
#include "StationLists.h"
#include "StationLogos.h"
#include "TCIPYButton.h"
#include "TItem.h"
#include "TvGuide.h"
#include "uMain.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QLabel>
#include <QUrl>

namespace {

const QString kApplicationName = QStringLiteral("Orvanta");

} // namespace

const Clock& ClockOf(const ViewerServices& services) {
    static const SystemClock system;
    if (services.clock)
        return *services.clock;
    return system;
}

ViewerParts::ViewerParts(TfrmMain& window, const ViewerServices& services) {
    const Clock& clock = ClockOf(services);

    // The parts.
    database = std::make_unique<ChannelDatabase>(services.programFolder, services.tempFolder);
    lists = std::make_unique<StationLists>(
        StationLists::Widgets{&window, window.Notebook, window.tvStations, window.channelsCountry,
                              window.lsvFavorites, window.btnCategory, window.btnCountry,
                              window.btnFavorites, window.lblName, window.lblCategory,
                              window.lblBitrate, window.lblComment, window.m_finder,
                              window.imglistIcons},
        *database, services.dialogs);
    StationLists* const stations = lists.get();
    playback = std::make_unique<Playback>(
        Playback::Widgets{window.pnlPlayer, window.pnlBlack, window.WebBrowser, window.pnlControls,
                          window.panelStatus, window.btnFullScreen, window.actPlay, window.actStop},
        [stations] { return static_cast<const TItem*>(stations->SelectedStation()); },
        services.dialogs);
    Playback* const player = playback.get();
    recording = std::make_unique<Recordings>(
        Recordings::Widgets{&window},
        Recordings::Source{[player] { return player->playingAddress(); },
                           [player, stations] {
                               // What plays, also when it is no entry of the lists.
                               if (!player->nowPlaying()->station().isEmpty())
                                   return player->nowPlaying()->station();
                               const TItem* station = stations->SelectedStation();
                               return station ? station->Name
                                              : QCoreApplication::translate(
                                                    "ViewerParts", "Channel is playing...");
                           },
                           [player] { return player->playingHeaders(); }},
        services.dialogs, clock, services.programFolder);
    editing = std::make_unique<Editing>(
        Editing::Actions{window.actEditStation, window.actDeleteStation, window.actFavorite,
                         window.actEditCategory, window.actDeleteCategory,
                         window.actDeleteFavorite},
        *database, *lists, services.dialogs, &window);
    imports = std::make_unique<DeveloperImports>(*database, services.dialogs, clock,
                                                 services.programFolder);
    playlists = new PlaylistMenu(
        *database, window, [stations] { return stations->page(); }, services.dialogs, clock);
    new PlaylistDrop(*playlists, window);
    directory = new StationDirectory(&window, &Settings::directoryServers, *database, clock,
                                     services.dialogs);
    logos = std::make_unique<StationLogos>(StationLogos::defaultFolder());
    StationLogos* const pictures = logos.get();
    guide = new TvGuide(
        &window, *database, clock, services.dialogs,
        [stations] {
            QList<const TItem*> all;
            for (const TItem& each : stations->records())
                all << &each;
            return all;
        },
        [stations] { return static_cast<const TItem*>(stations->SelectedStation()); },
        GuideStore::defaultPath());
    TvGuide* const tvGuide = guide;
    songs = new SongHistory(SongHistory::defaultPath(), clock, &window);
    SongHistory* const heard = songs;
    sleep = std::make_unique<SleepTimer>(clock, [stations, player, tvGuide] {
        const TItem* playing = stations->record(player->nowPlaying()->stationId());
        return playing && player->channelPlays() ? tvGuide->nowEnds(*playing) : QDateTime();
    });
    SleepTimer* const sleepTimer = sleep.get();

    // How they talk.
    QObject::connect(lists.get(), &StationLists::playRequested, player, &Playback::actPlayExecute);
    QObject::connect(playlists, &PlaylistMenu::channelsChanged, stations,
                     [stations] { stations->LoadStations(false); });
    QObject::connect(directory, &StationDirectory::playRequested, player, &Playback::playStation);
    // The panel shows what the directory plays, as it shows a station of the lists.
    QObject::connect(directory, &StationDirectory::playRequested, lists.get(),
                     &StationLists::showStation);
    // A search of the lists that finds nothing offers the directory.
    StationDirectory* const stationDirectory = directory;
    QObject::connect(
        window.m_finder, &ChannelFinder::directorySearchRequested, directory,
        [stationDirectory](const QString& text) { stationDirectory->searchFor(text); });
    QObject::connect(recording.get(), &Recordings::recordingChanged, player,
                     &Playback::setRecording);
    // The record button stays down while a recording runs.
    TCIPYButton* const recordButton = window.btnRecordShow;
    QObject::connect(recording.get(), &Recordings::recordingChanged, recordButton,
                     [recordButton](bool recording) {
                         recordButton->setStaysDown(recording);
                         recordButton->repaint();
                     });
    QObject::connect(editing.get(), &Editing::stationsDeleting, player, &Playback::stopStations);
    // One status line, told by whichever part acted last.
    QLabel* const status = window.lblStatus;
    QObject::connect(player, &Playback::statusChanged, status, &QLabel::setText);
    QObject::connect(recording.get(), &Recordings::statusChanged, status, &QLabel::setText);
    QObject::connect(editing.get(), &Editing::statusChanged, status, &QLabel::setText);
    QObject::connect(imports.get(), &DeveloperImports::statusChanged, status, &QLabel::setText);
    QObject::connect(player->nowPlaying(), &NowPlaying::changed, &window,
                     &TfrmMain::showNowPlaying);
    QObject::connect(&player->model(), &PlaybackState::stateChanged, &window,
                     &TfrmMain::animateStationPicture);
    // Stations kept from the directory show at once; its results' logos
    // come through the same cache as the lists'.
    QObject::connect(directory, &StationDirectory::channelsChanged, stations,
                     [stations] { stations->LoadStations(true); });
    QObject::connect(directory, &StationDirectory::logosWanted, pictures, &StationLogos::request);
    QObject::connect(pictures, &StationLogos::logosReady, directory, &StationDirectory::showLogos);
    // Logos: asked for by each fill of the lists, shown as they come, in
    // the lists and, large, in the station panel.
    QObject::connect(stations, &StationLists::logosWanted, pictures, &StationLogos::request);
    QObject::connect(pictures, &StationLogos::logosReady, stations, &StationLists::showLogos);
    QObject::connect(stations, &StationLists::stationShown, &window,
                     [&window, pictures](const QString& logo) {
                         window.showStationLogo(pictures->picture(logo));
                     });
    QObject::connect(pictures, &StationLogos::logosReady, &window,
                     [&window, stations, pictures](const QHash<QString, QImage>& ready) {
                         const TItem* station = stations->shownStation();
                         if (station && ready.contains(station->Logo))
                             window.showStationLogo(pictures->picture(station->Logo));
                     });
    // The guide: its sources are read after each fill (a playlist may have
    // brought new ones); now and next show in the panel and in the lists'
    // tool tips, again at each programme change of the station shown or
    // playing; a channel of its grid plays as a selected one does.
    QObject::connect(tvGuide, &TvGuide::statusChanged, status, &QLabel::setText);
    // A guide's failure still shown gives way once its source was read.
    QObject::connect(tvGuide, &TvGuide::failureMended, status,
                     [status, player](const QString& failure) {
                         if (status->text() == failure)
                             status->setText(player->statusText());
                     });
    editing->setGuideChoices([tvGuide](const TItem& station) {
        return GuideChoices{tvGuide->channels(), tvGuide->matchedChannel(station)};
    });
    QObject::connect(stations, &StationLists::filled, tvGuide, &TvGuide::start);
    stations->setEntryNotes(
        [tvGuide](const TItem& station) { return tvGuide->nowNextText(station); });
    const auto showGuide = [&window, stations, player, tvGuide] {
        const TItem* shown = stations->shownStation();
        tvGuide->watch({shown, stations->record(player->nowPlaying()->stationId())});
        window.showGuide(shown ? tvGuide->nowNextText(*shown) : QString());
    };
    QObject::connect(stations, &StationLists::stationShown, tvGuide, showGuide);
    QObject::connect(player->nowPlaying(), &NowPlaying::changed, tvGuide, showGuide);
    QObject::connect(tvGuide, &TvGuide::programmeChanged, &window, showGuide);
    QObject::connect(tvGuide, &TvGuide::playRequested, player, [stations, player](int stationId) {
        if (const TItem* station = stations->record(stationId))
            player->playStation(*station);
    });

    // Every song a stream names goes into the history.
    NowPlaying* const playing = player->nowPlaying();
    QObject::connect(playing, &NowPlaying::changed, heard,
                     [heard, playing] { heard->heard(playing->station(), playing->song()); });
    QObject::connect(heard, &SongHistory::statusChanged, status, &QLabel::setText);

    // The sleep timer fades the sound out and stops; Stop ends it.
    QObject::connect(sleepTimer, &SleepTimer::fading, player, &Playback::setFade);
    Recordings* const recorder = recording.get();
    QObject::connect(sleepTimer, &SleepTimer::ended, player, [player, recorder, sleepTimer] {
        player->actStopExecute();
        if (sleepTimer->stopsRecording() && recorder->isRecording())
            recorder->StopRecording1Click();
    });
    QObject::connect(player, &Playback::stopRequested, sleepTimer, &SleepTimer::cancel);
    QObject::connect(sleepTimer, &SleepTimer::changed, &window,
                     [&window, sleepTimer] { window.showSleepLeft(sleepTimer->leftText()); });

    // The screen stays on while a video plays, the computer awake while it
    // records; sound alone holds neither.
    auto* screenAwake =
        new ScreenAwakeHold(QDBusConnection::sessionBus(), kApplicationName,
                            QCoreApplication::translate("ViewerParts", "Playing a video"), &window);
    QObject::connect(&player->model(), &PlaybackState::stateChanged, screenAwake,
                     [screenAwake, player] { screenAwake->setHeld(player->videoPlays()); });
    auto* awake =
        new SleepHold(QDBusConnection::systemBus(), kApplicationName,
                      QCoreApplication::translate("ViewerParts", "Recording a channel"), &window);
    QObject::connect(recording.get(), &Recordings::recordingChanged, awake, &SleepHold::setHeld);
}

ViewerParts::~ViewerParts() = default;

void ViewerParts::publishDesktopControls(TfrmMain& window) {
    // The desktop's media keys and player controls (its sound menu, the lock
    // screen) drive the viewer over the session bus, and hear what plays.
    desktop = new MprisService(QStringLiteral("org.orvanta.Orvanta"), &window);
    Playback* const player = playback.get();
    StationLists* const stations = lists.get();

    QObject::connect(desktop, &MprisService::raiseRequested, &window,
                     &TfrmMain::CoolTrayIconDblClick);
    // Closed the ordinary way, so the database is written back; queued, so
    // the desktop has its answer first.
    QObject::connect(desktop, &MprisService::quitRequested, &window, &TfrmMain::actExitExecute,
                     Qt::QueuedConnection);
    QObject::connect(desktop, &MprisService::playRequested, stations,
                     &StationLists::playSelectedOrFirst);
    // A live stream cannot pause: pausing stops it.
    QObject::connect(desktop, &MprisService::pauseRequested, player, [player] {
        if (player->channelPlays())
            player->actStopExecute();
    });
    QObject::connect(desktop, &MprisService::playPauseRequested, player, [player, stations] {
        if (player->channelPlays())
            player->actStopExecute();
        else
            stations->playSelectedOrFirst();
    });
    QObject::connect(desktop, &MprisService::stopRequested, player, &Playback::actStopExecute);
    QObject::connect(desktop, &MprisService::nextRequested, stations, &StationLists::Button1Click);
    QObject::connect(desktop, &MprisService::previousRequested, stations,
                     &StationLists::Button2Click);
    QObject::connect(desktop, &MprisService::volumeRequested, player, &Playback::setVolumeFraction);
    // A playlist opened while the viewer runs; queued, so the caller has its
    // answer before the import's summary waits for the user.
    PlaylistMenu* const playlistMenu = playlists;
    QObject::connect(
        desktop, &MprisService::openUriRequested, playlistMenu,
        [&window, playlistMenu](const QString& uri) {
            window.CoolTrayIconDblClick();
            const QUrl given(uri);
            playlistMenu->importFrom(given.isLocalFile() ? given.toLocalFile() : uri);
        },
        Qt::QueuedConnection);

    MprisService* const controls = desktop;
    QObject::connect(&player->model(), &PlaybackState::stateChanged, controls,
                     [controls, player] { controls->setPlaying(player->channelPlays()); });
    const auto tellVolume = [controls, player] { controls->setVolume(player->volumeFraction()); };
    QObject::connect(&player->model(), &PlaybackState::volumeChanged, controls, tellVolume);
    NowPlaying* const playing = player->nowPlaying();
    TvGuide* const tvGuide = guide;
    // Without a song named by the stream, the programme the guide says.
    const auto tellPlaying = [controls, playing, stations, tvGuide] {
        const TItem* station = stations->record(playing->stationId());
        controls->setNowPlaying(playing->stationId(), playing->station(), playing->song(),
                                station ? tvGuide->nowTitle(*station) : QString());
    };
    QObject::connect(playing, &NowPlaying::changed, controls, tellPlaying);
    QObject::connect(tvGuide, &TvGuide::programmeChanged, controls, tellPlaying);
    tellVolume();
    desktop->publish(QDBusConnection::sessionBus());
}
