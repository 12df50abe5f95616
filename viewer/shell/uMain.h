#pragma once

#include "IniFile.h"
#include "ViewerServices.h"

#include <QIcon>
#include <QImage>
#include <QList>
#include <QWidget>
#include <functional>
#include <memory>

class Anchor;
class BoundedAnimation;
class ChannelDatabase;
class ChannelFinder;
class DeveloperImports;
class Editing;
class FillPanel;
class PicturePanel;
class Playback;
class PlaylistMenu;
class Recordings;
class SessionKeeper;
class StationDirectory;
class SleepTimer;
class SongHistory;
class TvGuide;
class StationLists;
struct ViewerParts;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QSlider;
class QStackedWidget;
class QSystemTrayIcon;
class QTreeWidget;
class QTreeWidgetItem;
class TAction;
class TCIPYButton;
class TWebBrowser;
class TfmSplash;

// The viewer's main window: it builds the widgets, actions, menus, keys and
// tray icon, shows what the parts report and forwards what the user does to
// them. The parts (ViewerParts.h) own the state; this file's siblings hold
// start-up, shutdown, layout and menus.
class TfrmMain : public QWidget {
    Q_OBJECT
public:
    // Builds the window and runs its creation sequence; an error that ends
    // the sequence goes to the application-wide handler.
    explicit TfrmMain(const ViewerServices& services, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Shutdown: settings files, players, database write-back. Throws on the
    // first failing step; the steps after it do not run.
    void FormDestroy();
    void actExitExecute();
    void CoolTrayIconDblClick();

    // Menus, view toggles, resize and the scanner launch.
    void menuFileClick();
    void menuViewClick();
    void menuStationsClick();
    void menuFavouritesClick();
    void menuUpdateClick();
    void menuBonusesClick();
    void menuHelpClick();
    void actViewStationsExecute();
    void actViewStationsUpdate();
    void actViewStationInformationExecute();
    void actViewStationInformationUpdate();
    void cmdHideStationInfoClick();
    void FormResize();
    void ScanforAvailableChannels1Click();

    // Web pages and outside links.
    void CheckForUpdates1Click();
    void DownloadBonusSoftware1Click();
    void GIFClick();
    void About1Click();
    void NowPlaying1Click();
    void btnOnDemandClick();
    void btnNowPlayingClick();
    void mnuLinksClick();

    // The Stations menu opening: the Record submenu follows the Stop state.
    void StationsMenuPopup();
    // `handler` as a slot, command or key may run it: an exception stops
    // there and its text is shown in a box.
    std::function<void()> guarded(std::function<void()> handler);

    // The parts, made and connected by ViewerParts.
    ChannelDatabase& database() const;
    StationLists& lists() const;
    Playback& playback() const;
    Recordings& recording() const;
    Editing& editing() const;
    DeveloperImports& imports() const;
    PlaylistMenu& playlists() const;
    StationDirectory& directory() const;
    TvGuide& guide() const;
    SongHistory& songHistory() const;
    SleepTimer& sleepTimer() const;

    // Set by the scanner launch: the program starts the scanner once the
    // shutdown has written the database back.
    bool ScannerRequested = false;
    // The version of Orvanta.ini, read at start and written back at exit.
    int IniVersion = 1;

    // Top bar.
    PicturePanel* TopPanel = nullptr;
    TCIPYButton* menuFile = nullptr;
    TCIPYButton* menuView = nullptr;
    TCIPYButton* menuStations = nullptr;
    TCIPYButton* menuFavourites = nullptr;
    TCIPYButton* menuUpdate = nullptr;
    TCIPYButton* menuBonuses = nullptr;
    TCIPYButton* menuHelp = nullptr;

    // Left column.
    QWidget* pnlLeft = nullptr;
    QLineEdit* editFind = nullptr;
    QWidget* Panel10 = nullptr;
    TCIPYButton* btnCategory = nullptr;
    TCIPYButton* btnCountry = nullptr;
    TCIPYButton* btnFavorites = nullptr;
    PicturePanel* Panel9 = nullptr;
    QWidget* Panel1 = nullptr;
    QStackedWidget* Notebook = nullptr;
    QTreeWidget* tvStations = nullptr;
    QTreeWidget* channelsCountry = nullptr;
    QListWidget* lsvFavorites = nullptr;
    PicturePanel* pnlStationInfo = nullptr;
    QLabel* lblName = nullptr;
    QLabel* lblCategory = nullptr;
    QLabel* lblBitrate = nullptr;
    QLabel* lblComment = nullptr;
    QLabel* GIF = nullptr;
    QLabel* lblSong = nullptr;  // the station and its song, while a stream names one
    QLabel* lblGuide = nullptr; // now and next, for a station the TV guide has
    TCIPYButton* btnCloseSmall = nullptr;

    // Player area.
    QWidget* pnlRight = nullptr;
    FillPanel* pnlPlayer = nullptr;
    QWidget* pnlBlack = nullptr;
    TWebBrowser* WebBrowser = nullptr;
    PicturePanel* panelStatus = nullptr;
    QLabel* lblStatus = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* lLoading = nullptr;
    QLabel* lblSleep = nullptr; // the sleep timer's time left
    QWidget* panelOnDemand = nullptr;
    TWebBrowser* OnDemandWB = nullptr;

    // Bottom bar.
    PicturePanel* Panel11 = nullptr;
    TCIPYButton* btnNowPlaying = nullptr;
    TCIPYButton* btnOnDemand = nullptr;
    TCIPYButton* Button5 = nullptr;
    TCIPYButton* Button6 = nullptr;
    QWidget* pnlControls = nullptr;
    TCIPYButton* btnPlay = nullptr;
    TCIPYButton* btnStop = nullptr;
    TCIPYButton* btnRecordShow = nullptr;
    TCIPYButton* btnVolume = nullptr;
    QSlider* trbVolume1 = nullptr;
    TCIPYButton* btnFullScreen = nullptr;
    QWidget* ExternalPanel = nullptr;

    // Actions.
    TAction* actExit = nullptr;
    TAction* actAddStation = nullptr;
    TAction* actEditStation = nullptr;
    TAction* actDeleteStation = nullptr;
    TAction* actPlay = nullptr;
    TAction* actStop = nullptr;
    TAction* actFavorite = nullptr;
    TAction* actViewStations = nullptr;
    TAction* actViewStationInformation = nullptr;
    TAction* actAddCategory = nullptr;
    TAction* actEditCategory = nullptr;
    TAction* actDeleteCategory = nullptr;
    TAction* actDeleteFavorite = nullptr;

    // Popup menus; their items are found by name among their children.
    QMenu* FileMenu = nullptr;
    QMenu* ViewMenu = nullptr;
    QMenu* StationsMenu = nullptr;
    QMenu* FavouritesMenu = nullptr;
    QMenu* UpdateMenu = nullptr;
    QMenu* BonusesMenu = nullptr;
    QMenu* HelpMenu = nullptr;
    QMenu* PopupMenu = nullptr;
    QMenu* FavoritesPopupMenu = nullptr;

    // The five pictures of the list entries.
    QList<QIcon> imglistIcons;
    // The mute button's down picture: 0 sound on, 1 sound off.
    QList<QPixmap> VolumeImageList;
    QSystemTrayIcon* CoolTrayIcon = nullptr;
    TfmSplash* fmSplash = nullptr;

    // The song of the stream in the station panel.
    void showNowPlaying();
    // The sleep timer's time left, in the status strip and the tray's tool
    // tip; empty while it is off.
    void showSleepLeft(const QString& left);
    // View > "Song History...".
    void showSongHistory();
    // Now and next of the station in the panel; empty hides them.
    void showGuide(const QString& nowAndNext);
    // The station panel's picture: a station's logo, or with a null one the
    // panel's own picture.
    void showStationLogo(const QImage& logo);
    // The panel's own picture moves again for a few rounds (what plays
    // changed); then it rests.
    void animateStationPicture();

private:
    // The panel's picture between the guide's lines and the song.
    void placeStationPicture();

signals:
    // The window has closed, also while it was hidden in the tray: the
    // program ends with it.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildLayout();
    void buildTopBar(QWidget* parent);
    void buildLeftColumn(QWidget* parent);
    void buildPlayerArea(QWidget* parent);
    void buildBottomBar(QWidget* parent);
    void buildActions();
    void buildMenus();
    // Stations > "Sleep Timer".
    void buildSleepTimerMenu();
    void connectControls();
    // The keyboard shortcuts and their list in the Help menu.
    void buildShortcuts();
    void buildTrayIcon();
    void FormCreate();
    void FormShow();
    void FormCloseQuery();
    void ShowSplash();
    void HideSplash();
    void loadStationPicture();
    void popupFromButton(QMenu* menu, TCIPYButton* button);
    // The on-demand panel in place of the player area, or back.
    void showOnDemand(bool onDemand);
    // In the user's browser; says so when none could be started.
    void openInBrowser(const QString& address);
    QString iniPath(const QString& fileName) const;

    ViewerServices m_services;
    std::unique_ptr<IniFile> SettingsIni;
    // The page, station, volume and window of the last run, and the resume item.
    SessionKeeper* Session = nullptr;
    BoundedAnimation* m_stationPictureMotion = nullptr; // none without the picture
    ChannelFinder* m_finder = nullptr;                  // handed to the lists, which own the filter
    Anchor* m_notebookAnchor = nullptr;
    std::unique_ptr<ViewerParts> m_parts;
    friend struct ViewerParts; // takes the finder
};
