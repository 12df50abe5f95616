// The station directory's answers: a page of 100 stations from its bytes'
// arrival to the results table drawn (read off the interface thread, as the
// client reads it, then shown and painted), goal at most 50 ms; and a
// 10,000-station answer read into records beside a bare
// QJsonDocument::fromJson of the same bytes, goal at most 1.5 times; and,
// through the viewer, a search whose logos in sight all load: the interface
// thread's longest stall meanwhile, goal at most 50 ms. A page appended to
// the most results a search shows is drawn within the same 50 ms.
#include "ChannelFixture.h"
#include "DirectoryRecords.h"
#include "DirectoryResults.h"
#include "DirectoryServer.h"
#include "Measure.h"
#include "Settings.h"
#include "StationDirectoryWindow.h"
#include "TestMain.h"
#include "ViewerFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtConcurrent>
#include <cstdio>

namespace {

constexpr int kRounds = 21;
constexpr double kDrawGoalMs = 50;
constexpr double kParseGoal = 1.5;
constexpr double kStallGoalMs = 50;

QByteArray Answer(int stations) {
    QJsonArray records;
    for (int n = 1; n <= stations; ++n)
        records << testsupport::DirectoryServer::station(
            n, QStringLiteral("http://127.0.0.1:8000/live.mp3"),
            QStringLiteral("http://127.0.0.1:8000/listen.pls"));
    return QJsonDocument(records).toJson(QJsonDocument::Compact);
}

// The viewer searching a local stand-in of the directory, the logos of its
// results in sight fetched into an empty cache, decoded and shown: the
// longest time between two turns of the interface thread's event loop, from
// Enter until the last of them is shown. Negative when the search did not
// finish.
double LongestStall() {
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    testsupport::DirectoryServer directory(QStringLiteral("http://127.0.0.1:9/live.mp3"),
                                           QStringLiteral("http://127.0.0.1:9/listen.pls"));
    if (!directory.start())
        return -1;
    QDir().mkpath(QFileInfo(Settings::filePath()).path());
    WriteWholeFile(Settings::filePath(),
                   "[Directory]\nServers=\"" + directory.baseUrl().toUtf8() + "\"\n");
    ViewerFixture viewer;
    MakeEncipheredDatabase(viewer.datPath(), {"Local;;Music;;http://127.0.0.1:9/a;;Norway"});
    TfrmMain& window = viewer.start();
    window.StationsMenu->findChild<QAction*>(QStringLiteral("StationDirectory1"))->trigger();
    auto* results = window.findChild<StationDirectoryWindow*>();
    if (!results)
        return -1;
    QTest::qWait(500); // the filter lists come

    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer turns;
    QObject::connect(&turns, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    turns.start(1);
    clock.start();
    auto* name = results->findChild<QLineEdit*>(QStringLiteral("editDirectoryName"));
    name->setText(QStringLiteral("Radio"));
    QMetaObject::invokeMethod(name, &QLineEdit::returnPressed);
    const DirectoryResults& table = results->results();
    DirectoryResults unlit;
    unlit.replace({DirectoryStation{}});
    const QImage placeholder =
        unlit.data(unlit.index(0, DirectoryResults::Logo), Qt::DecorationRole)
            .value<QPixmap>()
            .toImage();
    const auto* view = results->findChild<QTableView*>(QStringLiteral("tblDirectoryResults"));
    const auto allShown = [&] {
        if (table.rowCount() != 100)
            return false;
        const int last = view->rowAt(view->viewport()->height() - 1);
        for (int row = std::max(view->rowAt(0), 0); row <= (last < 0 ? 99 : last); ++row)
            if (table.data(table.index(row, DirectoryResults::Logo), Qt::DecorationRole)
                    .value<QPixmap>()
                    .toImage() == placeholder)
                return false;
        return true;
    };
    const bool done = QTest::qWaitFor(allShown, 60000);
    turns.stop();
    viewer.stop();
    return done ? double(longest) / 1e6 : -1;
}

} // namespace

namespace {

// A page's stations read as the client reads them: off the interface thread.
std::vector<DirectoryStation> ReadOffThread(const QByteArray& page) {
    QFuture<std::vector<DirectoryStation>> parsed = QtConcurrent::run([&page] {
        QString problem;
        return ParseStations(page, &problem).value_or(std::vector<DirectoryStation>{});
    });
    parsed.waitForFinished();
    return parsed.result();
}

} // namespace

int main(int argc, char** argv) {
    TestApplication app(argc, argv);

    // A page of 100, arrival to drawn.
    const QByteArray page = Answer(100);
    StationDirectoryWindow window(nullptr);
    window.show();
    auto* table = window.findChild<QTableView*>(QStringLiteral("tblDirectoryResults"));
    std::vector<double> drawn;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = SteadyClock::now();
        window.showPage(ReadOffThread(page), false);
        table->viewport()->repaint();
        drawn.push_back(millisecondsSince(start));
        QCoreApplication::processEvents();
    }
    const double drawnMs = median(drawn);
    std::printf("100 results, arrival to table drawn: median %.2f ms (goal at most %.0f ms) %s\n",
                drawnMs, kDrawGoalMs, drawnMs <= kDrawGoalMs ? "met" : "NOT MET");

    // The last page of the most a search shows, appended after 9,900.
    std::vector<double> appended;
    for (int round = 0; round < kRounds; ++round) {
        for (int pages = 0; pages < kMostDirectoryResults / kDirectoryPageSize - 1; ++pages)
            window.showPage(ReadOffThread(page), pages > 0);
        QCoreApplication::processEvents();
        table->scrollToBottom();
        table->viewport()->repaint();
        const auto start = SteadyClock::now();
        window.showPage(ReadOffThread(page), true);
        table->scrollToBottom();
        table->viewport()->repaint();
        appended.push_back(millisecondsSince(start));
        QCoreApplication::processEvents();
    }
    const double appendedMs = median(appended);
    std::printf("100 results after 9,900, arrival to table drawn: median %.2f ms (goal at most "
                "%.0f ms) %s\n",
                appendedMs, kDrawGoalMs, appendedMs <= kDrawGoalMs ? "met" : "NOT MET");

    // 10,000 stations read beside the bare JSON parse.
    const QByteArray large = Answer(10000);
    std::vector<double> bare;
    std::vector<double> records;
    for (int round = 0; round < 9; ++round) {
        // Both timed to the end of what they made: the reading drops its
        // document before it returns.
        auto start = SteadyClock::now();
        bool isArray = false;
        {
            const QJsonDocument document = QJsonDocument::fromJson(large);
            isArray = document.isArray();
        }
        bare.push_back(millisecondsSince(start));
        if (!isArray)
            return 1;
        start = SteadyClock::now();
        QString problem;
        const auto stations = ParseStations(large, &problem);
        records.push_back(millisecondsSince(start));
        if (!stations || stations->size() != 10000)
            return 1;
    }
    const double bareMs = median(bare);
    const double recordsMs = median(records);
    const double ratio = recordsMs / bareMs;
    std::printf("10,000 stations (%.1f MB) read: median %.1f ms, bare QJsonDocument::fromJson "
                "%.1f ms: %.2fx (goal at most %.1fx) %s\n",
                double(large.size()) / (1024 * 1024), recordsMs, bareMs, ratio, kParseGoal,
                ratio <= kParseGoal ? "met" : "NOT MET");

    const double stallMs = LongestStall();
    if (stallMs < 0) {
        std::printf("the search with its logos did not finish\n");
        return 1;
    }
    std::printf("a search, its logos in sight loading: longest interface-thread stall %.1f ms "
                "(goal at most %.0f ms) %s\n",
                stallMs, kStallGoalMs, stallMs <= kStallGoalMs ? "met" : "NOT MET");
    return 0;
}
