// The actions, the popup menus and the menu buttons that open them, the two
// view toggles, the resize handling and the hand-over to the scanner.
#include "Anchors.h"
#include "DeveloperImports.h"
#include "Dialogs.h"
#include "Editing.h"
#include "MenuPlacement.h"
#include "PicturePanel.h"
#include "Playback.h"
#include "PlaylistMenu.h"
#include "Recordings.h"
#include "SessionKeeper.h"
#include "Settings.h"
#include "Skin.h"
#include "SleepTimer.h"
#include "StationDirectory.h"
#include "TAction.h"
#include "TCIPYButton.h"
#include "TvGuide.h"
#include "uMain.h"

#include <QActionGroup>
#include <QMenu>
#include <QStackedWidget>

namespace {

// The owner becomes the Qt parent, so the menu is freed with it and no caller deletes it. Submenus
// come from QMenu::addMenu instead and have to set their own object names; as children of a menu
// made here they take on its style sheet.
QMenu* makeMenu(const QString& name, QWidget* owner) {
    auto* menu = new QMenu(owner);
    menu->setObjectName(name);
    menu->setStyleSheet(MenuStyleSheet());
    return menu;
}

// An item that runs a handler of the window or of one of its parts; what
// the handler throws, the window reports.
template <typename Part>
QAction* addCommand(TfrmMain& window, QMenu* menu, const QString& name, const QString& caption,
                    Part* part, void (Part::*handler)(), bool visible = true) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    // A hidden item is still created, named and connected, so it can be found by name and shown
    // later without further wiring.
    item->setVisible(visible);
    // The part is the connection's context object: once it is destroyed Qt drops the connection,
    // so the raw pointer held by the lambda is not used after that. The handler is wrapped before
    // Qt gets it, because an exception must not travel through Qt's signal delivery.
    QObject::connect(item, &QAction::triggered, part,
                     window.guarded([part, handler] { (part->*handler)(); }));
    return item;
}

// An item bound to nothing.
QAction* addInert(QMenu* menu, const QString& name, const QString& caption, bool visible) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setVisible(visible);
    return item;
}

QAction* addSeparator(QMenu* menu, const QString& name, bool visible = true) {
    QAction* item = menu->addSeparator();
    item->setObjectName(name);
    item->setVisible(visible);
    return item;
}

} // namespace

// Has to run before buildMenus, which calls addItem on the actions made here. One action can serve
// several menus: actPlay becomes Play1 in the Stations menu and Play2 in the Favourites menu, with
// the same pair of handlers behind both.
void TfrmMain::buildActions() {
    // Each menu item bound to an action carries its own caption, so an
    // action needs only its handlers. They reach the parts once made.
    const auto make = [this](const char* name, std::function<void()> execute,
                             std::function<void()> update = {}) {
        // The update handler is tested before it is moved from and wrapped. Exit, adding a station
        // and adding a category pass none, and for them the action gets an empty std::function, so
        // "no update" stays recognisable as empty.
        return new TAction(QLatin1String(name), guarded(std::move(execute)),
                           update ? guarded(std::move(update)) : std::function<void()>(), this);
    };
    actExit = make("actExit", [this] { actExitExecute(); });
    actAddStation = make("actAddStation", [this] { editing().actAddStationExecute(); });
    actEditStation = make(
        "actEditStation", [this] { editing().actEditStationExecute(); },
        [this] { editing().actEditStationUpdate(); });
    actDeleteStation = make(
        "actDeleteStation", [this] { editing().actDeleteStationExecute(); },
        [this] { editing().actDeleteStationUpdate(); });
    actPlay = make(
        "actPlay", [this] { playback().actPlayExecute(); }, [this] { playback().actPlayUpdate(); });
    actStop = make(
        "actStop", [this] { playback().actStopExecute(); }, [this] { playback().actStopUpdate(); });
    actFavorite = make(
        "actFavorite", [this] { editing().actFavoriteExecute(); },
        [this] { editing().actFavoriteUpdate(); });
    actViewStations = make(
        "actViewStations", [this] { actViewStationsExecute(); },
        [this] { actViewStationsUpdate(); });
    actViewStationInformation = make(
        "actViewStationInformation", [this] { actViewStationInformationExecute(); },
        [this] { actViewStationInformationUpdate(); });
    actAddCategory = make("actAddCategory", [this] { editing().actAddCategoryExecute(); });
    actEditCategory = make(
        "actEditCategory", [this] { editing().actEditCategoryExecute(); },
        [this] { editing().actEditCategoryUpdate(); });
    actDeleteCategory = make(
        "actDeleteCategory", [this] { editing().actDeleteCategoryExecute(); },
        [this] { editing().actDeleteCategoryUpdate(); });
    actDeleteFavorite = make(
        "actDeleteFavorite", [this] { editing().actDeleteFavoriteExecute(); },
        [this] { editing().actDeleteFavoriteUpdate(); });
}

// Needs the actions from buildActions and the seven menu buttons, whose hints are read near the
// end. The parts are also fetched here at once, as in &editing(), and not at the click as in
// buildActions, so each accessor has to return a usable part by now. Items appear in the order
// they are added.
void TfrmMain::buildMenus() {
    constexpr bool hidden = false;

    FileMenu = makeMenu(QStringLiteral("FileMenu"), this);
    addCommand(*this, FileMenu, "Deleteduplicaterecords1", tr("Delete duplicate records"),
               &editing(), &Editing::Deleteduplicaterecords1Click, hidden);
    addCommand(*this, FileMenu, "Parse1txt2", tr("Parse 2.txt"), &imports(),
               &DeveloperImports::Parse1txt2Click, hidden);
    addCommand(*this, FileMenu, "Parse1txt1", tr("Parse 1.txt"), &imports(),
               &DeveloperImports::Parse1txt1Click, hidden);
    addInert(FileMenu, "Parse1html1", tr("&Parse 1.html"), hidden);
    addInert(FileMenu, "Parse2html1", tr("&Parse 2.html"), hidden);
    addInert(FileMenu, "Parse3html1", tr("&Parse 3.html"), hidden);
    addInert(FileMenu, "Parseadditional1", tr("&Parse additional"), hidden);
    addInert(FileMenu, "Deletestations1", tr("&Delete stations"), hidden);
    addCommand(*this, FileMenu, "ImportPlaylist1", tr("Import Playlist..."), &playlists(),
               &PlaylistMenu::importPlaylist);
    addCommand(*this, FileMenu, "ExportPlaylist1", tr("Export Playlist..."), &playlists(),
               &PlaylistMenu::exportPlaylist);
    addCommand(*this, FileMenu, "ScanforAvailableChannels1", tr("&Scan for Available Channels..."),
               this, &TfrmMain::ScanforAvailableChannels1Click);
    addSeparator(FileMenu, "N10");
    actExit->addItem(FileMenu, "Exit1", tr("Exit"));

    ViewMenu = makeMenu(QStringLiteral("ViewMenu"), this);
    actViewStations->addItem(ViewMenu, "StationsFavorites1", tr("Stations/Favorites"));
    actViewStationInformation->addItem(ViewMenu, "StationInformation1", tr("Station Information"),
                                       hidden);
    addCommand(*this, ViewMenu, "TVGuide1", tr("TV Guide..."), &guide(), &TvGuide::showGuide);
    addCommand(*this, ViewMenu, "TVGuideSources1", tr("TV Guide Sources..."), &guide(),
               &TvGuide::showSources);
    addCommand(*this, ViewMenu, "SongHistory1", tr("Song History..."), this,
               &TfrmMain::showSongHistory);
    addSeparator(ViewMenu, "N1", hidden);
    addInert(ViewMenu, "UseSkins1", tr("Use Skins"), hidden);
    addInert(ViewMenu, "Skins1", tr("&Skins"), hidden);
    // The keeper's constructor reads the saved session and appends its own checkable item to the
    // menu it is given, so creating it after the other items puts that item last in the View menu.
    // Nothing is applied to the window until its restore() is called.
    Session = new SessionKeeper(*this, Settings::filePath(), ViewMenu);

    StationsMenu = makeMenu(QStringLiteral("StationsMenu"), this);
    // The signal comes just before each showing, so the Record submenu is brought up to date
    // however the menu is opened.
    connect(StationsMenu, &QMenu::aboutToShow, this, &TfrmMain::StationsMenuPopup);
    actAddStation->addItem(StationsMenu, "Add1", tr("Add New Channel..."));
    addCommand(*this, StationsMenu, "StationDirectory1", tr("Station Directory..."), &directory(),
               &StationDirectory::show);
    addCommand(*this, StationsMenu, "UpdateFromDirectory1", tr("Update from Directory"),
               &directory(), &StationDirectory::updateKept);
    // Shown, so a bad import or a dead channel can be mended or removed.
    actEditStation->addItem(StationsMenu, "Edit1", tr("Edit Station..."));
    actDeleteStation->addItem(StationsMenu, "Delete1", tr("Delete Station"));
    addSeparator(StationsMenu, "N5");
    actPlay->addItem(StationsMenu, "Play1", tr("Play"));
    actStop->addItem(StationsMenu, "Stop1", tr("Stop"));
    addSeparator(StationsMenu, "N7");
    actFavorite->addItem(StationsMenu, "AddToFavorites2", tr("Add To Favorites"));
    addSeparator(StationsMenu, "N8");
    // The submenu and the action that stands for it in the parent menu are two objects, and both
    // get the same name. StationsMenuPopup looks the submenu up by this name and by type, so
    // renaming it here means renaming it there.
    QMenu* Record1 = StationsMenu->addMenu(tr("&Record..."));
    Record1->setObjectName(QStringLiteral("Record1"));
    Record1->menuAction()->setObjectName(QStringLiteral("Record1"));
    addCommand(*this, Record1, "RecordNow1", tr("&Start Recording"), &recording(),
               &Recordings::RecordNow1Click);
    addCommand(*this, Record1, "StopRecording1", tr("&Stop Recording"), &recording(),
               &Recordings::StopRecording1Click);
    addSeparator(Record1, "N9");
    addCommand(*this, Record1, "ConfigureSettings1", tr("&Configure Settings..."), &recording(),
               &Recordings::ConfigureSettings1Click);
    addCommand(*this, Record1, "RecordScheduler1", tr("&Record Scheduler..."), &recording(),
               &Recordings::RecordScheduler1Click);

    // Called at this point because it appends to StationsMenu: the menu must exist already, and
    // the sleep timer's place after Record1 follows from the order of the calls.
    buildSleepTimerMenu();

    FavouritesMenu = makeMenu(QStringLiteral("FavouritesMenu"), this);
    actPlay->addItem(FavouritesMenu, "Play2", tr("Play"));
    actDeleteFavorite->addItem(FavouritesMenu, "DeleteFromFavorites2", tr("Delete From Favorites"));

    UpdateMenu = makeMenu(QStringLiteral("UpdateMenu"), this);
    addCommand(*this, UpdateMenu, "CheckForUpdates2", tr("Product Updates..."), this,
               &TfrmMain::CheckForUpdates1Click);

    HelpMenu = makeMenu(QStringLiteral("HelpMenu"), this);
    addCommand(*this, HelpMenu, "About1", tr("About..."), this, &TfrmMain::About1Click);
    // Two radio items: a click inverts the clicked item's mark, and marking
    // one clears the other.
    auto* onDemandGroup = new QActionGroup(HelpMenu);
    // With this policy the group may have no marked item. NowPlaying1 starts marked; clicking it
    // clears it and leaves both unmarked, where the default Exclusive policy would keep it marked.
    // Clicking OnDemand1 while NowPlaying1 is marked moves the mark over.
    onDemandGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const auto& [name, caption, checked] :
         {std::tuple{"OnDemand1", QT_TR_NOOP("&OnDemand..."), false},
          std::tuple{"NowPlaying1", QT_TR_NOOP("&Now Playing..."), true}}) {
        // QT_TR_NOOP in the table only marks the captions for the translation tools; the lookup
        // itself happens here, through tr, when the menu is built.
        QAction* item = addCommand(*this, HelpMenu, name, tr(caption), this,
                                   &TfrmMain::NowPlaying1Click, hidden);
        item->setCheckable(true);
        // Setting the mark from code emits toggled but not triggered, and the command hangs on
        // triggered, so building the menu does not run NowPlaying1Click.
        item->setChecked(checked);
        onDemandGroup->addAction(item);
    }

    BonusesMenu = makeMenu(QStringLiteral("BonusesMenu"), this);
    addCommand(*this, BonusesMenu, "DownloadBonusSoftware1", tr("Download Bonus Software"), this,
               &TfrmMain::DownloadBonusSoftware1Click);

    // Reuses the action objects of the Stations menu under other item names and, in places, other
    // captions: actAddStation reads "Add New Channel..." there and "Add Station" here. A change to
    // such an action's handlers therefore reaches both menus.
    PopupMenu = makeMenu(QStringLiteral("PopupMenu"), this);
    actAddCategory->addItem(PopupMenu, "mnuCategoryAdd", tr("Add Category"));
    actEditCategory->addItem(PopupMenu, "mnuEditCategoryPopup", tr("Edit Category"));
    actDeleteCategory->addItem(PopupMenu, "mnuDeleteCategoryPopup", tr("Delete Category"));
    addSeparator(PopupMenu, "N4");
    actAddStation->addItem(PopupMenu, "mnuAddStationPopup", tr("Add Station"));
    actEditStation->addItem(PopupMenu, "mnuEditStationPopup", tr("Edit Station..."));
    actDeleteStation->addItem(PopupMenu, "mnuDeleteStationPopup", tr("Delete Station"));
    addSeparator(PopupMenu, "N6");
    actFavorite->addItem(PopupMenu, "AddToFavorites1", tr("Add To Favorites"));

    FavoritesPopupMenu = makeMenu(QStringLiteral("FavoritesPopupMenu"), this);
    actDeleteFavorite->addItem(FavoritesPopupMenu, "DeleteFromFavorites1",
                               tr("Delete From Favorites"));

    // The names readers give the menus: a button's menu is named as the button.
    for (const auto& [menu, button] :
         {std::pair{FileMenu, menuFile}, std::pair{ViewMenu, menuView},
          std::pair{StationsMenu, menuStations}, std::pair{FavouritesMenu, menuFavourites},
          std::pair{UpdateMenu, menuUpdate}, std::pair{BonusesMenu, menuBonuses},
          std::pair{HelpMenu, menuHelp}})
        menu->setAccessibleName(button->hint());
    // These three have no menu button whose hint could name them, so their names are given
    // directly, without the mnemonic mark and dots of a caption such as "&Record...".
    Record1->setAccessibleName(tr("Record"));
    PopupMenu->setAccessibleName(tr("Channels"));
    FavoritesPopupMenu->setAccessibleName(tr("Favourites"));
}

void TfrmMain::buildSleepTimerMenu() {
    QMenu* menu = StationsMenu->addMenu(tr("Sleep &Timer"));
    menu->setObjectName(QStringLiteral("SleepTimer1"));
    menu->menuAction()->setObjectName(QStringLiteral("SleepTimer1"));
    menu->setAccessibleName(tr("Sleep Timer"));
    SleepTimer* timer = &sleepTimer();
    // The number gives both caption and object name: 30 makes "30 minutes" and SleepIn30. Each
    // lambda copies its own value, so the items keep their different times after the loop has
    // ended.
    for (const int minutes : {15, 30, 45, 60, 90}) {
        QAction* item = menu->addAction(tr("%1 minutes").arg(minutes));
        item->setObjectName(QStringLiteral("SleepIn%1").arg(minutes));
        connect(item, &QAction::triggered, timer, [timer, minutes] { timer->setMinutes(minutes); });
    }
    QAction* programmeEnd = menu->addAction(tr("At the end of this programme"));
    programmeEnd->setObjectName(QStringLiteral("SleepAtProgrammeEnd"));
    connect(programmeEnd, &QAction::triggered, timer, &SleepTimer::setToProgrammeEnd);
    addSeparator(menu, "SleepTimerSeparator");
    QAction* recordingToo = menu->addAction(tr("Stop recording too"));
    recordingToo->setObjectName(QStringLiteral("SleepStopsRecording"));
    recordingToo->setCheckable(true);
    // Uses toggled, not triggered, because it hands the new mark over as a bool and also fires
    // when the mark is changed from code. The item starts unmarked, and the timer hears nothing
    // until the first change.
    connect(recordingToo, &QAction::toggled, timer, &SleepTimer::setStopsRecording);
    QAction* off = menu->addAction(tr("Off"));
    off->setObjectName(QStringLiteral("SleepOff"));
    connect(off, &QAction::triggered, timer, &SleepTimer::cancel);
    // The programme's end only where the guide knows it; Off only while set.
    connect(menu, &QMenu::aboutToShow, timer, [timer, programmeEnd, off] {
        // Both answers are asked for anew at each opening, since the timer may have been set,
        // cancelled or run out since the last one.
        programmeEnd->setEnabled(timer->programmeEndKnown());
        off->setEnabled(timer->isSet());
    });
}

void TfrmMain::popupFromButton(QMenu* menu, TCIPYButton* button) {
    // The point is measured from the window's outer frame, title bar included. With the frame at
    // (100, 50) and a button at x 120, the menu opens at (226, 134). The button's x is relative to
    // its parent, so the sum holds only while that parent starts at the window's left edge.
    button->popup(menu, MenuPopupPoint(frameGeometry().topLeft(), button->x()));
    // Opened from the keys (or by a screen reader), not under the pointer:
    // the first item is the current one, so Enter chooses it at once.
    if (button->underMouse())
        return;
    // actions() also returns hidden items, so these have to be skipped along with disabled ones
    // and separators. In the File menu the first eight items are hidden and Import Playlist
    // becomes the current one. If no item qualifies, none is made current.
    for (QAction* item : menu->actions()) {
        if (item->isVisible() && item->isEnabled() && !item->isSeparator()) {
            menu->setActiveAction(item);
            break;
        }
    }
}

// This and the six click handlers after it differ only in their menu and button. The pairs have to
// agree with the table at the end of buildMenus, or a menu would open under one button and be
// announced with the name of another.
void TfrmMain::menuFileClick() {
    popupFromButton(FileMenu, menuFile);
}

void TfrmMain::menuViewClick() {
    popupFromButton(ViewMenu, menuView);
}

void TfrmMain::menuStationsClick() {
    popupFromButton(StationsMenu, menuStations);
}

void TfrmMain::menuFavouritesClick() {
    popupFromButton(FavouritesMenu, menuFavourites);
}

void TfrmMain::menuUpdateClick() {
    popupFromButton(UpdateMenu, menuUpdate);
}

void TfrmMain::menuBonusesClick() {
    popupFromButton(BonusesMenu, menuBonuses);
}

void TfrmMain::menuHelpClick() {
    popupFromButton(HelpMenu, menuHelp);
}

void TfrmMain::actViewStationsExecute() {
    // isVisible is true only while the window itself is shown as well, so this works as a toggle
    // only then. SessionKeeper::restore calls it too.
    pnlLeft->setVisible(!pnlLeft->isVisible());
    // Showing or hiding the panel changes the room left for the players without resizing the
    // window, so they are fitted here explicitly.
    FormResize();
}

void TfrmMain::actViewStationsUpdate() {
    // The mark is taken from the panel itself and not from a flag of its own, so it also follows
    // changes made outside the action.
    actViewStations->setChecked(pnlLeft->isVisible());
}

void TfrmMain::actViewStationInformationExecute() {
    const bool infoShown = !pnlStationInfo->isVisible();
    pnlStationInfo->setVisible(infoShown);
    // A hidden widget still reports its last height, so a panel that has just been hidden must be
    // counted as 0 explicitly.
    const int infoHeight = infoShown ? pnlStationInfo->height() : 0;
    const int notebookHeight =
        pnlLeft->height() - Panel9->height() - Panel10->height() - infoHeight - 2;
    // The list area's new height, once the column has laid itself out again;
    // the book keeps its distance to the bottom from then on.
    const int listAreaHeight =
        pnlLeft->height() - Panel9->height() - Panel10->height() - infoHeight;
    QMargins margins = m_notebookAnchor->margins();
    // The panel heights cancel out and the bottom margin comes to 2 minus the top margin. With a
    // column of 600, panels of 30 and 40 and an information panel of 100, the list area is 430 and
    // the book 428; a top margin of 0 then gives a bottom margin of 2.
    margins.setBottom(listAreaHeight - margins.top() - notebookHeight);
    m_notebookAnchor->setMargins(margins);
}

void TfrmMain::actViewStationInformationUpdate() {
    actViewStationInformation->setChecked(pnlStationInfo->isVisible());
}

// Hides the panel without going through the action; actViewStationInformationUpdate later reads
// the panel's state and clears the mark.
void TfrmMain::cmdHideStationInfoClick() {
    pnlStationInfo->hide();
}

void TfrmMain::FormResize() {
    playback().fitPlayers();
}

void TfrmMain::StationsMenuPopup() {
    // Only the Media player ties recording to the Stop button: the submenu can be opened while
    // there is something to stop. For other players its state is left as it is.
    if (playback().playerKind() != PlayerKind::Media)
        return;
    if (auto* Record1 = StationsMenu->findChild<QMenu*>(QStringLiteral("Record1")))
        Record1->setEnabled(btnStop->isEnabled());
}

void TfrmMain::ScanforAvailableChannels1Click() {
    const bool confirmed = m_services.dialogs.confirm(
        tr("Confirm Scan"),
        tr("Please note that scanning for new channels should be performed regularly. However, "
           "the scan operation might take a few minutes. If you choose to continue scanning "
           "for channels, the program will close and a special program will be executed, that "
           "will check for all the available channels. Are you sure you want to continue with "
           "the scan?"),
        Dialogs::Icon::Question);
    // Declining leaves the window open and the flag untouched.
    if (!confirmed)
        return;
    // Set before close(), which delivers the close event before it returns; anything that runs
    // during closing would otherwise still find the flag unset. The scanner is not started here.
    ScannerRequested = true;
    close();
}
