/*
 * Drives the viewer's menus and the commands behind them: captions, the lighting of the menu
 * buttons, panels, web pages, and the scan that closes the viewer. Most tests write an enciphered
 * database, start a viewer through the fixture, trigger an item, then read what the scripted
 * dialogs and the recording shell took down. The tests of a confirmed scan run the whole program
 * with RunViewer instead, since what matters there happens after the window has closed. They
 * arrange their clicks beforehand, because that call returns only when the viewer ends.
 */
#include "Application.h"
#include "ChannelDatabase.h"
#include "Crypt.h"
#include "CryptKeySetting.h"
#include "DatabaseLock.h"
#include "FillPanel.h"
#include "MenuPlacement.h"
#include "OnceShown.h"
#include "PageLoader.h"
#include "PageText.h"
#include "PicturePanel.h"
#include "Settings.h"
#include "Shell.h"
#include "TAction.h"
#include "TCIPYButton.h"
#include "TestMain.h"
#include "ViewerFixture.h"
#include "ViewerProgram.h"
#include "WebBrowser.h"
#include "WorkingCopy.h"
#include "uabout.h"

#include <QBuffer>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTimer>
#include <QWebEngineView>
#include <QWindow>
#include <functional>
#include <tuple>

namespace {

// One channel is enough for a database the viewer can open. Its address is on the local machine,
// so no test needs an outside server.
const QStringList kChannels{"Radio One;;News;;http://127.0.0.1:9/one.mp3;;France"};

// The captions a user sees in a menu, in order ("-" for a separator).
QStringList shownItems(const QMenu* menu) {
    // Hidden items and hidden separators are left out, so the result is what the menu would draw.
    // Captions keep their "&" marks, and a submenu appears by its title.
    QStringList result;
    for (const QAction* item : menu->actions()) {
        if (item->isVisible())
            result << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    return result;
}

// The pointer moved as the user moves it: the system's pointer goes there and
// the window under it hears of the move.
void MovePointer(QWindow* window, QPoint at) {
    // QCursor works in screen coordinates while the mouse event takes the window's own, so the
    // point is converted for the first and passed as it is to the second.
    QCursor::setPos(window->mapToGlobal(at));
    QCoreApplication::processEvents(); // the window the pointer enters, first
    QTest::mouseMove(window, at);
}

// Looks an item up by object name, not by caption, in the menu and whatever it owns. A missing
// name ends the program, so callers may use the result without a check.
QAction* item(const QMenu* menu, const char* name) {
    auto* found = menu->findChild<QAction*>(QLatin1String(name));
    if (!found)
        qFatal("no menu item %s", name);
    return found;
}

} // namespace

// The tests share no fields. Those that need a viewer build their own with a fresh database, so
// one may drop tables or hide panels without disturbing the next.
class TestViewerMenus : public QObject {
    Q_OBJECT

private slots:
    void menusShowTheirItems() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        TfrmMain& window = viewer.start();
        // The whole list of each menu is compared, so an item added, moved or renamed in the
        // viewer has to be changed here as well. The two submenus have no member in the window and
        // are found by name.
        const std::pair<QMenu*, QStringList> menus[] = {
            {window.FileMenu,
             {"Import Playlist...", "Export Playlist...", "&Scan for Available Channels...", "-",
              "Exit"}},
            {window.ViewMenu,
             {"Stations/Favorites", "TV Guide...", "TV Guide Sources...", "Song History...",
              "Resume Last Channel at Start"}},
            {window.StationsMenu,
             {"Add New Channel...", "Station Directory...", "Update from Directory",
              "Edit Station...", "Delete Station", "-", "Play", "Stop", "-", "Add To Favorites",
              "-", "&Record...", "Sleep &Timer"}},
            {window.StationsMenu->findChild<QMenu*>("Record1"),
             {"&Start Recording", "&Stop Recording", "-", "&Configure Settings...",
              "&Record Scheduler..."}},
            {window.StationsMenu->findChild<QMenu*>("SleepTimer1"),
             {"15 minutes", "30 minutes", "45 minutes", "60 minutes", "90 minutes",
              "At the end of this programme", "-", "Stop recording too", "Off"}},
            {window.FavouritesMenu, {"Play", "Delete From Favorites"}},
            {window.UpdateMenu, {"Product Updates..."}},
            {window.BonusesMenu, {"Download Bonus Software"}},
            {window.HelpMenu, {"Keyboard Shortcuts", "About..."}},
            {window.PopupMenu,
             {"Add Category", "Edit Category", "Delete Category", "-", "Add Station",
              "Edit Station...", "Delete Station", "-", "Add To Favorites"}},
            {window.FavoritesPopupMenu, {"Delete From Favorites"}},
        };
        for (const auto& [menu, expected] : menus)
            QCOMPARE(shownItems(menu), expected);
        // Present but hidden, each with its own caption.
        QCOMPARE(item(window.FileMenu, "Parse1txt2")->text(), "Parse 2.txt");
        QVERIFY(!item(window.FileMenu, "Deleteduplicaterecords1")->isVisible());
        // At the start the player is showing, so "NowPlaying1" carries the mark and "OnDemand1"
        // does not.
        QVERIFY(item(window.HelpMenu, "NowPlaying1")->isChecked());
        QVERIFY(!item(window.HelpMenu, "OnDemand1")->isChecked());
        // Items that keys run show their keys.
        QCOMPARE(item(window.ViewMenu, "TVGuide1")->shortcut().toString(), "Ctrl+G");
        QCOMPARE(item(window.StationsMenu, "StationDirectory1")->shortcut().toString(), "Ctrl+D");
        viewer.stop();
    }

    // A command that fails says why in a box where the user acted, and the
    // failure goes no further: not to the event loop, not to the test.
    void aFailingCommandSaysWhyInABox() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        TfrmMain& window = viewer.start();
        bool reachedTheEventLoop = false;
        // The handler belongs to the one application object. It would hear of an error that
        // escaped the command, which is how the test tells a box shown by the command from one
        // reported further out.
        Application::instance()->setErrorHandler(
            [&reachedTheEventLoop](const QString&) { reachedTheEventLoop = true; });
        // The handler refers to a local variable, so it must be taken off before the function
        // ends. The guard does this even when a check fails and returns early.
        const auto forget = qScopeGuard([] { Application::instance()->setErrorHandler({}); });
        // Dropping the table through the viewer's own connection makes the next command on the
        // stations fail.
        QVERIFY(QSqlQuery(window.database().sql()).exec("drop table stations"));
        const int boxes = viewer.dialogs.boxes.size();
        // The item is hidden from the user, yet trigger() still runs its command.
        item(window.FileMenu, "Deleteduplicaterecords1")->trigger();
        QCOMPARE(viewer.dialogs.boxes.size(), boxes + 1);
        QVERIFY2(viewer.dialogs.boxes.last().text.contains("stations"),
                 qPrintable(viewer.dialogs.boxes.last().text));
        QVERIFY(!reachedTheEventLoop);
        viewer.stop();
    }

    void menuButtonsOpenTheirMenusBelowTheBar() {
        // The menu opens 6 to the right of the button and 84 below the window's corner: 100 + 7 +
        // 6 = 113 and 100 + 84 = 184. For the button at 361 the sum is 467.
        QCOMPARE(MenuPopupPoint({100, 100}, 7), QPoint(113, 184));
        QCOMPARE(MenuPopupPoint({100, 100}, 361), QPoint(467, 184));

        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        TfrmMain& window = viewer.start();
        window.move(20, 30);
        // The corner of the frame, title bar included, is the point the offsets count from, not
        // the corner of the contents.
        const QPoint corner = window.frameGeometry().topLeft();
        const std::pair<TCIPYButton*, QMenu*> buttons[] = {
            {window.menuFile, window.FileMenu},
            {window.menuView, window.ViewMenu},
            {window.menuStations, window.StationsMenu},
            {window.menuFavourites, window.FavouritesMenu},
            {window.menuUpdate, window.UpdateMenu},
            {window.menuBonuses, window.BonusesMenu},
            {window.menuHelp, window.HelpMenu}};
        for (const auto& [button, menu] : buttons) {
            QTest::mouseClick(button, Qt::LeftButton);
            QTRY_VERIFY(menu->isVisible());
            QCOMPARE(menu->pos(), corner + QPoint(button->x() + 6, 84));
            // An open popup would take the next click for itself, so it is closed before the next
            // button is pressed.
            menu->hide();
        }
        viewer.stop();
    }

    // A popup menu holds the pointer while it is open, so its button never
    // hears the pointer leave: it is lit while its menu is open, and after
    // only while the pointer is over it, however the menu closed.
    void menuButtonsAreLitOnlyUnderThePointerOrWhileTheirMenuIsOpen() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        TfrmMain& window = viewer.start();
        // The window must be on screen before pointer moves can reach it.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Events go to the native window, not to a button, so that Qt itself decides which widget
        // the pointer enters or leaves. Sending them straight to the button would skip the
        // behaviour under test.
        QWindow* screen = window.windowHandle();
        // Gives a widget's centre in the window's coordinates, as events sent to the window need
        // them.
        const auto centre = [&](const QWidget* widget) {
            return widget->mapTo(&window, widget->rect().center());
        };
        // Below every menu, in the player area.
        const QPoint away(window.width() - 60, window.height() - 120);
        const std::pair<TCIPYButton*, QMenu*> buttons[] = {
            {window.menuFile, window.FileMenu},
            {window.menuView, window.ViewMenu},
            {window.menuStations, window.StationsMenu},
            {window.menuFavourites, window.FavouritesMenu},
            {window.menuUpdate, window.UpdateMenu},
            {window.menuBonuses, window.BonusesMenu},
            {window.menuHelp, window.HelpMenu}};
        // How the user closes a menu, and whether the pointer is back on
        // its button by then.
        const std::tuple<const char*, bool, std::function<void(QMenu*)>> closings[] = {
            {"a click elsewhere", false,
             [&](QMenu*) { QTest::mouseClick(screen, Qt::LeftButton, {}, away); }},
            {"Escape", false, [](QMenu* menu) { QTest::keyClick(menu, Qt::Key_Escape); }},
            {"Escape over the button", true,
             [](QMenu* menu) { QTest::keyClick(menu, Qt::Key_Escape); }}};
        const auto lit = [](const TCIPYButton* button) {
            return button->shown() == TCIPYButton::Shown::Highlighted;
        };
        // Starts outside the buttons, so that the first move onto one counts as entering it.
        MovePointer(screen, away);
        // Each of the three ways to close is tried on each of the seven buttons, 21 rounds in all.
        // The label names button and way, so a failure can be placed.
        for (const auto& [how, backOnButton, close] : closings) {
            for (const auto& [button, menu] : buttons) {
                const QByteArray what = button->objectName().toLatin1() + ", " + how;
                MovePointer(screen, centre(button));
                QVERIFY2(lit(button), what);
                // The click goes through the window at the button's centre, where the pointer
                // already is.
                QTest::mouseClick(screen, Qt::LeftButton, {}, centre(button));
                QTRY_VERIFY2(menu->isVisible(), what);
                MovePointer(screen, away);
                QVERIFY2(lit(button), what); // its menu is open
                // The pointer returns while the menu still holds it, so the button gets no
                // ordinary enter event and has to find out for itself when the menu closes.
                if (backOnButton)
                    MovePointer(screen, centre(button));
                close(menu);
                QTRY_VERIFY2(!menu->isVisible(), what);
                // Lit if and only if the pointer is back on the button at the moment of closing.
                QVERIFY2(lit(button) == backOnButton, what);
                // Ten pixels below the earlier spot, so that this is a real move even when the
                // pointer was already away.
                MovePointer(screen, away + QPoint(0, 10));
                QVERIFY2(!lit(button), what);
            }
        }
        // One more pass at the end catches a button lit again while another button's menu was in
        // use.
        for (const auto& [button, menu] : buttons)
            QVERIFY2(!lit(button), qPrintable(button->objectName()));
        viewer.stop();
    }

    // An action refreshes its state when its menu opens and again just before it runs. The counter
    // of updates shows which of the two took place.
    void actionUpdatesRunOnPopupAndGuardExecution() {
        bool allowed = true;
        int executed = 0;
        int updates = 0;
        // The update function refers to the action that is still being constructed. That works
        // because it is called later, from popup, trigger or update.
        TAction action(
            "actTest", [&] { ++executed; },
            [&] {
                ++updates;
                action.setEnabled(allowed);
            },
            nullptr);
        QMenu menu;
        QAction* bound = action.addItem(&menu, "Test1", "&Test it");
        QCOMPARE(bound->text(), "&Test it");

        allowed = false;
        // The refresh happens within popup() itself, so the result can be read without running the
        // event loop.
        menu.popup({10, 10});
        QCOMPARE(updates, 1);
        QVERIFY(!bound->isEnabled());
        menu.hide();

        allowed = true;
        menu.popup({10, 10});
        QVERIFY(bound->isEnabled());
        menu.hide();
        // The command runs its update first; disabled by then, it does not run.
        allowed = false;
        // The item is still enabled from the second popup, so the trigger gets through to the
        // action. Its update, the third, then disables it and the command is held back.
        bound->trigger();
        QCOMPARE(updates, 3);
        QCOMPARE(executed, 0);
        QVERIFY(!bound->isEnabled());

        allowed = true;
        // A disabled QAction ignores trigger(), so the item has to be enabled by hand first. That
        // is the fourth update and the trigger makes the fifth, after which the command runs once.
        action.update();
        bound->trigger();
        QCOMPARE(updates, 5);
        QCOMPARE(executed, 1);
    }

    void viewTogglesFollowThePanels() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        TfrmMain& window = viewer.start();
        QAction* toggle = item(window.ViewMenu, "StationsFavorites1");
        // No menu has opened yet, so the check mark is brought up to date by hand.
        window.actViewStations->update();
        QVERIFY(toggle->isChecked());

        toggle->trigger();
        QVERIFY(window.pnlLeft->isHidden());
        // Hiding takes effect at once, but the layout gives the right panel its new width from the
        // event loop; hence the wait.
        QTRY_COMPARE(window.pnlRight->width(), window.width());
        // Opening the menu is what refreshes the mark after the panel was hidden.
        window.ViewMenu->popup({0, 0});
        QVERIFY(!toggle->isChecked());
        window.ViewMenu->hide();
        toggle->trigger();
        QVERIFY(window.pnlLeft->isVisible());

        // The information panel's toggle (no visible item reaches it) gives
        // the lists its room.
        window.actViewStationInformationExecute();
        QVERIFY(window.pnlStationInfo->isHidden());
        // The notebook takes what the left panel has left after the fixed parts and the search
        // field. With the information panel shown the same sum loses another 180, as the second
        // check has it.
        QTRY_COMPARE(window.Notebook->height(),
                     window.pnlLeft->height() - 22 - 27 - window.editFind->height() - 2);
        window.actViewStationInformationExecute();
        QTRY_COMPARE(window.Notebook->height(),
                     window.pnlLeft->height() - 22 - 27 - window.editFind->height() - 180 - 2);
        viewer.stop();
    }

    void scanAnsweredNoChangesNothing() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        TfrmMain& window = viewer.start();
        // The answers are fixed before the command asks, and false stands for "no".
        viewer.dialogs.answers = {false};
        item(window.FileMenu, "ScanforAvailableChannels1")->trigger();
        QCOMPARE(viewer.dialogs.boxes.size(), 1);
        QCOMPARE(viewer.dialogs.boxes[0].title, "Confirm Scan");
        QCOMPARE(viewer.dialogs.boxes[0].icon, Dialogs::Icon::Question);
        QVERIFY(viewer.dialogs.boxes[0].text.endsWith("Are you sure you want to continue with "
                                                      "the scan?"));
        QVERIFY(window.isVisible());
        // This flag would make the viewer start the scanner on closing, so a refusal has to leave
        // it unset.
        QVERIFY(!window.ScannerRequested);
        viewer.stop();
    }

    // The scanner starts once the viewer has written the database back,
    // removed its working copy and let go of the lock.
    void scanStartsTheScannerAfterTheWriteBack() {
        QTemporaryDir program, temp;
        // Folders are passed with their closing slash because file names are simply appended to
        // them.
        const QString programFolder = program.path() + '/';
        const QString tempFolder = temp.path() + '/';
        MakeEncipheredDatabase(programFolder + "Orvanta.dat", kChannels);
        const QByteArray before = ReadWholeFile(programFolder + "Orvanta.dat");

        // Looks at the state of the files at the very moment the scanner would start. Checking
        // after RunViewer returned would not show whether the clean-up came before the start or
        // after it.
        struct CheckingShell : RecordingShell {
            QString programFolder, tempFolder;
            bool writtenBack = false, copyGone = false, lockFree = false;
            bool startProgram(const QString& name, const QStringList& args) override {
                // Built from the same database and temporary folder as the viewer's own, so it
                // names the same working copy and the same lock.
                const WorkingCopy copy(programFolder + "Orvanta.dat", tempFolder);
                DatabaseLock lock(copy);
                // With no waiting time, a lock the viewer still held makes this fail at once.
                lockFree = lock.acquire(std::chrono::milliseconds(0));
                copyGone = !QFile::exists(copy.path());
                // This tells only that the file exists. That the edit reached it is checked at the
                // end, against the bytes read before the run.
                writtenBack = QFile::exists(programFolder + "Orvanta.dat");
                return RecordingShell::startProgram(name, args);
            }
        } shell;
        shell.programFolder = programFolder;
        shell.tempFolder = tempFolder;
        ScriptedDialogs dialogs;
        dialogs.answers = {true};
        PlayerFactory players({"null", "null"});

        // The timer and the steps to take are set up first, since RunViewer keeps control until
        // the window has closed.
        QTimer poll;
        OnceShown<TfrmMain>(poll, [](TfrmMain& window) {
            window.database().stations().Append(); // as an edit does
            window.database().stations().SetField("s_name", "Added");
            window.database().stations().Post();
            // Marks the database as changed, as the write-back on closing depends on it.
            window.database().markChanged();
            window.ScanforAvailableChannels1Click();
        });
        const int result = RunViewer(*Application::instance(),
                                     {dialogs, shell, players, programFolder, tempFolder});
        QCOMPARE(result, 0);
        // One start, by name and without arguments.
        QCOMPARE(shell.startedPrograms, (QList<QStringList>{{"sweeper"}}));
        QVERIFY(shell.writtenBack && shell.copyGone && shell.lockFree);
        QVERIFY(ReadWholeFile(programFolder + "Orvanta.dat") != before);
    }

    void scanWithoutAScannerStillCloses() {
        QTemporaryDir program, temp;
        MakeEncipheredDatabase(program.filePath("Orvanta.dat"), kChannels);
        ScriptedDialogs dialogs;
        dialogs.answers = {true};
        // The real shell is used here, to have the start fail as it would for a user without the
        // scanner.
        DesktopShell shell; // finds no scanner beside the test program
        PlayerFactory players({"null", "null"});
        QTimer poll;
        OnceShown<TfrmMain>(poll,
                            [](TfrmMain& window) { window.ScanforAvailableChannels1Click(); });
        QCOMPARE(RunViewer(*Application::instance(),
                           {dialogs, shell, players, program.path() + '/', temp.path() + '/'}),
                 0);
        // The missing scanner must not keep the viewer from tidying up: its working copy is
        // removed as usual.
        QVERIFY(
            !QFile::exists(WorkingCopy(program.filePath("Orvanta.dat"), temp.path() + '/').path()));
    }

    // The scan would decipher the old file over the unsaved changes.
    void aFailedWriteBackDoesNotStartTheScanner() {
        QTemporaryDir program, temp;
        MakeEncipheredDatabase(program.filePath("Orvanta.dat"), kChannels);
        ScriptedDialogs dialogs;
        dialogs.answers = {true};
        RecordingShell shell;
        PlayerFactory players({"null", "null"});
        QTimer poll;
        OnceShown<TfrmMain>(poll, [](TfrmMain& window) {
            // Without a change there would be nothing to write back, and so no failure to provoke.
            window.database().markChanged();
            // The working copy cannot be read back: the write-back fails.
            QFile::remove(window.database().workingCopy().path());
            window.ScanforAvailableChannels1Click();
        });
        // The viewer still closes normally; the failure shows in the dialog, not in the exit code.
        QCOMPARE(RunViewer(*Application::instance(),
                           {dialogs, shell, players, program.path() + '/', temp.path() + '/'}),
                 0);
        QVERIFY(shell.startedPrograms.isEmpty());
        // The reason comes last, after the question that was answered with yes, so only the last
        // text is compared.
        QVERIFY(dialogs.texts().last().startsWith("The channel scan was not started"));
    }

    // Addresses of the page's own or local kinds give 14, ordinary web addresses 2. The scheme is
    // matched without regard to case and at the start only: "about:" further on in a web address
    // still gives 2.
    void navigationFlags_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("flags");
        QTest::newRow("blank") << "about:blank" << 14;
        QTest::newRow("file in capitals") << "FILE:///tmp/x.htm" << 14;
        QTest::newRow("script") << "JavaScript:void(0)" << 14;
        QTest::newRow("resource") << "res://x.dll/page" << 14;
        QTest::newRow("mail") << "mailto:someone@example.org" << 14;
        QTest::newRow("web") << "http://127.0.0.1:9/page.htm" << 2;
        QTest::newRow("scheme later") << "http://127.0.0.1:9/about:x" << 2;
    }
    void navigationFlags() {
        QFETCH(QString, address);
        QFETCH(int, flags);
        QCOMPARE(PageLoader::NavigateFlags(address), flags);
    }

    void loadFromStringShowsTheTextAsThePage() {
        // A new browser has not loaded a page yet, which is the state the first half of the test
        // needs.
        TWebBrowser browser(nullptr);
        browser.show();
        PageLoader loader(browser);
        QBuffer empty;
        // Opened and readable, so that the missing document is the only reason left for the
        // refusal.
        empty.open(QIODevice::ReadOnly);
        try {
            loader.LoadDocumentFromStream(empty);
            QFAIL("a browser without a document cannot take one");
        } catch (const std::exception& error) {
            QCOMPARE(QString(error.what()), "The browser has no document to load the page into.");
        }

        // The blank page first; the text follows once it is complete, from
        // the event loop.
        loader.LoadFromString("<html><body><p>Channel page &amp; more</p></body></html>",
                              [](const QString& why) { QFAIL(qPrintable(why)); });
        // Read right after the call, when only the blank page has been asked for.
        QCOMPARE(browser.lastNavigateFlags(), PageLoader::NavigateFlags("about:blank"));
        // The flags turn to 0 when the text itself is loaded, which shows that the second step has
        // taken place.
        QTRY_COMPARE_WITH_TIMEOUT(browser.lastNavigateFlags(), 0, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(browser.ReadyState(), 4, 20000);
        // "&amp;" comes back as "&", so the text was read as HTML and not shown as it stood.
        QCOMPARE(PageText(browser), "Channel page & more");
    }

    void outsidePagesOpenInTheUsersBrowser() {
        {
            // QSettings writes its file at the latest when it is destroyed, so the block ends
            // before the viewer starts and reads the addresses.
            QSettings settings(Settings::filePath(), QSettings::IniFormat);
            settings.setValue("Web/UpdatesPageUrl", "http://127.0.0.1:9/updates123");
            settings.setValue("Web/BonusSoftwareUrl", "http://127.0.0.1:9/bonus/");
            settings.setValue("Web/PictureClickUrl", "http://127.0.0.1:9/realplayer/");
        }
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        TfrmMain& window = viewer.start();
        item(window.UpdateMenu, "CheckForUpdates2")->trigger();
        item(window.BonusesMenu, "DownloadBonusSoftware1")->trigger();
        QTest::mouseClick(window.GIF, Qt::LeftButton);
        // The addresses come in the order of the clicks: updates, bonus software, then the
        // picture.
        QCOMPARE(viewer.shell.openedUrls,
                 (QStringList{"http://127.0.0.1:9/updates123", "http://127.0.0.1:9/bonus/",
                              "http://127.0.0.1:9/realplayer/"}));
        QVERIFY(window.isVisible());
        QVERIFY(viewer.dialogs.boxes.isEmpty());

        // Without a browser the user hears why nothing opened.
        viewer.shell.browserMissing = "no web browser could be started";
        // The two failures are the only boxes of this test, as none was open before. The shell's
        // reason is put after the colon and closed with a full stop.
        item(window.UpdateMenu, "CheckForUpdates2")->trigger();
        item(window.BonusesMenu, "DownloadBonusSoftware1")->trigger();
        QCOMPARE(viewer.dialogs.texts(),
                 (QStringList{"The page \"http://127.0.0.1:9/updates123\" could not be opened: no "
                              "web browser could be started.",
                              "The page \"http://127.0.0.1:9/bonus/\" could not be opened: no web "
                              "browser could be started."}));
        viewer.stop();
        // The file is shared by the tests of this program, so it is removed to give later ones the
        // default addresses again.
        QFile::remove(Settings::filePath());
    }

    void aboutClosesOnAClick() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        TfrmMain& window = viewer.start();
        bool frameless = false;
        QSize size;
        // Set before the item is triggered, because the modal window keeps that call from
        // returning. The timer fires in the window's own event loop and closes it from there.
        QTimer::singleShot(0, [&] {
            // The window is reachable only as the active modal one, since the command that opens
            // it keeps no member for it.
            auto* about = qobject_cast<TAboutForm*>(QApplication::activeModalWidget());
            QVERIFY(about);
            frameless = about->windowFlags().testFlag(Qt::FramelessWindowHint);
            size = about->size();
            QTest::mouseClick(about->Image1, Qt::LeftButton, {}, {150, 150});
        });
        item(window.HelpMenu, "About1")->trigger(); // returns once the window closed
        QVERIFY(frameless);
        QCOMPARE(size, QSize(299, 300));
        // The window is destroyed after use and not merely hidden, so opening it again and again
        // leaves nothing behind.
        QVERIFY(!window.findChild<TAboutForm*>());
        viewer.stop();
    }

    void onDemandPanelAndPlayerExcludeEachOther() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        TfrmMain& window = viewer.start();
        QVERIFY(window.panelOnDemand->isHidden());

        // Showing one side hides the other, along with the status panel, and moves the check mark
        // in the menu.
        item(window.HelpMenu, "OnDemand1")->trigger();
        QVERIFY(window.panelOnDemand->isVisible());
        QVERIFY(window.pnlPlayer->isHidden() && window.panelStatus->isHidden());
        QVERIFY(!item(window.HelpMenu, "NowPlaying1")->isChecked());
        QTRY_COMPARE_WITH_TIMEOUT(window.OnDemandWB->ReadyState(), 4, 20000);
        // The page is the welcome.htm beside the program, given as a file address.
        QCOMPARE(window.OnDemandWB->currentAddress(),
                 QUrl::fromLocalFile(viewer.programFolder() + "welcome.htm").toString());

        item(window.HelpMenu, "NowPlaying1")->trigger();
        QVERIFY(window.panelOnDemand->isHidden());
        QVERIFY(window.pnlPlayer->isVisible() && window.panelStatus->isVisible());

        // The buttons take the same way as the menu items, and must stay down to match the panel
        // on show.
        window.btnOnDemandClick();
        QVERIFY(window.panelOnDemand->isVisible() && window.btnOnDemand->staysDown());
        window.btnNowPlayingClick();
        QVERIFY(window.panelOnDemand->isHidden() && window.btnNowPlaying->staysDown());
        QVERIFY(window.pnlControls->isVisible());
        viewer.stop();
    }

    void linksPageComesFromTheProgramFolder() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        // Written before the viewer starts, so that the page is there when the links command looks
        // for it.
        WriteWholeFile(viewer.programFolder() + "links.htm", "<html><body>Links</body></html>");
        TfrmMain& window = viewer.start();
        window.mnuLinksClick();
        QTRY_COMPARE_WITH_TIMEOUT(
            window.WebBrowser->currentAddress(),
            QUrl::fromLocalFile(viewer.programFolder() + "links.htm").toString(), 20000);
        // The address can change before the page is readable, so the text gets a wait of its own.
        QTRY_COMPARE_WITH_TIMEOUT(PageText(*window.WebBrowser), "Links", 20000);
        viewer.stop();
    }
};

// As the test class stands in a .cpp file, the moc output is included after it.
ORVANTA_TEST_MAIN(TestViewerMenus)
#include "test_viewer_menus.moc"
