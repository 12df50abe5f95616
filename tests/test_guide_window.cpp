// The "TV Guide" window over a real guide store filled by the loader: a
// channel's programmes day by day in local time, and the grid of all
// channels around a chosen time.
#include "DrawnTexts.h"
#include "GuideDetails.h"
#include "GuideLoad.h"
#include "GuideStore.h"
#include "GuideWindow.h"
#include "SettableClock.h"
#include "TestMain.h"

#include "Contrast.h"

#include <QBuffer>
#include <QDateTimeEdit>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTreeWidget>
#include <ctime>
#include <memory>

namespace {

// A double click as the mouse gives it: a click, then a second press that
// the window system reports as a double click.
void DoubleClick(QWidget* widget, const QPoint& at) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
}

// A German channel given in its own zone and a British one in UTC; seen from
// a zone half an hour off the hour, so every time shown is converted.
const QByteArray kGuide =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n"
    "<tv generator-info-name=\"epg-grabber\">\n"
    "  <channel id=\"DasErste.de\"><display-name lang=\"de\">Das Erste</display-name></channel>\n"
    "  <channel id=\"BBCOne.uk\"><display-name>BBC One</display-name></channel>\n"
    "  <programme start=\"20261216160000 +0100\" stop=\"20261216170000 +0100\" "
    "channel=\"DasErste.de\"><title>Gestern</title></programme>\n"
    "  <programme start=\"20261216190000 +0100\" stop=\"20261216200000 +0100\" "
    "channel=\"DasErste.de\"><title>Vorabend</title></programme>\n"
    "  <programme start=\"20261217144500 +0100\" stop=\"20261217151500 +0100\" "
    "channel=\"DasErste.de\">\n"
    "    <title lang=\"de\">Tagesschau &amp; Wetter</title>\n"
    "    <desc lang=\"de\">Nachrichten &lt;b&gt;aus&lt;/b&gt; aller\n  Welt</desc>\n"
    "    <category lang=\"de\">Nachrichten</category><category lang=\"en\">News</category>\n"
    "  </programme>\n"
    "  <programme start=\"20261217151500 +0100\" stop=\"20261217164500 +0100\" "
    "channel=\"DasErste.de\"><title><![CDATA[Tatort <Krimi>]]></title></programme>\n"
    "  <programme start=\"20261218040000 +0100\" channel=\"DasErste.de\">"
    "<title>Morgenmagazin</title></programme>\n"
    "  <programme start=\"20261217133000 +0000\" stop=\"20261217143000 +0000\" "
    "channel=\"BBCOne.uk\"><title>EastEnders</title></programme>\n"
    "  <programme start=\"20261217143000 +0000\" stop=\"20261217150000 +0000\" "
    "channel=\"BBCOne.uk\"><title>News at Ten</title></programme>\n"
    "</tv>\n";

// Later, a second source adds an evening show.
const QByteArray kLateGuide =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<tv><programme start=\"20261217150000 +0000\" stop=\"20261217160000 +0000\" "
    "channel=\"BBCOne.uk\"><title>Late Show</title></programme></tv>\n";

QDateTime Utc(int day, int hour, int minute) {
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute), Qt::UTC);
}

void SetZone(const char* zone) {
    qputenv("TZ", zone);
    tzset();
}

const QList<GuideListing> kListings = {
    {1, QStringLiteral("Das Erste"), QStringLiteral("DasErste.de")},
    {2, QStringLiteral("BBC One"), QStringLiteral("BBCOne.uk")},
    {3, QStringLiteral("Radio without a guide"), QStringLiteral("Missing.tv")},
};

QStringList Row(const QTreeWidgetItem* item) {
    QStringList texts;
    for (int column = 0; column < item->columnCount(); ++column)
        texts << item->text(column);
    return texts;
}

} // namespace

class TestGuideWindow : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    SettableClock m_clock{Utc(17, 14, 0)}; // 19:30 in India
    std::unique_ptr<GuideStore> m_store;

    void load(const QString& source, const QByteArray& guide) {
        QBuffer buffer;
        buffer.setData(guide);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const GuideLoadOutcome outcome = LoadGuide(m_store->path(), source, buffer, m_clock.now());
        QVERIFY2(outcome.problem.isEmpty(), qPrintable(outcome.problem));
    }

    struct Shown {
        std::unique_ptr<GuideWindow> window;
        GuideGrid* grid;
    };
    Shown showGrid() {
        auto window = std::make_unique<GuideWindow>(*m_store, m_clock, nullptr);
        window->setListings(kListings);
        window->findChild<QTabWidget*>(QStringLiteral("guidePages"))->setCurrentIndex(1);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("the guide window was not shown");
        auto* grid = window->findChild<GuideGrid*>(QStringLiteral("guideGrid"));
        return {std::move(window), grid};
    }

    // Where `time` is drawn in the grid, worked out from its time area.
    static int XOf(const GuideGrid& grid, const QDateTime& time) {
        const QRect area = grid.timeArea();
        return area.left() +
               int(qRound(double(grid.interval().from.secsTo(time)) / (3 * 3600) * area.width()));
    }

private slots:
    void initTestCase() {
        SetZone("Asia/Kolkata");
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QVERIFY(m_folder.isValid());
        m_store = std::make_unique<GuideStore>(m_folder.filePath(QStringLiteral("guide.sqlite")));
        load(QStringLiteral("first.xml"), kGuide);
    }

    // From the start of today (local) on, day by day, in local time; the
    // programme running now marked; the guide's markup shown as it is.
    void channelPage() {
        GuideWindow window(*m_store, m_clock, nullptr);
        auto* heading = window.findChild<QLabel*>(QStringLiteral("guideChannelName"));
        auto* days = window.findChild<QTreeWidget*>(QStringLiteral("guideDays"));
        QVERIFY(heading && days);
        QCOMPARE(heading->text(), QStringLiteral("Select a channel that has a guide."));
        QCOMPARE(days->topLevelItemCount(), 0);

        window.showChannel(kListings[0]);
        QCOMPARE(heading->text(), QStringLiteral("Das Erste"));
        QCOMPARE(heading->textFormat(), Qt::PlainText);
        const QLocale locale;
        QCOMPARE(days->topLevelItemCount(), 2);
        QTreeWidgetItem* today = days->topLevelItem(0);
        QTreeWidgetItem* tomorrow = days->topLevelItem(1);
        QCOMPARE(today->text(0), locale.toString(QDate(2026, 12, 17), QLocale::LongFormat));
        QCOMPARE(tomorrow->text(0), locale.toString(QDate(2026, 12, 18), QLocale::LongFormat));
        QVERIFY(today->text(0).contains(QStringLiteral("Thursday")));
        QCOMPARE(today->childCount(), 3);
        // Yesterday's "Gestern" is gone; "Vorabend" ran over midnight.
        QCOMPARE(Row(today->child(0)), (QStringList{QStringLiteral("23:30–00:30"),
                                                    QStringLiteral("Vorabend"), QString()}));
        QCOMPARE(Row(today->child(1)),
                 (QStringList{QStringLiteral("19:15–19:45"), QStringLiteral("Tagesschau & Wetter"),
                              QStringLiteral("Nachrichten <b>aus</b> aller Welt")}));
        QCOMPARE(Row(today->child(2)), (QStringList{QStringLiteral("19:45–21:15"),
                                                    QStringLiteral("Tatort <Krimi>"), QString()}));
        QCOMPARE(tomorrow->childCount(), 1);
        QCOMPARE(Row(tomorrow->child(0)),
                 (QStringList{QStringLiteral("from 08:30"), QStringLiteral("Morgenmagazin"),
                              QString()}));

        QTreeWidgetItem* running = today->child(1);
        QCOMPARE(days->currentItem(), running);
        QVERIFY(running->font(1).bold());
        QVERIFY(!today->child(0)->font(1).bold() && !today->child(2)->font(1).bold());
        // The tool tip reads markup: the guide's own shows as typed.
        const QString tip = running->toolTip(2);
        QVERIFY(Qt::mightBeRichText(tip));
        QVERIFY2(tip.contains(QStringLiteral("Nachrichten &lt;b&gt;aus&lt;/b&gt; aller")),
                 qPrintable(tip));

        // A station whose channel has nothing says so.
        window.showChannel(kListings[2]);
        QCOMPARE(days->topLevelItemCount(), 0);
        QCOMPARE(heading->text(), QStringLiteral("Radio without a guide"));
        QVERIFY(!window.findChild<QLabel*>(QStringLiteral("guideChannelNote"))->isHidden());

        window.resize(900, 420);
        window.showChannel(kListings[0]);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A programme of the channel, double-clicked, plays the channel.
        QSignalSpy plays(&window, &GuideWindow::playRequested);
        DoubleClick(days->viewport(),
                    days->visualItemRect(days->topLevelItem(0)->child(2)).center());
        QCOMPARE(plays.count(), 1);
        QCOMPARE(plays.first().first().toInt(), 1);
        days->setCurrentItem(days->topLevelItem(0)->child(1));
        QVERIFY(
            window.grab().save(QDir::temp().filePath(QStringLiteral("guide_window_channel.png"))));
    }

    // Three hours from half an hour before the time chosen: each programme's
    // block where its times fall, titles as they are, readable.
    void gridBlocks() {
        Shown shown = showGrid();
        GuideGrid& grid = *shown.grid;
        QCOMPARE(grid.interval().from, Utc(17, 13, 30));
        QCOMPARE(grid.interval().to, Utc(17, 16, 30));
        struct Expected {
            int row;
            QString title;
            QDateTime start;
            QDateTime stop;
        };
        const QList<Expected> expected = {
            {0, QStringLiteral("Tagesschau & Wetter"), Utc(17, 13, 45), Utc(17, 14, 15)},
            {0, QStringLiteral("Tatort <Krimi>"), Utc(17, 14, 15), Utc(17, 15, 45)},
            {1, QStringLiteral("EastEnders"), Utc(17, 13, 30), Utc(17, 14, 30)},
            {1, QStringLiteral("News at Ten"), Utc(17, 14, 30), Utc(17, 15, 0)},
        };
        for (int row = 0; row < 3; ++row) {
            QList<GuideBlock> blocks = grid.blocks(row);
            for (const Expected& block : expected) {
                if (block.row != row)
                    continue;
                QVERIFY(!blocks.isEmpty());
                const GuideBlock drawn = blocks.takeFirst();
                QCOMPARE(drawn.programme.title, block.title);
                QVERIFY2(qAbs(drawn.rect.left() - XOf(grid, block.start)) <= 1,
                         qPrintable(block.title));
                QVERIFY2(qAbs(drawn.rect.right() + 1 - XOf(grid, block.stop)) <= 1,
                         qPrintable(block.title));
                QCOMPARE(grid.rowAt(drawn.rect.center()), row);
                QCOMPARE(grid.programmeAt(drawn.rect.center())->title, block.title);
            }
            QVERIFY(blocks.isEmpty());
        }
        QCOMPARE(grid.rowAt(QPoint(5, 2)), -1); // the ruler

        // The tool tip of a block reads markup: the title shows as typed.
        const QPoint tatort = grid.blocks(0).last().rect.center();
        QHelpEvent help(QEvent::ToolTip, tatort, grid.viewport()->mapToGlobal(tatort));
        QApplication::sendEvent(grid.viewport(), &help);
        QVERIFY2(QToolTip::text().contains(QStringLiteral("<b>Tatort &lt;Krimi&gt;</b>")) &&
                     QToolTip::text().contains(QStringLiteral("19:45–21:15")),
                 qPrintable(QToolTip::text()));
        QToolTip::hideText();

        // What the grid draws: names, titles as plain text, the ruler's
        // half hours in local time; all of it readable.
        QStringList drawn;
        for (const DrawnText& text : DrawnTexts(&grid)) {
            drawn << text.text;
            QVERIFY2(ContrastRatio(text.colour, text.behind) >= kReadableContrast,
                     qPrintable(text.text));
        }
        for (const QString& text :
             {QStringLiteral("Das Erste"), QStringLiteral("BBC One"),
              QStringLiteral("Tatort <Krimi>"), QStringLiteral("EastEnders"),
              QStringLiteral("19:30"), QStringLiteral("20:00"), QStringLiteral("21:30")})
            QVERIFY2(drawn.contains(text), qPrintable(drawn.join(QLatin1Char('|'))));

        QVERIFY(shown.window->grab().save(
            QDir::temp().filePath(QStringLiteral("guide_window_grid.png"))));
    }

    // A double click on a station's name, or where its row shows no
    // programme, plays it; on a programme it shows the programme in full,
    // whose Play plays the station; elsewhere nothing.
    void gridDoubleClick_data() {
        QTest::addColumn<int>("row"); // -1: below the rows
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("played");      // 0: none
        QTest::addColumn<QString>("details"); // the title shown in full, if any
        QTest::newRow("name") << 0 << "name" << 1 << "";
        QTest::newRow("programme") << 0 << "Tatort <Krimi>" << 1 << "Tatort <Krimi>";
        QTest::newRow("other row's programme") << 1 << "News at Ten" << 2 << "News at Ten";
        QTest::newRow("row without programmes") << 2 << "time" << 3 << "";
        QTest::newRow("ruler") << -2 << "time" << 0 << "";
        QTest::newRow("below the rows") << -1 << "time" << 0 << "";
    }
    void gridDoubleClick() {
        QFETCH(int, row);
        QFETCH(QString, where);
        QFETCH(int, played);
        QFETCH(QString, details);
        Shown shown = showGrid();
        GuideGrid& grid = *shown.grid;
        const int rowHeight = grid.blocks(0).first().rect.height() + 4;
        const QRect area = grid.timeArea();
        const int y = row == -2   ? area.top() / 2
                      : row == -1 ? area.top() + 3 * rowHeight + rowHeight / 2
                                  : area.top() + row * rowHeight + rowHeight / 2;
        QPoint at(where == QStringLiteral("name") ? area.left() / 2 : area.center().x(), y);
        for (const GuideBlock& block : grid.blocks(row))
            if (block.programme.title == where)
                at = block.rect.center();
        QVERIFY(area.bottom() > area.top() + 4 * rowHeight);

        QSignalSpy plays(shown.window.get(), &GuideWindow::playRequested);
        DoubleClick(grid.viewport(), at);
        auto* full = shown.window->findChild<GuideDetails*>();
        QCOMPARE(full && full->isVisible(), !details.isEmpty());
        if (full && full->isVisible()) {
            QCOMPARE(full->title()->text(), details);
            QCOMPARE(plays.count(), 0);
            full->play()->click();
            QVERIFY(!full->isVisible());
        }
        if (played == 0) {
            QCOMPARE(plays.count(), 0);
        } else {
            QCOMPARE(plays.count(), 1);
            QCOMPARE(plays.first().first().toInt(), played);
        }
    }

    // The arrow keys move by channel and by programme; a screen reader hears
    // the channel, times and title of the programme the keys are on; Enter
    // shows it in full (its whole description), or plays a channel that has
    // no programme there.
    void gridKeys() {
        Shown shown = showGrid();
        GuideGrid& grid = *shown.grid;
        grid.setFocus();
        QSignalSpy plays(shown.window.get(), &GuideWindow::playRequested);
        const QList<std::pair<Qt::Key, QString>> steps{
            {Qt::Key_Down, "Das Erste: 19:15–19:45 Tagesschau & Wetter"},
            {Qt::Key_Right, "Das Erste: 19:45–21:15 Tatort <Krimi>"},
            {Qt::Key_Left, "Das Erste: 19:15–19:45 Tagesschau & Wetter"},
            // Along the channels, on what runs at the same time.
            {Qt::Key_Down, "BBC One: 19:00–20:00 EastEnders"},
            {Qt::Key_Right, "BBC One: 20:00–20:30 News at Ten"},
            {Qt::Key_Up, "Das Erste: 19:45–21:15 Tatort <Krimi>"},
            {Qt::Key_Left, "Das Erste: 19:15–19:45 Tagesschau & Wetter"},
        };
        for (const auto& [key, heard] : steps) {
            QTest::keyClick(&grid, key);
            QCOMPARE(grid.accessibleDescription(), heard);
        }
        QTest::keyClick(&grid, Qt::Key_Return);
        auto* full = shown.window->findChild<GuideDetails*>();
        QVERIFY(full && full->isVisible());
        QCOMPARE(full->title()->text(), "Tagesschau & Wetter");
        QVERIFY2(full->when()->text().startsWith("Das Erste, ") &&
                     full->when()->text().endsWith("19:15–19:45"),
                 qPrintable(full->when()->text()));
        QCOMPARE(full->description()->toPlainText(), "Nachrichten <b>aus</b> aller\n  Welt");
        QCOMPARE(full->category()->text(), "Category: Nachrichten");
        QVERIFY(!full->category()->isHidden());
        full->close();
        // One without a category says nothing of it.
        QTest::keyClick(&grid, Qt::Key_Right);
        QTest::keyClick(&grid, Qt::Key_Return);
        QCOMPARE(full->title()->text(), "Tatort <Krimi>");
        QVERIFY(full->category()->isHidden());
        full->close();
        QCOMPARE(plays.count(), 0);
        QTest::keyClick(&grid, Qt::Key_End);
        QCOMPARE(grid.accessibleDescription(), QStringLiteral("Radio without a guide"));
        QTest::keyClick(&grid, Qt::Key_Enter);
        QCOMPARE(plays.count(), 1);
        QCOMPARE(plays[0].first().toInt(), 3);
    }

    // A title as long as a guide may keep stays within the programme's
    // window: its start is shown, all of it in the tool tip.
    void aLongTitleKeepsTheProgrammeWindowWhole() {
        GuideDetails details(nullptr);
        GuideProgramme programme;
        programme.title = QString("Very long title ").repeated(256);
        programme.start = Utc(17, 14, 0);
        programme.stop = Utc(17, 15, 0);
        details.showProgramme(1, "Das Erste", programme);
        QVERIFY(QTest::qWaitForWindowExposed(&details));
        QVERIFY(details.title()->text().startsWith("Very long title"));
        QVERIFY(details.title()->text().endsWith(u'…'));
        QVERIFY(details.title()->text().size() < 200);
        QVERIFY(details.title()->toolTip().contains(programme.title.trimmed()));
        // The times and the description stay in sight.
        QVERIFY(details.when()->geometry().bottom() < details.height());
        QVERIFY(details.when()->geometry().top() > details.title()->geometry().top());
        details.close();
    }

    // Another time moves the interval shown; "Now" brings it back.
    void gridTime() {
        Shown shown = showGrid();
        GuideGrid& grid = *shown.grid;
        auto* time = shown.window->findChild<QDateTimeEdit*>(QStringLiteral("guideTime"));
        QVERIFY(time);
        QCOMPARE(time->dateTime().toUTC(), Utc(17, 14, 0));

        time->setDateTime(Utc(17, 15, 30).toLocalTime()); // 21:00 in India
        QCOMPARE(grid.interval().from, Utc(17, 15, 0));
        const QList<GuideBlock> first = grid.blocks(0);
        QCOMPARE(first.size(), 1);
        QCOMPARE(first[0].programme.title, QStringLiteral("Tatort <Krimi>"));
        QCOMPARE(first[0].rect.left(), grid.timeArea().left()); // began before
        QVERIFY(qAbs(first[0].rect.right() + 1 - XOf(grid, Utc(17, 15, 45))) <= 1);
        QVERIFY(grid.blocks(1).isEmpty()); // "News at Ten" ended where the interval starts

        // The next morning: a programme without an end runs to the end of the interval.
        time->setDateTime(Utc(18, 3, 30).toLocalTime());
        const QList<GuideBlock> morning = grid.blocks(0);
        QCOMPARE(morning.size(), 1);
        QCOMPARE(morning[0].programme.title, QStringLiteral("Morgenmagazin"));
        QCOMPARE(morning[0].rect.left(), grid.timeArea().left());
        QCOMPARE(morning[0].rect.right(), grid.timeArea().right());

        QTest::mouseClick(shown.window->findChild<QPushButton*>(QStringLiteral("guideNow")),
                          Qt::LeftButton);
        QCOMPARE(grid.interval().from, Utc(17, 13, 30));
        QCOMPARE(grid.blocks(0).size(), 2);
    }

    // A thousand stations: only the rows in view are read from the store,
    // wherever the list is scrolled.
    void gridReadsRowsInView() {
        Shown shown = showGrid();
        GuideGrid& grid = *shown.grid;
        QList<GuideListing> many;
        for (int id = 1; id <= 1000; ++id)
            many << GuideListing{id, QStringLiteral("Station %1").arg(id),
                                 id % 2 ? QStringLiteral("DasErste.de")
                                        : QStringLiteral("BBCOne.uk")};
        shown.window->setListings(many);
        const int rowHeight = grid.blocks(0).first().rect.height() + 4;
        const int inView = grid.timeArea().height() / rowHeight + 2;
        grid.viewport()->repaint();
        QVERIFY2(grid.rowsRead() > 0 && grid.rowsRead() <= inView + 1,
                 qPrintable(QString::number(grid.rowsRead())));

        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
        shown.window->refresh();
        grid.viewport()->repaint();
        QVERIFY2(grid.rowsRead() <= inView, qPrintable(QString::number(grid.rowsRead())));
        // On its name.
        const QPoint lastRow(grid.timeArea().left() / 2, grid.timeArea().bottom() - 3);
        QCOMPARE(grid.rowAt(lastRow), 999);
        QSignalSpy plays(shown.window.get(), &GuideWindow::playRequested);
        DoubleClick(grid.viewport(), lastRow);
        QCOMPARE(plays.count(), 1);
        QCOMPARE(plays.first().first().toInt(), 1000);
    }

    // A load later shows after refresh, on both pages.
    void refreshAfterLoad() {
        Shown shown = showGrid();
        GuideGrid& grid = *shown.grid;
        shown.window->showChannel(kListings[1]);
        auto* days = shown.window->findChild<QTreeWidget*>(QStringLiteral("guideDays"));
        QCOMPARE(days->topLevelItem(0)->childCount(), 2);
        QCOMPARE(grid.blocks(1).size(), 2);

        load(QStringLiteral("late.xml"), kLateGuide);
        shown.window->refresh();
        QCOMPARE(days->topLevelItem(0)->childCount(), 3);
        QCOMPARE(Row(days->topLevelItem(0)->child(2)).mid(0, 2),
                 (QStringList{QStringLiteral("20:30–21:30"), QStringLiteral("Late Show")}));
        const QList<GuideBlock> blocks = grid.blocks(1);
        QCOMPARE(blocks.size(), 3);
        QCOMPARE(blocks.last().programme.title, QStringLiteral("Late Show"));
    }

    // The ruler marks the full and half hours of the local clock, also in a
    // zone a quarter of an hour off them.
    void rulerMarks_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("chosen");
        QTest::addColumn<QDateTime>("firstMark");
        QTest::newRow("half an hour off")
            << QByteArray("Asia/Kolkata") << Utc(17, 14, 10) << Utc(17, 14, 0);
        QTest::newRow("a quarter off")
            << QByteArray("Asia/Kathmandu") << Utc(17, 14, 10) << Utc(17, 13, 45);
        QTest::newRow("UTC") << QByteArray("UTC") << Utc(17, 14, 10) << Utc(17, 14, 0);
    }
    void rulerMarks() {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, chosen);
        QFETCH(QDateTime, firstMark);
        SetZone(zone.constData());
        const QList<QDateTime> marks = GuideRulerMarks(GuideIntervalAround(chosen));
        SetZone("Asia/Kolkata");
        QCOMPARE(marks.size(), 6);
        QCOMPARE(marks.first(), firstMark);
        for (qsizetype i = 1; i < marks.size(); ++i)
            QCOMPARE(marks[i - 1].secsTo(marks[i]), 1800);
    }
};

ORVANTA_TEST_MAIN(TestGuideWindow)
#include "test_guide_window.moc"
