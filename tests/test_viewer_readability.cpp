/*
 * Drives the viewer through its menus and checks by contrast ratio that the texts it draws can be
 * read. Each data row holds a function that queues steps on a Screen and then opens windows or
 * menus. The Screen filters the application's events and hands a dialog, as it is shown, to the
 * next step, which notes the drawn texts and closes the dialog so that the menu call can return.
 * The test then compares every noted text with kReadableContrast. A second test measures parts of
 * the main window directly, without a Screen, and also demands light text on a dark ground.
 */
#include "Contrast.h"
#include "DrawnTexts.h"
#include "PicturePanel.h"
#include "PlaylistMenu.h"
#include "TCIPYButton.h"
#include "TestMain.h"
#include "ViewerFixture.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

namespace {

// One string for each channel, its fields parted by ";;". The addresses point back at this
// machine, so no outside server is needed.
const QStringList kChannels{"Radio One;;News;;http://127.0.0.1:9/one.mp3;;France",
                            "Radio Two;;Jazz;;http://127.0.0.1:9/two.mp3;;Norway"};

// The search goes through all levels below `menu`, so items of nested submenus are found by object
// name too. A missing name ends the program through qFatal, which is why callers use the result
// unchecked.
QAction* item(const QMenu* menu, const char* name) {
    auto* found = menu->findChild<QAction*>(QLatin1String(name));
    if (!found)
        qFatal("no menu item %s", name);
    return found;
}

// What the user sees: each window and pop-up as it opens, with every text
// it draws. A window that opens modally is handled by the next of `steps`,
// inside its own loop, as the user would act on it.
class Screen : public QObject {
public:
    using Step = std::function<void(QDialog&)>;

    // The viewer creates the dialogs itself, so the test has no pointer to filter them one by one.
    // A filter on the application object sees the Show event of each of them.
    Screen() { qApp->installEventFilter(this); }
    ~Screen() override { qApp->removeEventFilter(this); }

    // Steps are used up in the order added, one for each dialog shown. A path has to queue them
    // before it triggers the menu item, since a modal dialog holds up that call until a step
    // closes it.
    void then(Step step) { m_steps << std::move(step); }
    // True after a path has returned means that a dialog it counted on never opened.
    bool stepsLeft() const { return !m_steps.isEmpty(); }

    // Notes what `window` draws.
    void look(QWidget& window, const QString& what) {
        // Texts are appended, so looks at several windows in one path add up to one list, told
        // apart by `what`.
        for (const DrawnText& text : DrawnTexts(&window))
            seen << Seen{what, text};
    }
    // Notes what the drop-down list of `box` draws while it is open.
    void lookIntoList(QComboBox& box) {
        // The open list lives in a pop-up window of its own, so a look at the dialog does not
        // reach it. view()->window() leads to that pop-up, which has to stay open until its texts
        // are noted.
        box.showPopup();
        look(*box.view()->window(), box.objectName() + QStringLiteral(" list"));
        box.hidePopup();
    }

    // The order of the members matters: look() fills them by position, and everyTextReads()
    // unpacks them as [where, text].
    struct Seen {
        QString where;
        DrawnText text;
    };
    QList<Seen> seen;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(object);
        // isWindow() leaves out a QDialog embedded in another widget. With no step left a dialog
        // passes untouched.
        if (event->type() == QEvent::Show && dialog && dialog->isWindow() && !m_steps.isEmpty()) {
            // The step leaves the queue before it runs, so a dialog opened from inside it gets the
            // following step. The settings row needs this: its first step is still inside the
            // click on cmdBrowse while the second closes the folder chooser. The timer holds its
            // own copy of the step, and with `dialog` as its context it does not fire once the
            // dialog is gone.
            Step step = m_steps.takeFirst();
            // Once the window's loop runs.
            QTimer::singleShot(0, dialog, [dialog, step] { step(*dialog); });
        }
        // False lets the event go on to its receiver, so the dialog is shown as usual.
        return false;
    }

private:
    QList<Step> m_steps;
};

void clickButton(QDialog& box, const QString& caption) {
    for (QPushButton* button : box.findChildren<QPushButton*>()) {
        // A caption may carry a mnemonic mark, so "&No" has to match "No". text() returns a copy,
        // and the button keeps its mark.
        if (button->text().remove(QLatin1Char('&')) == caption) {
            // The click may close the box or run a whole further dialog before it returns, so the
            // search ends here without touching the other buttons.
            button->click();
            return;
        }
    }
    qFatal("no button %s", qPrintable(caption));
}

// Relies on Qt's own widget-based file dialog, in which the file type box is a child named
// fileTypeCombo.
void lookAtChooser(Screen& screen, QDialog& chooser) {
    screen.look(chooser, chooser.windowTitle());
    screen.lookIntoList(*chooser.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")));
}

using Path = std::function<void(TfrmMain&, Screen&, const QString& folder)>;

} // namespace

// addColumn and QFETCH carry values through the meta-type system, which this makes Path known to.
// The macro must stand at global scope, hence after the namespace is closed.
Q_DECLARE_METATYPE(Path)

class TestViewerReadability : public QObject {
    Q_OBJECT

private slots:
    // Every text of the boxes, windows and pop-ups the user meets reads
    // against what is drawn behind it, whatever skin the window they open
    // over wears.
    void everyTextReads_data() {
        QTest::addColumn<Path>("path");
        QTest::newRow("File > Import Playlist... > From a File...")
            << Path([](TfrmMain& window, Screen& screen, const QString&) {
                   // Steps may capture `screen` by reference because they run inside the trigger()
                   // call below, while the path's caller still holds it.
                   screen.then([&](QDialog& box) {
                       screen.look(box, QStringLiteral("question"));
                       clickButton(box, QStringLiteral("From a File..."));
                   });
                   screen.then([&](QDialog& chooser) {
                       lookAtChooser(screen, chooser);
                       chooser.reject();
                   });
                   item(window.FileMenu, "ImportPlaylist1")->trigger();
               });
        QTest::newRow("File > Import Playlist... > From an Address...")
            << Path([](TfrmMain& window, Screen& screen, const QString&) {
                   // This first box was already looked at in the row above, so here it is only
                   // passed through.
                   screen.then([&](QDialog& box) {
                       clickButton(box, QStringLiteral("From an Address..."));
                   });
                   screen.then([&](QDialog& box) {
                       screen.look(box, QStringLiteral("address"));
                       box.reject();
                   });
                   item(window.FileMenu, "ImportPlaylist1")->trigger();
               });
        QTest::newRow("the import's summary with its details")
            << Path([](TfrmMain& window, Screen& screen, const QString& folder) {
                   const QString playlist = folder + QStringLiteral("mixed.m3u");
                   WriteWholeFile(playlist, "#EXTM3U\n#EXTINF:-1,Good\nhttp://127.0.0.1:9/a.mp3\n"
                                            "#EXTINF:-1,Refused\nfd://3\n");
                   screen.then(
                       [&](QDialog& box) { clickButton(box, QStringLiteral("From a File...")); });
                   screen.then([=](QDialog& chooser) {
                       // The cast holds only because the second dialog of an import from a file is
                       // the file chooser. Accepting it lets the import run on to its summary.
                       static_cast<QFileDialog&>(chooser).selectFile(playlist);
                       chooser.accept();
                   });
                   screen.then([&](QDialog& summary) {
                       // The details are opened before the look, so that their text is measured as
                       // well.
                       clickButton(summary, QStringLiteral("Show Details..."));
                       screen.look(summary, QStringLiteral("summary"));
                       summary.accept();
                   });
                   item(window.FileMenu, "ImportPlaylist1")->trigger();
               });
        QTest::newRow("File > Export Playlist...")
            << Path([](TfrmMain& window, Screen& screen, const QString&) {
                   screen.then([&](QDialog& scope) {
                       screen.look(scope, QStringLiteral("scope"));
                       // Accepting the scope leads on to the file chooser, which is then rejected
                       // so that no file is written.
                       scope.accept();
                   });
                   screen.then([&](QDialog& chooser) {
                       lookAtChooser(screen, chooser);
                       chooser.reject();
                   });
                   item(window.FileMenu, "ExportPlaylist1")->trigger();
               });
        QTest::newRow("File > Scan for Available Channels...")
            << Path([](TfrmMain& window, Screen& screen, const QString&) {
                   screen.then([&](QDialog& question) {
                       screen.look(question, QStringLiteral("question"));
                       // Answering No ends the path without a scan.
                       clickButton(question, QStringLiteral("No"));
                   });
                   item(window.FileMenu, "ScanforAvailableChannels1")->trigger();
               });
        QTest::newRow("Stations > Add New Channel... with its drop-down lists open")
            << Path([](TfrmMain& window, Screen& screen, const QString&) {
                   screen.then([&](QDialog& form) {
                       screen.look(form, QStringLiteral("form"));
                       for (const char* name : {"cbCategory", "cbCateg"})
                           screen.lookIntoList(*form.findChild<QComboBox*>(QLatin1String(name)));
                       form.reject();
                   });
                   item(window.StationsMenu, "Add1")->trigger();
               });
        QTest::newRow("Stations > Record... > Configure Settings... and its folder chooser")
            << Path([](TfrmMain& window, Screen& screen, const QString&) {
                   screen.then([&](QDialog& settings) {
                       screen.look(settings, QStringLiteral("settings"));
                       // This click returns only after the folder chooser has closed, so the step
                       // queued next runs within it. The settings window is closed afterwards.
                       settings.findChild<QPushButton*>(QStringLiteral("cmdBrowse"))->click();
                       settings.reject();
                   });
                   screen.then([&](QDialog& chooser) {
                       screen.look(chooser, QStringLiteral("folder chooser"));
                       chooser.reject();
                   });
                   item(window.StationsMenu, "ConfigureSettings1")->trigger();
               });
        QTest::newRow("Stations > Record... > Record Scheduler... with its calendar open")
            << Path([](TfrmMain& window, Screen& screen, const QString&) {
                   screen.then([&](QDialog& scheduler) {
                       screen.look(scheduler, QStringLiteral("scheduler"));
                       auto* date = scheduler.findChild<QDateEdit*>(QStringLiteral("RecordDate"));
                       // A click on the arrow opens the calendar.
                       QTest::mouseClick(date, Qt::LeftButton, {},
                                         {date->width() - 6, date->height() / 2});
                       // The calendar has a pop-up window of its own and does not hold up this
                       // step, so the step can measure and hide it before closing the scheduler.
                       QWidget* calendar = date->calendarWidget()->window();
                       screen.look(*calendar, QStringLiteral("calendar"));
                       calendar->hide();
                       scheduler.reject();
                   });
                   item(window.StationsMenu, "RecordScheduler1")->trigger();
               });
        QTest::newRow("Help > Keyboard Shortcuts")
            << Path([](TfrmMain& window, Screen& screen, const QString&) {
                   screen.then([&](QDialog& box) {
                       screen.look(box, QStringLiteral("list"));
                       box.accept();
                   });
                   item(window.HelpMenu, "KeyboardShortcuts1")->trigger();
               });
        QTest::newRow("the menus, with items that cannot be chosen now")
            << Path([](TfrmMain& window, Screen& screen, const QString&) {
                   QMenu* record =
                       window.StationsMenu->findChild<QMenu*>(QStringLiteral("Record1"));
                   for (QMenu* menu : {window.FileMenu, window.StationsMenu, record,
                                       window.PopupMenu, window.FavoritesPopupMenu}) {
                       // popup() returns at once, unlike a modal dialog, so this row queues no
                       // steps.
                       menu->popup(window.mapToGlobal(QPoint(20, 60)));
                       screen.look(*menu, menu->objectName());
                       menu->hide();
                   }
               });
    }
    void everyTextReads() {
        QFETCH(Path, path);
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        viewer.onScreen = true;
        TfrmMain& window = viewer.start();
        QApplication::setActiveWindow(&window); // the boxes open over the active window
        QVERIFY(QTest::qWaitForWindowActive(&window));

        Screen screen;
        path(window, screen, viewer.tempFolder());
        // Without these two checks a path that opened nothing would pass, having no unreadable
        // text to report.
        QVERIFY(!screen.stepsLeft());
        QVERIFY(!screen.seen.isEmpty());
        QStringList unreadable;
        for (const auto& [where, text] : screen.seen) {
            // A ratio equal to the limit passes. Failures are gathered first, so one run lists
            // them all; a ratio of 2.1 is printed as "2.10:1".
            const double contrast = ContrastRatio(text.colour, text.behind);
            if (contrast < kReadableContrast)
                unreadable << QStringLiteral("%1, %2 \"%3\": %4 on %5 is %6:1")
                                  .arg(where, text.widget, text.text, text.colour.name(),
                                       text.behind.name())
                                  .arg(contrast, 0, 'f', 2);
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("\n"))));
        viewer.stop();
    }

    // The dark skin stays on the window's own panels and menus: light text
    // on a dark ground, and readable.
    void theWindowKeepsItsDarkSkin() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        TfrmMain& window = viewer.start();
        // Channels below a closed category would not be drawn, and so not measured.
        window.tvStations->expandAll();
        window.FileMenu->popup(window.mapToGlobal(QPoint(20, 60)));
        QList<DrawnText> texts;
        // The find field is empty: its placeholder shows.
        for (QWidget* part :
             {static_cast<QWidget*>(window.tvStations), static_cast<QWidget*>(window.panelStatus),
              static_cast<QWidget*>(window.FileMenu),
              static_cast<QWidget*>(window.findChild<QLineEdit*>("editFind"))})
            texts << DrawnTexts(part);
        window.FileMenu->hide();
        // Guards the loop below against passing on an empty or nearly empty list.
        QVERIFY(texts.size() > 4);
        for (const DrawnText& text : texts) {
            const QString seen = text.widget + QStringLiteral(" \"") + text.text +
                                 QStringLiteral("\" ") + text.colour.name() +
                                 QStringLiteral(" on ") + text.behind.name();
            // Lightness runs from 0 to 1. A ground of #333333 has 0.2 and passes, while #666666
            // has 0.4 and fails.
            QVERIFY2(text.behind.lightnessF() < 0.3f, qPrintable(seen));
            QVERIFY2(text.colour.lightnessF() > text.behind.lightnessF(), qPrintable(seen));
            QVERIFY2(ContrastRatio(text.colour, text.behind) >= kReadableContrast,
                     qPrintable(seen));
        }
        viewer.stop();
    }
};

ORVANTA_TEST_MAIN(TestViewerReadability)
#include "test_viewer_readability.moc"
