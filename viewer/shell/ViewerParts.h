#pragma once

#include <memory>

class ChannelDatabase;
class Clock;
class DeveloperImports;
class Editing;
class MprisService;
class Playback;
class PlaylistMenu;
class Recordings;
class SleepTimer;
class SongHistory;
class StationDirectory;
class StationLists;
class StationLogos;
class TfrmMain;
class TvGuide;
struct ViewerServices;

// The viewer's parts and how they talk: the one place where they are made
// and connected. The window builds the widgets and actions first, then
// makes its parts, which drive the widgets they are handed.
struct ViewerParts {
    ViewerParts(TfrmMain& window, const ViewerServices& services);
    ~ViewerParts();

    // The desktop's player controls, once the players exist.
    void publishDesktopControls(TfrmMain& window);

    // Destroyed last to first: the players go before the database.
    std::unique_ptr<ChannelDatabase> database;
    std::unique_ptr<StationLists> lists;
    std::unique_ptr<Playback> playback;
    std::unique_ptr<Recordings> recording;
    std::unique_ptr<Editing> editing;
    std::unique_ptr<DeveloperImports> imports;
    StationDirectory* directory = nullptr; // the window's child, as its own window is
    std::unique_ptr<StationLogos> logos;
    TvGuide* guide = nullptr;          // the window's child, as its windows are
    PlaylistMenu* playlists = nullptr; // the window's child, as the drops it takes
    SongHistory* songs = nullptr;      // the window's child, as its window is
    std::unique_ptr<SleepTimer> sleep;
    MprisService* desktop = nullptr;
};

// Where times are compared: the clock given, or the system's.
const Clock& ClockOf(const ViewerServices& services);
