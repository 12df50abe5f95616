/*
 * Drives the viewer's main window with keys, keyboard focus and accessibility actions, and checks
 * what the window, the player, the database and the dialogs then show. One stream server is
 * started before the first test and shared by them all; channels() puts its addresses into the
 * station records. Each test writes those records to the database file first, then lets its own
 * ViewerFixture start the window, and stops the fixture at the end. press() sends a key to the
 * widget that has the focus, so focus() has to come before it, while pressAsReader() needs no
 * focus. Boxes and modal dialogs are answered and recorded by viewer.dialogs, where the tests read
 * their titles and texts.
 */
#include "PlayerChoice.h"
#include "StreamServer.h"
#include "TCIPYButton.h"
#include "TestMain.h"
#include "ViewerFixture.h"
#include "uEditStation.h"
#include "uRecordSettings.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTextDocument>
#include <QToolTip>
#include <QTreeWidget>

using testsupport::StreamServer;

namespace {

// Milliseconds, so 20 seconds at most for a stream to start or stop. The waiting macros return as
// soon as their condition holds; a long limit costs time just when a test fails.
constexpr int kWait = 20000;

// The picture buttons that stay down: the list pages, record, mute and the
// two hidden page buttons of the bottom bar.
const QStringList kToggles{"btnCategory", "btnCountry",    "btnFavorites", "btnRecordShow",
                           "btnVolume",   "btnNowPlaying", "btnOnDemand"};

// The visible picture buttons in the order Tab reaches them.
const QStringList kTabOrder{
    "menuFile", "menuView",    "menuStations",  "menuFavourites", "menuUpdate",   "menuBonuses",
    "menuHelp", "btnCategory", "btnCountry",    "btnFavorites",   "Button5",      "Button6",
    "btnPlay",  "btnStop",     "btnRecordShow", "btnVolume",      "btnFullScreen"};

// Has to stay wider than the station column: the "cut off" rows of the tool tip test expect a tip
// for it. It is also the third record of channels().
const QString kLongName =
    QStringLiteral("The Very Long Name Of A Station That Never Fits In The Column");

// Begins with a tag so that Qt would take it for rich text, and goes on long enough to be cut off,
// since a name that fits gets no tip. It must not contain ";;", which separates the fields of a
// record.
const QString kDeviceMarkupName =
    QStringLiteral("<img src=\"/dev/zero\">Zero FM, a name long enough to be cut in the list");
// The picture need not exist for the test: a rendered tag would turn into an object character in
// the plain text, so the comparison with the name fails either way.
const QString kPictureMarkupName = QStringLiteral(
    "<img src=\"file:///usr/share/pixmaps/debian-logo.png\">Picture FM, also far too long to fit");

// The text a tool tip shows: Qt renders a tool tip that looks like markup.
QString shownText(const QString& tip) {
    // Qt also counts text with "&lt;" before any line break as markup, so a tip that escapes its
    // tags takes the path below, and a plain one such as kLongName comes back unchanged.
    if (!Qt::mightBeRichText(tip))
        return tip;
    // Parsing the tip as HTML undoes the escaping: "&lt;img" reads "<img" again and equals the
    // station's name, whereas a real img tag would vanish from the text.
    QTextDocument shown;
    shown.setHtml(tip);
    return shown.toPlainText();
}

// Never returns null: a missing interface ends the whole run through qFatal, so callers use the
// result without a check. Qt owns the interface, and callers must not delete it.
QAccessibleInterface* readerView(QObject* object) {
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(object);
    if (!view)
        qFatal("no accessible interface");
    return view;
}

// What a screen reader does with a button: its default (first) action.
void pressAsReader(QWidget* button) {
    // Works on what the button offers at this moment. An empty list ends the run, because a press
    // that silently did nothing would make the later checks hard to understand.
    QAccessibleActionInterface* actions = readerView(button)->actionInterface();
    if (!actions || actions->actionNames().isEmpty())
        qFatal("no action");
    // The first action is "toggle" for the buttons in kToggles and "press" for the other picture
    // buttons, which pictureButtonsShowToReadersAsButtons checks.
    actions->doAction(actions->actionNames().first());
}

// The child of `parent` a reader finds by its name among those shown.
QAccessibleInterface* shownChild(QAccessibleInterface* parent, const QString& name) {
    // Looks at direct children and not deeper, so a submenu's items are found by passing the
    // submenu itself. Names must match in full, dots included: "Record..." is not "Record". The
    // first match wins.
    for (int index = 0; index < parent->childCount(); ++index) {
        QAccessibleInterface* child = parent->child(index);
        if (child && !child->state().invisible && child->text(QAccessible::Name) == name)
            return child;
    }
    return nullptr;
}

// The child of the application a reader finds for `object`, if any.
QAccessibleInterface* applicationChild(QObject* object) {
    // The application's children are its top-level windows and the menus being shown. They are
    // compared by object and not by name, and `object` is not dereferenced, so the same call can
    // show that a menu has left the tree.
    QAccessibleInterface* application = readerView(qApp);
    for (int index = 0; index < application->childCount(); ++index) {
        if (application->child(index)->object() == object)
            return application->child(index);
    }
    return nullptr;
}

// Searches the first column at every depth, so it finds group rows such as "Music" as well as
// stations. With several matches the first is returned, and with none a null pointer, which the
// delete test uses to see that a station is gone.
QTreeWidgetItem* node(QTreeWidget* tree, const QString& name) {
    return tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive).value(0);
}

// The window in front with the keyboard focus on `widget`, as after a click.
void focus(TfrmMain& window, QWidget* widget) {
    // Also after the picture's own full-screen window has gone, which the
    // headless platform does not hand back.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    widget->setFocus(Qt::OtherFocusReason);
    // Waits until the focus has really arrived, because press() asks the application for the focus
    // widget and would otherwise send its key elsewhere.
    QTRY_COMPARE(QApplication::focusWidget(), widget);
}

// Sends the key to the focused widget and not to a fixed one, as a real keyboard does, so that
// shortcuts of the window and keys of the widget compete as they do in use.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

} // namespace

// Qt Test runs the private slots in the order they are declared: initTestCase once at the start,
// then each test, once per row where a slot of the same name ending in _data supplies rows. A
// helper such as channels() must therefore stay out of that section, or it would count as a test.
class TestViewerKeyboard : public QObject {
    Q_OBJECT

    StreamServer m_server{QStringLiteral(ORVANTA_TEST_MEDIA_DIR)};

    // Each record is name, category, address and country, joined by ";;". The order matters to
    // keysPlayStopMoveAndSetTheVolume, which expects kLongName to follow "Live" in the list. The
    // server has to be running first, as its addresses go into the text.
    QStringList channels() const {
        return {"Good;;Music;;" + m_server.goodMp3Url() + ";;Norway",
                "Live;;Music;;" + m_server.liveUrl() + ";;Norway",
                kLongName + ";;Music;;" + m_server.goodMp3Url() + ";;Sweden"};
    }

private slots:
    void initTestCase() {
        // When this check fails, Qt Test skips all the tests, so none of them runs against a
        // server that is not there.
        QVERIFY(m_server.start());
        QAccessible::setActive(true); // as when a screen reader listens
    }

    void pictureButtonsShowToReadersAsButtons() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), channels());
        TfrmMain& window = viewer.start();
        const QList<TCIPYButton*> buttons = window.findChildren<TCIPYButton*>();
        // The 20 are the 17 buttons of kTabOrder and three that Tab does not reach, among them the
        // two hidden page buttons. A new picture button changes this number and perhaps kToggles
        // and kTabOrder too.
        QCOMPARE(buttons.size(), 20);
        for (TCIPYButton* button : buttons) {
            const QString name = button->objectName();
            QAccessibleInterface* view = readerView(button);
            QCOMPARE(view->role(), QAccessible::Button);
            QCOMPARE(view->text(QAccessible::Name), button->hint());
            const bool toggle = kToggles.contains(name);
            QVERIFY2(view->state().checkable == toggle, qPrintable(name));
            // Compared with staysDown() and not with a fixed value, so it holds for whichever
            // buttons happen to be down after the start. The name is the message because one loop
            // covers all the buttons.
            QVERIFY2(view->state().checked == button->staysDown(), qPrintable(name));
            const QStringList actions = view->actionInterface()->actionNames();
            // The order counts, since a reader's default action is the first one. value(0) gives
            // an empty string for an empty list, which fails the comparison instead of crashing.
            QCOMPARE(actions.value(0), toggle ? QAccessibleActionInterface::toggleAction()
                                              : QAccessibleActionInterface::pressAction());
        }
        // The window opens on the category page, and of the page buttons the one of the page shown
        // is down.
        QVERIFY(readerView(window.btnCategory)->state().checked);
        QVERIFY(!readerView(window.btnCountry)->state().checked);
        QCOMPARE(readerView(window.menuFile)->text(QAccessible::Name), "File");
        // A button with two shortcuts gives them as one text joined by ", " here, and as separate
        // entries in the key bindings below.
        QCOMPARE(readerView(window.menuFile)->text(QAccessible::Accelerator), "Alt+F, F10");
        QCOMPARE(readerView(window.menuFile)
                     ->actionInterface()
                     ->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 (QStringList{"Alt+F", "F10"}));
        window.btnPlay->setEnabled(false); // a disabled button offers nothing to press
        QVERIFY(!readerView(window.btnPlay)
                     ->actionInterface()
                     ->actionNames()
                     .contains(QAccessibleActionInterface::pressAction()));
        viewer.stop();
    }

    void readerActionsDoWhatAClickDoes() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), channels());
        TfrmMain& window = viewer.start();

        pressAsReader(window.menuFile);
        // The checks after a reader's action wait, because the click may come after doAction() has
        // returned.
        QTRY_VERIFY(window.FileMenu->isVisible());
        // An open popup would take the input meant for the buttons that follow.
        window.FileMenu->hide();

        pressAsReader(window.btnCountry);
        QTRY_COMPARE(window.Notebook->currentIndex(), 1);
        QVERIFY(window.btnCountry->staysDown());
        QVERIFY(!window.btnCategory->staysDown());
        QVERIFY(readerView(window.btnCountry)->state().checked);
        // Created after the first press, so it counts the second one alone. Without it the test
        // could not tell a button that stayed down from a press that never arrived.
        QSignalSpy clicks(window.btnCountry, &QAbstractButton::clicked);
        pressAsReader(window.btnCountry); // pressed again, a page button stays down
        QTRY_COMPARE(clicks.size(), 1);
        QVERIFY(window.btnCountry->staysDown());

        // The country page is in front now, so the channel to play is chosen in that page's list
        // and not in tvStations.
        window.channelsCountry->setCurrentItem(node(window.channelsCountry, "Live"));
        pressAsReader(window.btnPlay);
        QTRY_COMPARE_WITH_TIMEOUT(window.playback().model().state(), MpvPlayer::State::Playing,
                                  kWait);
        QCOMPARE(window.lblStatus->text(), "Live");
        pressAsReader(window.btnStop);
        QTRY_COMPARE(window.lblStatus->text(), "No channel currently playing");

        pressAsReader(window.btnRecordShow); // as a click: nothing plays, so it says so
        QTRY_COMPARE(viewer.dialogs.texts(),
                     QStringList{"You cannot record a show until you open a channel and view it!"});
        // Record is a toggle, so the refused press must also leave it up; otherwise the button
        // would claim a recording that never began.
        QVERIFY(!window.btnRecordShow->staysDown());
        viewer.stop();
    }

    void keysPlayStopMoveAndSetTheVolume() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), channels());
        TfrmMain& window = viewer.start();
        // A live stream: it plays until it is stopped.
        window.tvStations->setCurrentItem(node(window.tvStations, "Live"));
        focus(window, window.tvStations);

        press(Qt::Key_Return);
        QCOMPARE(window.lblName->text(), "Live");
        QTRY_COMPARE_WITH_TIMEOUT(window.playback().model().state(), MpvPlayer::State::Playing,
                                  kWait);
        // Space works both ways: here it stops the channel that plays, and a few lines on the same
        // key starts it again.
        press(Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(!window.playback().channelPlays(), kWait);
        QCOMPARE(window.lblStatus->text(), "No channel currently playing");
        press(Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(window.lblStatus->text(), "Live", kWait);

        press(Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(window.tvStations->currentItem()->text(0), kLongName);
        QTRY_COMPARE_WITH_TIMEOUT(window.lblStatus->text(), kLongName, kWait);
        // Back through the group row of the channel (each has its own here).
        press(Qt::Key_Left, Qt::ControlModifier);
        // One child marks the group row, since a station has none. The first Ctrl+Left stops at
        // that row and the second reaches "Live", so two presses undo one Ctrl+Right.
        QCOMPARE(window.tvStations->currentItem()->childCount(), 1);
        press(Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(window.tvStations->currentItem()->text(0), "Live");
        QTRY_COMPARE_WITH_TIMEOUT(window.lblStatus->text(), "Live", kWait);

        // One key press moves the slider by 5: 10 goes up to 15, then four presses down give 10,
        // 5, 0 and again 0, the last one showing the lower bound.
        QCOMPARE(window.trbVolume1->value(), 10);
        press(Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(window.trbVolume1->value(), 15);
        QCOMPARE(window.playback().view(PlayerKind::Media)->player().volume(), 15.0);
        for (int step = 0; step < 4; ++step)
            press(Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(window.trbVolume1->value(), 0); // and no lower
        // Reaching zero by keys counts as muted, so the mute button goes down without being
        // pressed.
        QVERIFY(window.btnVolume->staysDown());
        QCOMPARE(window.playback().view(PlayerKind::Media)->player().volume(), 0.0);
        press(Qt::Key_M);
        QVERIFY(!window.btnVolume->staysDown());
        // Turning the sound on from a slider at 0 cannot go back to 0, which would still be
        // silent, so it goes to 80.
        QCOMPARE(window.trbVolume1->value(), 80);
        press(Qt::Key_M);
        QVERIFY(window.btnVolume->staysDown());
        QCOMPARE(window.playback().view(PlayerKind::Media)->player().volume(), 0.0);

        // Full screen from the window and from the list; its own keys lead back.
        for (int key : {Qt::Key_F11, Qt::Key_F}) {
            // Needed in each round: the full-screen window took the activation, and the second key
            // must again start from the list.
            focus(window, window.tvStations);
            press(key);
            QVERIFY(window.playback().view(PlayerKind::Media)->isFullScreenShown());
            // The view must be the active window before its own key handling is tried. The key
            // then goes to the view directly and not through press().
            QVERIFY(QTest::qWaitForWindowActive(window.playback().view(PlayerKind::Media)));
            QTest::keyClick(window.playback().view(PlayerKind::Media), Qt::Key(key));
            QVERIFY(!window.playback().view(PlayerKind::Media)->isFullScreenShown());
        }
        QCOMPARE(viewer.dialogs.boxes.size(), 0);
        viewer.stop();
    }

    // Delete in the list asks first, stops the channel when it is the one
    // playing, and takes it off the list and out of the database.
    void deleteRemovesThePlayingChannel() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), channels());
        TfrmMain& window = viewer.start();
        window.tvStations->setCurrentItem(node(window.tvStations, "Live"));
        focus(window, window.tvStations);
        press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(window.playback().model().state(), MpvPlayer::State::Playing,
                                  kWait);

        // One answer is used per question, in order: the first Delete gets No, the second gets
        // Yes.
        viewer.dialogs.answers = {false, true};
        press(Qt::Key_Delete); // No: nothing changes
        QVERIFY(window.playback().channelPlays());
        QVERIFY(node(window.tvStations, "Live"));
        press(Qt::Key_Delete);
        // texts() keeps every box since the start, so the question appears twice, once for each
        // press of Delete.
        QCOMPARE(viewer.dialogs.texts(),
                 QStringList(2, "Are you sure you want to delete this station?"));
        QTRY_VERIFY_WITH_TIMEOUT(!window.playback().channelPlays(), kWait);
        QVERIFY(!node(window.tvStations, "Live"));
        // The station was deleted from the tree shown, so one row of that name has to remain in
        // the table.
        QCOMPARE(QueryRows(window, "select count(*) from stations where s_name = 'Live'"),
                 QStringList{"1"}); // still under its country
        QVERIFY(window.database().changed());
        // Waiting for the status line first gives a late error box the time to appear before the
        // boxes are counted below.
        QTRY_COMPARE_WITH_TIMEOUT(window.lblStatus->text(), "No channel currently playing", kWait);
        QCOMPARE(viewer.dialogs.boxes.size(), 2); // and no word of a channel that failed
        viewer.stop();
    }

    void enterOnAGroupOpensIt() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), channels());
        TfrmMain& window = viewer.start();
        QTreeWidgetItem* music = node(window.tvStations, "Music");
        window.tvStations->setCurrentItem(music);
        focus(window, window.tvStations);
        // Read before the key, so the test asks for a change of state and does not depend on
        // whether groups start open or closed.
        const bool wasOpen = music->isExpanded();
        press(Qt::Key_Enter);
        QCOMPARE(music->isExpanded(), !wasOpen);
        // Enter on a station plays it, as the other tests show; on a group it must not start a
        // player.
        QCOMPARE(window.playback().playerKind(), PlayerKind::None);
        viewer.stop();
    }

    // Letters and Space typed into a text field of the window, such as a
    // search field, are text there; a focused button takes Space itself.
    void typedKeysStayInTheFieldOrButtonThatHasThem() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), channels());
        TfrmMain& window = viewer.start();
        // A station is selected on purpose: if Space escaped from the field, there would be
        // something to play, and the check for no player would catch it.
        window.tvStations->setCurrentItem(node(window.tvStations, "Good"));
        // The panel is the parent, so the field is deleted with the window.
        auto* field = new QLineEdit(window.pnlLeft);
        field->show();
        focus(window, field);
        // Three keys that act on the window when the list has the focus: mute, play or stop, and
        // full screen. Sent without Shift, they give the text "m f".
        for (int key : {Qt::Key_M, Qt::Key_Space, Qt::Key_F})
            press(key);
        QCOMPARE(field->text(), "m f");
        press(Qt::Key_R, Qt::ControlModifier); // no text: the window's
        QCOMPARE(viewer.dialogs.texts(),
                 QStringList{"You cannot record a show until you open a channel and view it!"});
        QCOMPARE(window.playback().playerKind(), PlayerKind::None);
        QVERIFY(!window.btnVolume->staysDown());

        focus(window, window.btnCountry);
        // On a button Space must press that button, here turning to page 1, and not play the
        // selected station; the check of the player kind at the end covers both buttons.
        press(Qt::Key_Space);
        QCOMPARE(window.Notebook->currentIndex(), 1);
        focus(window, window.btnFavorites);
        press(Qt::Key_Return);
        QCOMPARE(window.Notebook->currentIndex(), 2);
        QCOMPARE(window.playback().playerKind(), PlayerKind::None);
        viewer.stop();
    }

    void altLettersAndF10OpenTheMenus() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), channels());
        TfrmMain& window = viewer.start();
        // File opens by two keys and so is listed twice. Favourites goes by A, as F belongs to
        // File.
        const std::tuple<int, Qt::KeyboardModifiers, QMenu*> keys[] = {
            {Qt::Key_F, Qt::AltModifier, window.FileMenu},
            {Qt::Key_V, Qt::AltModifier, window.ViewMenu},
            {Qt::Key_S, Qt::AltModifier, window.StationsMenu},
            {Qt::Key_A, Qt::AltModifier, window.FavouritesMenu},
            {Qt::Key_U, Qt::AltModifier, window.UpdateMenu},
            {Qt::Key_B, Qt::AltModifier, window.BonusesMenu},
            {Qt::Key_H, Qt::AltModifier, window.HelpMenu},
            {Qt::Key_F10, Qt::NoModifier, window.FileMenu}};
        // Also while typing in the search field: Alt and a letter is no text.
        for (QWidget* from :
             {static_cast<QWidget*>(window.tvStations), static_cast<QWidget*>(window.editFind)}) {
            // Eight keys from two widgets make 16 rounds. The focus is set anew in each, since the
            // menu of the round before had the keyboard.
            for (const auto& [key, modifiers, menu] : keys) {
                focus(window, from);
                press(key, modifiers);
                QTRY_VERIFY2(menu->isVisible(), qPrintable(from->objectName()));
                // The first item that can be chosen is the current one, for
                // Enter to choose.
                const QList<QAction*> items = menu->actions();
                // Worked out from the menu itself, so hidden, disabled and separator entries at
                // the top are passed over. If nothing can be chosen, the search ends at end() and
                // no action may be active.
                const auto choosable =
                    std::find_if(items.begin(), items.end(), [](const QAction* item) {
                        return item->isVisible() && item->isEnabled() && !item->isSeparator();
                    });
                QCOMPARE(menu->activeAction(), choosable == items.end() ? nullptr : *choosable);
                QTest::keyClick(menu, Qt::Key_Escape);
                QTRY_VERIFY(!menu->isVisible());
            }
        }
        // All eight keys were also pressed in the search field, so an empty text shows that none
        // left a letter there.
        QCOMPARE(window.editFind->text(), QString());

        // Alt+H, then Enter: the first item runs at once.
        focus(window, window.tvStations);
        press(Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(window.HelpMenu->isVisible());
        QTest::keyClick(window.HelpMenu, Qt::Key_Return);
        // Exactly one box also shows that the 16 menus opened and closed before ran nothing.
        QTRY_COMPARE(viewer.dialogs.boxes.size(), 1);
        QCOMPARE(viewer.dialogs.boxes[0].title, "Keyboard Shortcuts");
        viewer.stop();
    }

    // The list's keys are the list's own: also while the window is not the
    // active one, as after the picture's full-screen window has gone, F is
    // full screen, not a search for a name beginning with F.
    void listKeysWorkWhileTheWindowIsNotActive() {
        ViewerFixture viewer;
        // "Fip" gives a search by first letter something to find. Without a name in F the
        // selection would stay on "Live" even if the list had taken the key as a search.
        MakeEncipheredDatabase(viewer.datPath(),
                               channels() +
                                   QStringList{"Fip;;Music;;" + m_server.liveUrl() + ";;France"});
        TfrmMain& window = viewer.start();
        window.tvStations->setCurrentItem(node(window.tvStations, "Live"));
        focus(window, window.tvStations);
        press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(window.playback().model().state(), MpvPlayer::State::Playing,
                                  kWait);

        // Declared after the fixture, so it is destroyed before it.
        QWidget elsewhere; // another window takes the activation
        elsewhere.show();
        QApplication::setActiveWindow(&elsewhere);
        QTRY_VERIFY(!window.isActiveWindow());
        // Sent straight to the list, because press() would follow the focus, which has left the
        // window together with the activation.
        QTest::keyClick(window.tvStations, Qt::Key_F);
        QCOMPARE(window.tvStations->currentItem()->text(0), "Live");
        QVERIFY(window.playback().view(PlayerKind::Media)->isFullScreenShown());
        QTest::keyClick(window.playback().view(PlayerKind::Media), Qt::Key_F);
        QVERIFY(!window.playback().view(PlayerKind::Media)->isFullScreenShown());
        viewer.stop();
    }

    void tabReachesEveryPictureButtonOnceInOrder() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), channels());
        TfrmMain& window = viewer.start();
        QApplication::setActiveWindow(&window);
        QTRY_COMPARE(QApplication::focusWidget(), window.tvStations); // where the keys start
        focus(window, window.menuFile);
        QStringList reached;
        QList<QWidget*> visited;
        QWidget* focused = window.menuFile;
        // Ends at the first widget met a second time, so a Tab chain that circles without coming
        // back to the File button also stops. The limit of 40 bounds a chain that never repeats.
        while (!visited.contains(focused) && visited.size() < 40) {
            visited << focused;
            // Other widgets, such as the lists and the volume slider, are kept in `visited` alone,
            // where the checks after the loop look for their places.
            if (auto* button = qobject_cast<TCIPYButton*>(focused))
                reached << button->objectName();
            press(Qt::Key_Tab);
            // The web page hands the focus on once it has gone through its own.
            QTRY_VERIFY(QApplication::focusWidget() != focused);
            focused = QApplication::focusWidget();
        }
        QCOMPARE(focused, window.menuFile); // round to the start
        // Comparing the whole list catches a button that is missing, out of order or reached
        // twice.
        QCOMPARE(reached, kTabOrder);
        QVERIFY(visited.contains(window.tvStations));
        QVERIFY(visited.contains(window.trbVolume1));
        // Together these place the search field directly after the Favourites button, the station
        // list directly after the field, and Button5 somewhere after the list.
        QVERIFY(visited.indexOf(window.tvStations) > visited.indexOf(window.btnFavorites));
        QCOMPARE(visited.indexOf(window.editFind), visited.indexOf(window.btnFavorites) + 1);
        QCOMPARE(visited.indexOf(window.tvStations), visited.indexOf(window.editFind) + 1);
        QVERIFY(visited.indexOf(window.tvStations) < visited.indexOf(window.Button5));
        viewer.stop();
    }

    void helpListsTheShortcutsAndTipsNameThem() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), channels());
        TfrmMain& window = viewer.start();
        QCOMPARE(window.HelpMenu->actions().value(0)->text(), "Keyboard Shortcuts");
        // Triggers the action without opening the menu; opening it by keys is tested in
        // altLettersAndF10OpenTheMenus.
        window.HelpMenu->actions().value(0)->trigger();
        QCOMPARE(viewer.dialogs.boxes.size(), 1);
        QCOMPARE(viewer.dialogs.boxes[0].title, "Keyboard Shortcuts");
        const QString list = viewer.dialogs.boxes[0].text;
        // Looks for pieces of the text and not for the whole, so the layout of the list may change
        // while the keys and their descriptions must stay.
        for (const char* text : {"Ctrl+F",
                                 "Find a channel",
                                 "Esc",
                                 "in the search field",
                                 "Return, Enter",
                                 "Play the selected channel (in the channel list)",
                                 "Space",
                                 "Play or stop",
                                 "Ctrl+Right",
                                 "Next channel",
                                 "Ctrl+Left",
                                 "Ctrl+Up",
                                 "Volume up",
                                 "Ctrl+Down",
                                 "F11",
                                 "Full screen",
                                 "Ctrl+R",
                                 "Alt+F, F10",
                                 "Open the File menu",
                                 "Alt+A",
                                 "Open the Favourites menu",
                                 "Alt+H"})
            QVERIFY2(list.contains(QLatin1String(text)), text);

        // A tip is the button's text with its shortcut in brackets. Play and Stop both name Space,
        // which does either, and Country has no shortcut and so no brackets.
        const std::pair<TCIPYButton*, const char*> tips[] = {
            {window.btnPlay, "Play (Space)"},
            {window.btnStop, "Stop (Space)"},
            {window.Button6, "Next Channel > (Ctrl+Right)"},
            {window.btnVolume, "Turn sound on and off (M)"},
            {window.btnFullScreen, "View channel in full screen (F11)"},
            {window.btnRecordShow, "Record this show (Ctrl+R)"},
            {window.menuFavourites, "Favourites (Alt+A)"},
            {window.btnCountry, "Country"}};
        for (const auto& [button, tip] : tips)
            QCOMPARE(button->toolTip(), QLatin1String(tip));
        viewer.stop();
    }

    // A menu shown is a child of the application, as Qt names the
    // application its parent, and is named as its button; each item has its
    // name and an action that does what choosing it does, once the reader's
    // call has returned, down into the Record submenu.
    void readersReachAndChooseMenuItems_data() {
        // The columns are the object name of the button that opens the menu, the items to follow
        // from there, and the title of the one box or dialog that must open. A path of two names
        // goes through a submenu.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("opens");
        QTest::newRow("File > Import Playlist...")
            << "menuFile" << QStringList{"Import Playlist..."} << "Import Playlist";
        QTest::newRow("File > Export Playlist...")
            << "menuFile" << QStringList{"Export Playlist..."} << "Export Playlist";
        // The title differs from the item here, because a question comes before the scan.
        QTest::newRow("File > Scan for Available Channels...")
            << "menuFile" << QStringList{"Scan for Available Channels..."} << "Confirm Scan";
        QTest::newRow("Stations > Record... > Configure Settings...")
            << "menuStations" << QStringList{"Record...", "Configure Settings..."}
            << "Record Settings";
        QTest::newRow("Stations > Record... > Record Scheduler...")
            << "menuStations" << QStringList{"Record...", "Record Scheduler..."}
            << "Record Scheduler";
        QTest::newRow("Help > Keyboard Shortcuts")
            << "menuHelp" << QStringList{"Keyboard Shortcuts"} << "Keyboard Shortcuts";
    }
    void readersReachAndChooseMenuItems() {
        QFETCH(QString, button);
        QFETCH(QStringList, path);
        QFETCH(QString, opens);
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), channels());
        TfrmMain& window = viewer.start();
        auto* opener = window.findChild<TCIPYButton*>(button);
        pressAsReader(opener);
        QMenu* menu = nullptr;
        // The assignment sits inside the macro so that it is repeated until a popup is up; the
        // extra parentheses mark it as meant.
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QAccessibleInterface* level = applicationChild(menu);
        QVERIFY(level);
        QCOMPARE(level->role(), QAccessible::PopupMenu);
        QCOMPARE(level->text(QAccessible::Name), opener->hint());
        // Readers walk the tree both ways, so the menu's parent must be the application and the
        // application must list the menu as its child.
        QCOMPARE(level->parent()->object(), qApp);
        QVERIFY(readerView(qApp)->indexOfChild(level) >= 0);
        QAccessibleInterface* chosen = nullptr;
        // For "Record..." and then "Configure Settings...", the first round opens the submenu and
        // makes it the new level, and the second finds the item and leaves the loop with it in
        // `chosen`.
        for (const QString& name : path) {
            chosen = shownChild(level, name);
            QVERIFY2(chosen, qPrintable(name));
            QCOMPARE(chosen->role(), QAccessible::MenuItem);
            // Compared by text, so the last name of a path must not also appear earlier in it.
            if (name == path.last())
                break;
            // A submenu opens as a reader asks for it, and hangs below its item.
            chosen->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
            QVERIFY(chosen->childCount() == 1);
            level = chosen->child(0);
            QTRY_VERIFY(static_cast<QWidget*>(level->object())->isVisible());
            QCOMPARE(level->parent()->object(), chosen->object());
        }
        QCOMPARE(chosen->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        // Gathers the titles of modal dialogs and of message boxes, since a menu item may open
        // either. Comparing with a list of one title also rules out a second window.
        const auto opened = [&] {
            QStringList titles = viewer.dialogs.modalTitles;
            for (const ScriptedDialogs::Box& box : viewer.dialogs.boxes)
                titles << box.title;
            return titles;
        };
        chosen->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // After the reader's call has returned, which a box would hold up.
        QCOMPARE(opened(), QStringList());
        QTRY_COMPARE(opened(), QStringList{opens});
        menu->hide();
        // The menu object still exists after hiding, so this tests the tree and not a deleted
        // pointer.
        QTRY_VERIFY(!applicationChild(menu)); // gone from the tree with the menu
        viewer.stop();
    }

    // The window is a frame, and the buttons that show a picture or "..."
    // are read out as what they do.
    void readersHearWhatTheWindowAndItsButtonsAre() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), channels());
        TfrmMain& window = viewer.start();
        QAccessibleInterface* frame = readerView(&window);
        QCOMPARE(frame->role(), QAccessible::Window);
        QCOMPARE(frame->text(QAccessible::Name), "Orvanta");
        QVERIFY(applicationChild(&window));

        QAccessibleInterface* find = readerView(window.editFind);
        // The clear button inside the search field is found by its role among the field's
        // children, so the test needs no object name for it.
        QStringList named;
        for (int index = 0; index < find->childCount(); ++index) {
            if (find->child(index)->role() == QAccessible::Button)
                named << find->child(index)->text(QAccessible::Name);
        }
        QCOMPARE(named, QStringList{"Clear the search"});

        // The settings dialog is there without being opened, so its button can be asked directly.
        auto* browse = window.recording().settings()->findChild<QPushButton*>("cmdBrowse");
        QCOMPARE(browse->text(), "...");
        QCOMPARE(readerView(browse)->text(QAccessible::Name), "Choose a folder");
        viewer.stop();
    }

    // A screen reader reads each value of the station panel with its
    // caption and hears it change; the editor's drop-down lists go by their
    // labels, their choices as values.
    void readersReadThePanelAndTheEditorByTheirCaptions() {
        // As on a desktop where a reader runs: Qt makes each widget's
        // interface as the widget is made, before its name is given.
        QAccessible::setActive(true);
        // Runs on every way out, a failed check included, and after the fixture is gone, as it was
        // declared first. The tests below this one run with the reader off; one that needs it on
        // must switch it on itself.
        const auto readerOff = qScopeGuard([] { QAccessible::setActive(false); });
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), channels());
        TfrmMain& window = viewer.start();
        window.btnCategory->click();
        window.tvStations->setCurrentItem(node(window.tvStations, "Good"));
        // Setting the current item in code is no click, so the click handler is called by hand to
        // fill the panel.
        window.lists().tvStationsClick();
        QCOMPARE(readerView(window.lblName)->text(QAccessible::Name), "Name: Good");
        QCOMPARE(readerView(window.lblCategory)->text(QAccessible::Name), "Category: Music");
        // Qt announces a label's new text while the label has no name of its
        // own.
        for (const QLabel* value : {window.lblName, window.lblCategory, window.lblBitrate,
                                    window.lblGuide, window.lblSong})
            QVERIFY2(value->accessibleName().isEmpty(), qPrintable(value->objectName()));

        QStringList names;
        // Must be queued before the action is triggered, since it runs while the dialog is open.
        // The cast relies on the editor being the next modal dialog, and Rejected leaves the
        // station as it was.
        viewer.dialogs.modals << [&names](QDialog& dialog) {
            auto& editor = static_cast<TfrmEditStation&>(dialog);
            for (QComboBox* box : {editor.cbCateg, editor.cbCategory, editor.cbGuideChannel})
                names << readerView(box)->text(QAccessible::Name) + '|' +
                             readerView(box)->text(QAccessible::Value);
            return int(QDialog::Rejected);
        };
        window.StationsMenu->findChild<QAction*>("Edit1")->trigger();
        // Each entry is the name and the value as a reader gets them, joined by "|". The colon is
        // part of the label's own text; the labels of the directory below have none.
        QCOMPARE(names, (QStringList{"Category:|[Do not add to this list]",
                                     "Country:|[Do not add to this list]",
                                     "TV guide channel:|Automatic: none matches"}));

        // The station directory's lists likewise.
        window.StationsMenu->findChild<QAction*>("StationDirectory1")->trigger();
        // This window is not modal, so the action returns with it open. It is found by object name
        // and has to be closed by hand.
        auto* directory = window.findChild<QWidget*>("frmStationDirectory");
        QVERIFY(directory);
        names.clear();
        for (const char* list :
             {"cbDirectoryCountry", "cbDirectoryLanguage", "cbDirectoryTag", "cbDirectoryOrder"}) {
            auto* box = directory->findChild<QComboBox*>(list);
            names << readerView(box)->text(QAccessible::Name) + '|' +
                         readerView(box)->text(QAccessible::Value);
        }
        QCOMPARE(names, (QStringList{"Country|Any country", "Language|Any language", "Tag|Any tag",
                                     "Order|Most votes"}));
        directory->close();
        viewer.stop();
    }

    void cutOffNamesShowTheWholeNameAsTip_data() {
        // `favourites` chooses the list that is asked, and `tip` says whether a tip is expected.
        // Names that fit must give none, in the tree as in the favourites.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("favourites");
        QTest::addColumn<bool>("tip");
        QTest::newRow("cut off in a tree") << kLongName << false << true;
        QTest::newRow("fits in a tree") << "Good" << false << false;
        QTest::newRow("cut off in the favourites") << kLongName << true << true;
        QTest::newRow("fits in the favourites") << "Good" << true << false;
        // Names are text: markup in them is shown as typed, never rendered
        // (which would read the device, or show a picture from this computer).
        QTest::newRow("markup naming a device") << kDeviceMarkupName << false << true;
        QTest::newRow("markup naming a local picture") << kPictureMarkupName << true << true;
    }
    void cutOffNamesShowTheWholeNameAsTip() {
        QFETCH(QString, name);
        QFETCH(bool, favourites);
        QFETCH(bool, tip);
        ViewerFixture viewer;
        // Both markup names are in the database for every row, so the rows differ in the station
        // asked about and not in the data.
        MakeEncipheredDatabase(
            viewer.datPath(),
            channels() << kDeviceMarkupName + ";;Music;;" + m_server.goodMp3Url() + ";;Norway"
                       << kPictureMarkupName + ";;Music;;" + m_server.goodMp3Url() + ";;Norway");
        TfrmMain& window = viewer.start();
        // An entry in a closed group has an empty rectangle, and the point worked out below would
        // miss it.
        window.tvStations->expandAll();
        QAbstractItemView* view = window.tvStations;
        QModelIndex entry = window.tvStations->indexFromItem(node(window.tvStations, name));
        if (favourites) {
            // The favourite is made from the current entry, so it is set first. Being the sole
            // favourite, it is then in row 0, which the comparison of names confirms.
            window.tvStations->setCurrentIndex(entry);
            window.editing().actFavoriteExecute();
            window.btnFavorites->click();
            view = window.lsvFavorites;
            entry = view->model()->index(0, 0);
            QCOMPARE(entry.data().toString(), name);
        }
        // visualRect() counts from the viewport, so the event goes to the viewport and not to the
        // view, with the same point in screen coordinates beside it.
        const QPoint at = view->visualRect(entry).center();
        // Sent by hand, the request needs neither a real mouse nor the delay before a tip.
        QHelpEvent ask(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &ask);
        if (tip)
            QTRY_COMPARE(shownText(QToolTip::text()), name);
        else
            QVERIFY(!QToolTip::isVisible());
        // There is one tool tip for the whole application, and it goes away with a delay. Left up,
        // it would spoil the next row that expects none.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        viewer.stop();
    }
};

// The moc file is included below because a class with Q_OBJECT in a .cpp file needs its generated
// code in the same file.
ORVANTA_TEST_MAIN(TestViewerKeyboard)
#include "test_viewer_keyboard.moc"
