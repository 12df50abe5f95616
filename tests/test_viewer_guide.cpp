// The TV guide in the viewer: a playlist's guide address read from a local
// server into the guide's own store, now and next in the station panel, the
// lists' tool tips and the desktop's player controls, a second start that
// the server answers "not modified", the sources window, the station
// editor's choice of channel, and the grid's double click.
#include "ChannelFixture.h"
#include "GuideDetails.h"
#include "GuideGrid.h"
#include "GuideSourcesWindow.h"
#include "GuideStore.h"
#include "GuideWindow.h"
#include "GzipBytes.h"
#include "MprisMetadata.h"
#include "NowPlaying.h"
#include "PicturePanel.h"
#include "PrivateSessionBus.h"
#include "SleepTimer.h"
#include "StreamServer.h"
#include "TCIPYButton.h"
#include "TestMain.h"
#include "ViewerFixture.h"
#include "uEditStation.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolTip>
#include <QTreeWidget>
#include <ctime>
#include <functional>

using testsupport::PrivateSessionBus;
using testsupport::StreamServer;

namespace {

constexpr int kWait = 20000;

// Channels as the public guides give them, around 12:00 UTC on 15 March
// 2024: a name with markup, and a channel that no station is.
const QByteArray kGuide =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<tv generator-info-name=\"epg-grabber\">\n"
    "<channel id=\"One.uk\"><display-name>One</display-name></channel>\n"
    "<channel id=\"Zwei.de\"><display-name>Zwei</display-name></channel>\n"
    "<channel id=\"Nobody.tv\"><display-name>Nobody</display-name></channel>\n"
    "<programme start=\"20240315110000 +0000\" stop=\"20240315120000 +0000\" "
    "channel=\"One.uk\"><title>Morning</title></programme>\n"
    "<programme start=\"20240315120000 +0000\" stop=\"20240315123000 +0000\" "
    "channel=\"One.uk\"><title>&lt;b&gt;Noon&lt;/b&gt; News</title></programme>\n"
    "<programme start=\"20240315133000 +0100\" stop=\"20240315150000 +0100\" "
    "channel=\"One.uk\"><title>Afternoon</title></programme>\n"
    "<programme start=\"20240315120000 +0000\" stop=\"20240315130000 +0000\" "
    "channel=\"Zwei.de\"><title>Krimi</title></programme>\n"
    "<programme start=\"20240315120000 +0000\" stop=\"20240315130000 +0000\" "
    "channel=\"Nobody.tv\"><title>Unseen</title></programme>\n"
    "</tv>\n";

QDateTime Utc(const char* text) {
    return QDateTime::fromString(QLatin1String(text), Qt::ISODate);
}

QTreeWidgetItem* StationNode(QTreeWidget* tree, const QString& name) {
    return tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive).value(0);
}

// Selects a station with a click in the genre list.
void Select(TfrmMain& window, const QString& name) {
    window.btnCategory->click();
    QTreeWidgetItem* node = StationNode(window.tvStations, name);
    window.tvStations->scrollToItem(node);
    QTest::mouseClick(window.tvStations->viewport(), Qt::LeftButton, {},
                      window.tvStations->visualItemRect(node).center());
}

// The tool tip the list shows over a station, as the mouse asks for it.
QString ToolTipOver(TfrmMain& window, const QString& name) {
    QTreeWidgetItem* node = StationNode(window.tvStations, name);
    window.tvStations->scrollToItem(node);
    const QPoint at = window.tvStations->visualItemRect(node).center();
    QHelpEvent event(QEvent::ToolTip, at, window.tvStations->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(window.tvStations->viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// An item of one of the window's menus, as a click on it triggers it.
QAction* MenuItem(QMenu* menu, const char* name) {
    return menu->findChild<QAction*>(QLatin1String(name));
}

// Opens Stations > "Edit Station..." on the selected station, picks the
// guide channel `choose` names and saves; returns the choice the editor
// showed on opening.
QString ChooseGuideChannel(ViewerFixture& viewer, TfrmMain& window,
                           const std::function<int(const QComboBox&)>& choose) {
    QString shown;
    viewer.dialogs.modals << [&](QDialog& dialog) {
        auto& editor = static_cast<TfrmEditStation&>(dialog);
        shown = editor.cbGuideChannel->currentText();
        editor.cbGuideChannel->setCurrentIndex(choose(*editor.cbGuideChannel));
        editor.cmdOK->click();
        return editor.result();
    };
    MenuItem(window.StationsMenu, "Edit1")->trigger();
    return shown;
}

// A viewer on the channels of a playlist whose header names a guide, with
// the guide's cache in a folder of its own.
class GuideViewer : public ViewerFixture {
public:
    // "One HD" plays from `oneAddress`; the others never open.
    explicit GuideViewer(const QString& guideAddress,
                         const QString& oneAddress = QStringLiteral("http://127.0.0.1:9/one")) {
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
        clock.at = Utc("2024-03-15T12:10:00Z");
        MakeEncipheredDatabaseFromSql(datPath(), {});
        m_list = m_folder.filePath("tv.m3u");
        WriteWholeFile(m_list,
                       QStringLiteral("#EXTM3U x-tvg-url=\"%1\"\n"
                                      "#EXTINF:-1 tvg-id=\"One.uk@HD\" group-title=\"TV\",One HD\n"
                                      "%2\n"
                                      "#EXTINF:-1 group-title=\"TV\",Zwei (1080p)\n"
                                      "http://127.0.0.1:9/zwei\n"
                                      "#EXTINF:-1 group-title=\"TV\",Three\n"
                                      "http://127.0.0.1:9/three\n")
                           .arg(guideAddress, oneAddress)
                           .toUtf8());
    }
    ~GuideViewer() { qunsetenv("XDG_CACHE_HOME"); }

    // Started, the playlist imported, the guide read.
    TfrmMain& startWithGuide() {
        TfrmMain& window = start();
        window.playlists().importFrom(m_list);
        return window;
    }
    QString storePath() const { return m_cache.filePath("Orvanta/guide.sqlite"); }
    QString folder() const { return m_folder.path(); }

private:
    QTemporaryDir m_cache;
    QTemporaryDir m_folder;
    QString m_list;
};

} // namespace

class TestViewerGuide : public QObject {
    Q_OBJECT

    StreamServer m_server{QStringLiteral(ORVANTA_TEST_MEDIA_DIR)};
    PrivateSessionBus m_bus;

private slots:
    void initTestCase() {
        // Half an hour off UTC, so every time shown is converted.
        qputenv("TZ", "Asia/Kolkata");
        tzset();
        QVERIFY(m_server.start());
        m_server.setFile("/guide.xml.gz", "application/octet-stream", GzipBytes(kGuide));
        QVERIFY(!m_bus.address().isEmpty());
        m_bus.useAsSessionBus();
    }

    // The done path: an imported playlist's guide on a local server gives
    // now and next beside its channels, in the panel and the tool tip, and
    // to the desktop's controls while one plays; at the next programme it
    // moves on by itself; a second start a day later is answered "not
    // modified" and reads nothing.
    void aPlaylistsGuideShowsNowAndNext() {
        const QString address = m_server.url("/guide.xml.gz");
        GuideViewer viewer(address);
        {
            TfrmMain& window = viewer.startWithGuide();
            // The desktop's panel, on a connection of its own.
            const QDBusConnection desktop = m_bus.connect("panel");
            const qsizetype boxes = viewer.dialogs.boxes.size(); // the import's summary
            QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount("/guide.xml.gz"), 1, kWait);
            Select(window, "One HD");
            // In the user's zone, UTC+05:30.
            const QString one = QStringLiteral("Now 17:30–18:00 <b>Noon</b> News (10/30\u00A0min)\n"
                                               "Next 18:00–19:30 Afternoon");
            QTRY_COMPARE_WITH_TIMEOUT(window.lblGuide->text(), one, kWait);
            QVERIFY(window.lblGuide->isVisibleTo(window.pnlStationInfo));
            QCOMPARE(window.lblGuide->textFormat(), Qt::PlainText);
            // A line longer than the panel wraps, whole, above the picture.
            const QRect needed = window.lblGuide->fontMetrics().boundingRect(
                QRect(0, 0, window.lblGuide->width(), 1000), Qt::TextWordWrap, one);
            QVERIFY(window.lblGuide->wordWrap());
            QVERIFY2(needed.height() <= window.lblGuide->height(),
                     qPrintable(QString::number(needed.height())));
            QVERIFY(window.GIF->y() > window.lblGuide->geometry().bottom());
            // Matched by its name, quality mark left out.
            Select(window, "Zwei (1080p)");
            QVERIFY(window.lblGuide->text().contains("Krimi"));
            Select(window, "Three");
            QVERIFY(window.lblGuide->isHidden());

            QCOMPARE(ToolTipOver(window, "One HD"),
                     "<b>One HD</b><br>" + one.toHtmlEscaped().replace("\n", "<br>"));

            // The minutes gone move on by themselves, each minute.
            viewer.clock.at = Utc("2024-03-15T12:10:59Z");
            Select(window, "Zwei (1080p)");
            Select(window, "One HD");
            viewer.clock.at = Utc("2024-03-15T12:11:00Z");
            QTRY_VERIFY_WITH_TIMEOUT(window.lblGuide->text().contains("(11/30\u00A0min)"), kWait);

            // Playing: the desktop hears the programme as the title.
            Select(window, "One HD");
            window.lists().tvStationsDblClick();
            QTRY_COMPARE_WITH_TIMEOUT(MprisMetadata(desktop, kWait).value("xesam:title").toString(),
                                      "<b>Noon</b> News", kWait);

            // At 12:30 the next programme begins: the panel and the desktop
            // follow without anything done.
            viewer.clock.at = Utc("2024-03-15T12:29:59Z");
            Select(window, "Zwei (1080p)");
            Select(window, "One HD");
            viewer.clock.at = Utc("2024-03-15T12:30:01Z");
            QTRY_VERIFY_WITH_TIMEOUT(window.lblGuide->text().startsWith("Now 18:00"), kWait);
            QTRY_COMPARE_WITH_TIMEOUT(MprisMetadata(desktop, kWait).value("xesam:title").toString(),
                                      "Afternoon", kWait);
            QCOMPARE(viewer.dialogs.boxes.size(), boxes);
            viewer.stop();
        }
        const GuideSourceState first = GuideStore(viewer.storePath()).source(address);
        QCOMPARE(first.loaded, Utc("2024-03-15T12:10:00Z"));
        QVERIFY(!first.etag.isEmpty());

        // The next day: asked again, not sent again, not read again.
        viewer.clock.at = Utc("2024-03-16T12:20:00Z");
        TfrmMain& window = viewer.start();
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount("/guide.xml.gz"), 2, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(GuideStore(viewer.storePath()).source(address).checked,
                                  Utc("2024-03-16T12:20:00Z"), kWait);
        QCOMPARE(GuideStore(viewer.storePath()).source(address).loaded, first.loaded);
        // What the store holds still answers.
        viewer.clock.at = Utc("2024-03-15T12:40:00Z");
        // The guide's channels are read in the background: the panel fills
        // in once they are.
        Select(window, "One HD");
        QTRY_VERIFY_WITH_TIMEOUT(window.lblGuide->text().contains("Afternoon"), kWait);
        viewer.stop();
    }

    // The sleep timer can end with the programme that plays, as the guide
    // says; it is offered only while the guide knows that programme.
    void theSleepTimerEndsWithTheProgramme() {
        GuideViewer viewer(m_server.url("/guide.xml.gz"), m_server.liveUrl());
        TfrmMain& window = viewer.startWithGuide();
        QMenu* sleep = window.StationsMenu->findChild<QMenu*>("SleepTimer1");
        QAction* atTheEnd = sleep->findChild<QAction*>("SleepAtProgrammeEnd");
        Select(window, "One HD");
        QTRY_VERIFY_WITH_TIMEOUT(window.lblGuide->text().contains("Noon"), kWait);
        emit sleep->aboutToShow();
        QVERIFY(!atTheEnd->isEnabled()); // nothing plays yet

        window.lists().tvStationsDblClick();
        QTRY_VERIFY_WITH_TIMEOUT(window.playback().channelPlays(), kWait);
        emit sleep->aboutToShow();
        QVERIFY(atTheEnd->isEnabled());
        atTheEnd->trigger();
        QCOMPARE(window.sleepTimer().end(), Utc("2024-03-15T12:30:00Z"));
        QCOMPARE(window.lblSleep->text(), "Sleep in 20 min");
        viewer.stop();
    }

    // A source that fails keeps the guide before it and says so once on the
    // status line, never in a box; the sources window lists the playlist's
    // source and the user's, refuses what is no guide address, adds a local
    // file and removes a source with its programmes.
    void sourcesFailQuietlyAndAreChosenInTheirWindow() {
        const QString address = m_server.url("/guide.xml.gz");
        GuideViewer viewer(address);
        TfrmMain& window = viewer.startWithGuide();
        const qsizetype boxes = viewer.dialogs.boxes.size(); // the import's summary
        Select(window, "One HD");
        QTRY_VERIFY_WITH_TIMEOUT(window.lblGuide->text().contains("Noon"), kWait);

        MenuItem(window.ViewMenu, "TVGuideSources1")->trigger();
        auto* sources = window.findChild<GuideSourcesWindow*>();
        QVERIFY(sources && sources->isVisible());
        QCOMPARE(sources->sources->topLevelItemCount(), 1);
        QCOMPARE(sources->sources->topLevelItem(0)->text(0), address);
        QCOMPARE(sources->sources->topLevelItem(0)->text(1), "Playlist");
        QVERIFY(sources->sources->topLevelItem(0)->text(2).startsWith("Read "));

        const QList<std::pair<QString, QString>> refused{
            {"ftp://127.0.0.1/guide.xml",
             "A guide is read from an http or https address or a file, not from "
             "\"ftp://127.0.0.1/guide.xml\"."},
            {viewer.folder() + "/none.xml",
             QStringLiteral("There is no file \"%1/none.xml\".").arg(viewer.folder())}};
        for (const auto& [typed, fault] : refused) {
            // Typed and entered, as a user does.
            sources->address->setText(typed);
            QTest::keyClick(sources->address, Qt::Key_Return);
            QVERIFY(sources->isVisible());
            QCOMPARE(sources->fault->text(), fault);
        }
        QCOMPARE(sources->sources->topLevelItemCount(), 1);

        // A server that fails: the guide stored stays, the status line says so.
        const QString missing = m_server.url("/missing.xml");
        sources->address->setText(missing);
        sources->add->click();
        QTRY_VERIFY_WITH_TIMEOUT(window.lblStatus->text().contains(missing), kWait);
        QVERIFY(window.lblStatus->text().contains("the guide before it is kept"));
        QCOMPARE(sources->sources->topLevelItemCount(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(sources->sources->topLevelItem(1)->text(2).startsWith("Not read"),
                                 kWait);
        Select(window, "One HD");
        QTRY_VERIFY_WITH_TIMEOUT(window.lblGuide->text().contains("Noon"), kWait);
        // The server mended and the source added again: the failure leaves
        // the status line.
        m_server.setFile("/missing.xml", "application/xml", "<tv></tv>");
        sources->address->setText(missing);
        sources->add->click();
        QTRY_VERIFY_WITH_TIMEOUT(sources->sources->topLevelItem(1)->text(2).startsWith("Read "),
                                 kWait);
        QTRY_COMPARE_WITH_TIMEOUT(window.lblStatus->text(), "No channel currently playing", kWait);

        // A local file, packed or not, read at once; then removed again.
        const QString local = viewer.folder() + "/local.xml";
        WriteWholeFile(local, "<tv><channel id=\"Three.tv\"><display-name>Three</display-name>"
                              "</channel><programme start=\"20240315120000 +0000\" "
                              "stop=\"20240315130000 +0000\" channel=\"Three.tv\"><title>Local "
                              "show</title></programme></tv>");
        sources->address->setText(local);
        sources->add->click();
        QTRY_VERIFY_WITH_TIMEOUT(sources->sources->topLevelItem(2)->text(2).startsWith("Read "),
                                 kWait);
        Select(window, "Three");
        QTRY_VERIFY_WITH_TIMEOUT(window.lblGuide->text().contains("Local show"), kWait);
        sources->sources->setCurrentItem(sources->sources->topLevelItem(2));
        sources->remove->click();
        QCOMPARE(sources->sources->topLevelItemCount(), 2);
        Select(window, "Three");
        QVERIFY(window.lblGuide->isHidden());
        QCOMPARE(viewer.dialogs.boxes.size(), boxes);
        viewer.stop();
    }

    // A source removed while it loads goes at once: its load stops and
    // stores nothing, and no failure is said of it.
    void aSourceRemovedWhileItLoadsLeavesNothing() {
        GuideViewer viewer(m_server.url("/guide.xml.gz"));
        TfrmMain& window = viewer.startWithGuide();
        MenuItem(window.ViewMenu, "TVGuideSources1")->trigger();
        auto* sources = window.findChild<GuideSourcesWindow*>();
        QVERIFY(sources);
        // A large guide: 200,000 programmes, from the day shown on.
        QByteArray big = "<tv><channel id=\"Big.tv\"><display-name>Big</display-name></channel>";
        const QDateTime first = Utc("2024-03-15T00:00:00Z");
        for (int n = 0; n < 200000; ++n)
            big += "<programme start=\"" +
                   first.addSecs(60 * n).toString("yyyyMMddhhmmss").toLatin1() +
                   " +0000\" stop=\"" +
                   first.addSecs(60 * n + 60).toString("yyyyMMddhhmmss").toLatin1() +
                   " +0000\" channel=\"Big.tv\"><title>Minute</title></programme>\n";
        big += "</tv>";
        const QString large = viewer.folder() + "/large.xml";
        WriteWholeFile(large, big);
        const qsizetype rows = sources->sources->topLevelItemCount();
        sources->address->setText(large);
        sources->add->click();
        QCOMPARE(sources->sources->topLevelItemCount(), rows + 1);
        sources->sources->setCurrentItem(sources->sources->topLevelItem(int(rows)));
        sources->remove->click();
        QCOMPARE(sources->sources->topLevelItemCount(), rows);

        // A source added after it is read once the store is free again; a
        // text longer than is kept is cut, and the status line says so.
        const QString small = viewer.folder() + "/small.xml";
        WriteWholeFile(small,
                       "<tv><channel id=\"Small.tv\"/><programme start=\"20240315120000\" "
                       "stop=\"20240315130000\" channel=\"Small.tv\"><title>T</title><desc>" +
                           QByteArray(5000, 'x') + "</desc></programme></tv>");
        sources->address->setText(small);
        sources->add->click();
        QTRY_VERIFY_WITH_TIMEOUT(
            sources->sources->topLevelItem(int(rows))->text(2).startsWith("Read "), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(
            window.lblStatus->text(),
            "The TV guide " + small + " was read, but a text longer than 4 KB was cut.", kWait);
        GuideStore store(viewer.storePath());
        QVERIFY(store.programmes("Big.tv", first, first.addDays(200)).isEmpty());
        QVERIFY(!store.source(large).loaded.isValid());
        QVERIFY(!window.lblStatus->text().contains(large));
        viewer.stop();
    }

    // The editor shows the channel a station matched, and the user's
    // choice (another channel, or none) is kept with the station and used.
    void theEditorChoosesTheGuideChannel() {
        GuideViewer viewer(m_server.url("/guide.xml.gz"));
        TfrmMain& window = viewer.startWithGuide();
        Select(window, "One HD");
        QTRY_VERIFY_WITH_TIMEOUT(window.lblGuide->text().contains("Noon"), kWait);

        QCOMPARE(ChooseGuideChannel(viewer, window,
                                    [](const QComboBox& box) { return box.findData("Zwei.de"); }),
                 "Automatic: One (One.uk)");
        // The panel follows the choice once the lists are read again.
        QTRY_VERIFY2(window.lblGuide->text().contains("Krimi"),
                     qPrintable(window.lblGuide->text()));
        Select(window, "One HD"); // the lists filled again select nothing

        QCOMPARE(ChooseGuideChannel(viewer, window,
                                    [](const QComboBox& box) { return box.findText("None"); }),
                 "Zwei (Zwei.de)");
        QCOMPARE(QueryRows(window, "select x_guide_channel from station_extras x join stations s "
                                   "on s.s_id = x.s_id where s.s_name = 'One HD'"),
                 QStringList{"-"});
        QTRY_VERIFY(window.lblGuide->isHidden());
        viewer.stop();
    }

    // The View menu's "TV Guide" opens on the selected channel; a double
    // click on a channel's name in the grid plays that channel.
    void theGuideWindowPlaysAChannelOfTheGrid() {
        GuideViewer viewer(m_server.url("/guide.xml.gz"));
        TfrmMain& window = viewer.startWithGuide();
        Select(window, "One HD");
        QTRY_VERIFY_WITH_TIMEOUT(window.lblGuide->text().contains("Noon"), kWait);

        MenuItem(window.ViewMenu, "TVGuide1")->trigger();
        auto* guide = window.findChild<GuideWindow*>();
        QVERIFY(guide && guide->isVisible());
        auto* grid = guide->findChild<GuideGrid*>();
        QCOMPARE(grid->listings().size(), 2);
        QCOMPARE(grid->listings()[1].name, "Zwei (1080p)");
        // Its page chosen, as a click on its tab does; the second row, where
        // the mouse finds it.
        auto* pages = guide->findChild<QTabWidget*>();
        for (int page = 0; page < pages->count(); ++page)
            if (pages->widget(page)->isAncestorOf(grid))
                pages->setCurrentIndex(page);
        QVERIFY(grid->isVisible());
        // On the channel's name.
        QPoint second(grid->timeArea().left() / 2, grid->timeArea().top());
        while (grid->rowAt(second) != 1 && second.y() < grid->viewport()->height())
            second.ry() += 1;
        QCOMPARE(grid->rowAt(second), 1);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, second);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, second);
        QTRY_COMPARE_WITH_TIMEOUT(window.playback().nowPlaying()->station(), "Zwei (1080p)", kWait);

        // By keys: the first row's programme in full, and its Play.
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Home);
        QTest::keyClick(grid, Qt::Key_Return);
        auto* details = guide->findChild<GuideDetails*>();
        QVERIFY(details && details->isVisible());
        QCOMPARE(details->title()->text(), "<b>Noon</b> News"); // as the guide typed it
        QTest::mouseClick(details->play(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(window.playback().nowPlaying()->station(), "One HD", kWait);
        viewer.stop();
    }
};

ORVANTA_TEST_MAIN(TestViewerGuide)
#include "test_viewer_guide.moc"
