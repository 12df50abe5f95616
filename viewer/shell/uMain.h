#pragma once

#include "Connection.h"
#include "IniFile.h"
#include "TItem.h"
#include "Table.h"
#include "ViewerServices.h"
#include "WorkingCopy.h"

#include <QDateTime>
#include <QIcon>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <memory>

class Anchor;
class ChannelFinder;
class ChannelImport;
class Clock;
class TRecurseDir;
enum class DirectoryLayout;
class RecorderProcess;
class SessionKeeper;
class TfrmRecordScheduler;
class TfrmRecordSettings;
class QTimer;
class FillPanel;
class MprisService;
class NowPlaying;
class PicturePanel;
class PlaylistMenu;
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
class TRealAudio;
class TWebBrowser;
class TWindowsMediaPlayer;
class TfmSplash;

// The viewer's main window. Its handlers live in the folder of their
// subsystem; this file's siblings hold start-up, shutdown, layout and menus.
class TfrmMain : public QWidget {
    Q_OBJECT
public:
    static constexpr int PlayerNone = -1;
    static constexpr int PlayerWmp = 0;
    static constexpr int PlayerReal = 1;
    static constexpr int PlayerWeb = 2;

    // Builds the window and runs its creation sequence; an error that ends
    // the sequence goes to the application-wide handler.
    explicit TfrmMain(const ViewerServices& services, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Shutdown: settings files, players, database write-back. Throws on the
    // first failing step; the steps after it do not run.
    void FormDestroy();
    void actExitExecute();
    void CoolTrayIconDblClick();

    // Channel lists.
    void LoadStations(bool ShowProgress);
    QTreeWidgetItem* FindCountryNode(int id) const;
    QTreeWidgetItem* FindCategoryNode(int id) const;
    void btnCategoryClick();
    void btnCountryClick();
    void btnFavoritesClick();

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

    // Playback and navigation.
    // The record of the selected station; none for a genre or country row
    // or when nothing is selected.
    TItem* SelectedStation() const;
    void actPlayExecute();
    void actPlayUpdate();
    void actStopExecute();
    void actStopUpdate();
    void tvStationsClick();
    void tvStationsDblClick();
    void WmpPlayStateChange(int NewState);
    void RealPlayStateChange(int NewState);
    void Button1Click(); // next channel
    void Button2Click(); // previous channel
    void Button3Click(); // a channel by chance; no control runs it
    void trbVolume1ChangedValue(int value);
    void btnVolumeClick();
    void btnFullScreenClick();
    // Whether a channel plays (or is on its way); Space stops it then, and
    // plays the selected channel otherwise.
    bool channelPlays() const;
    void playOrStop();
    // The desktop's Play: the selected channel, or with none selected the
    // first channel of the list shown.
    void playSelectedOrFirst();

    // Editing and maintenance.
    void actAddStationExecute();
    void actEditStationExecute();
    void actEditStationUpdate();
    void actDeleteStationExecute();
    void actDeleteStationUpdate();
    void actAddCategoryExecute();
    void actEditCategoryExecute();
    void actEditCategoryUpdate();
    void actDeleteCategoryExecute();
    void actDeleteCategoryUpdate();
    void actFavoriteExecute();
    void actFavoriteUpdate();
    void actDeleteFavoriteExecute();
    void actDeleteFavoriteUpdate();
    void Deleteduplicaterecords1Click();
    void Deletestations1Click();

    // Recording.
    void StationsMenuPopup();
    void RecordNow1Click();
    void StopRecording1Click();
    void btnRecordShowClick();
    void ConfigureSettings1Click();
    void RecordScheduler1Click();
    void ScheduleTimerTimer();
    void RecordTimerTimer();
    // Starts the recorder program with `arguments`; false, after saying why,
    // when it cannot be started.
    bool StartRecorder(const QStringList& arguments);

    // Imports: developer commands that no visible item reaches.
    void Parse1txt1Click();
    void Parse1txt2Click();
    void Parse2htmlClick();
    void Parse2html2Click();
    void Parse3html1Click();
    void Parseadditional1Click();
    void RecurseDirFileFound(const QString& fileName);

    // State shared by the subsystems.
    bool DatabaseChanged = false;
    int IniVersion = 1;
    int PlayerKind = PlayerNone;
    bool PlayRequested = false;
    bool StopRequested = false;
    bool Recording = false;
    bool ScheduledRecording = false;
    QDateTime LastScheduledStart;
    // Set by the scanner launch: the program starts the scanner once the
    // shutdown has written the database back.
    bool ScannerRequested = false;

    // The database.
    const WorkingCopy& workingCopy() const { return m_workingCopy; }
    Connection ADOConnection;
    Table tblCategories;
    Table tblStations;
    std::unique_ptr<IniFile> SettingsIni;

    // The players; each is null when its creation failed.
    std::unique_ptr<TWindowsMediaPlayer> MediaPlayer;
    std::unique_ptr<TRealAudio> RealPlayer;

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
    ChannelFinder* Finder = nullptr; // filters the lists by what editFind holds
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
    QLabel* lblSong = nullptr; // the station and its song, while a stream names one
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

    // Recording: the two windows live for the whole run; the recorder
    // process is kept while it records.
    TfrmRecordSettings* frmRecordSettings = nullptr;
    TfrmRecordScheduler* frmRecordScheduler = nullptr;
    QTimer* ScheduleTimer = nullptr;
    QTimer* RecordTimer = nullptr;
    RecorderProcess* Recorder = nullptr;
    // Imports: the folder search and the files it found, kept for one run.
    std::unique_ptr<TRecurseDir> RecurseDir;
    std::unique_ptr<QStringList> FoundFiles;
    // File > Import Playlist... and Export Playlist..., and dropped playlists.
    PlaylistMenu* Playlists = nullptr;
    // The page, station, volume and window of the last run, and the resume item.
    SessionKeeper* Session = nullptr;
    // The station and song that play now, and the desktop's player controls.
    NowPlaying* Playing = nullptr;
    MprisService* DesktopControls = nullptr;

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

signals:
    // The window has closed, also while it was hidden in the tray: the
    // program ends with it.
    void closed();
    // The slider or the mute button changed the volume.
    void volumeChanged();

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
    void connectControls();
    // The keyboard shortcuts and their list in the Help menu.
    void buildShortcuts();
    void buildTrayIcon();
    // The desktop's media keys and player controls, once the players exist.
    void buildDesktopControls();
    // The song of the stream in the station panel and the status line.
    void showNowPlaying();
    // Selects the first shown station of the list shown; false without one.
    bool selectFirstStation();
    void buildRecording();
    // Back to not recording: status line, button and timers.
    void endRecording();
    // The schedule timer runs exactly while scheduled recordings are enabled.
    void armSchedule();
    // The saved schedule takes effect at start-up.
    void resumeSchedule();
    void recorderEnded(int exitCode, const QString& reason);
    // What the status line names while recording.
    QString recordingName() const;
    // Where times are compared: the system clock unless one was given.
    const Clock& clock() const;
    // The text list `fileName` of the import folder.
    void importChannelList(const QString& fileName);
    // A saved channel-directory page, at `path` from the working folder.
    void importDirectoryPage(const QString& path, DirectoryLayout layout);
    // Starts the folder search, FoundFiles made first where needed.
    void searchPages(const QString& folder, const QString& mask);
    // What an import stored reaches the database file at exit.
    void markImported(const ChannelImport& import);
    void FormCreate();
    void FormShow();
    void FormCloseQuery();
    void ShowSplash();
    void HideSplash();
    void loadStationPicture();
    void openDatabase();
    void createPlayers();
    void popupFromButton(QMenu* menu, const TCIPYButton* button);
    void showListPage(TCIPYButton* pressed, int page);
    // The on-demand panel in place of the player area, or back.
    void showOnDemand(bool onDemand);
    // The tree of the list page shown; none on the Favourites page.
    QTreeWidget* shownTree() const;
    // The selected station entry of that tree; none for a group row, no
    // selection or the Favourites page.
    QTreeWidgetItem* selectedStationNode() const;
    // The country the category commands act on: the selected root of the
    // Country list, while that list is shown; none otherwise.
    QTreeWidgetItem* countryTarget() const;
    // Plays what the Next or Previous command has selected.
    void playSelection();
    QString iniPath(const QString& fileName) const;

    ViewerServices m_services;
    WorkingCopy m_workingCopy;
    Anchor* m_notebookAnchor = nullptr;
    // Every record of the last list fill; entries point into it.
    std::deque<TItem> m_listRecords;
};
