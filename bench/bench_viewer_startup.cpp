// Start-up of the viewer on a channel database of 100,000 stations, beside
// the least any program has to do with that database: decipher it, open it
// and read every listed station once. A warm start should stay within 3x of
// that floor, and filling the lists with the progress window within 2x of
// filling them without it. Last, the same start with a guide store of
// many channels (as many as three guides may keep, and a source of a million
// stored before there was a bound): it should start as fast.
#include "Application.h"
#include "ChannelFixture.h"
#include "Crypt.h"
#include "CryptKeySetting.h"
#include "GuideStore.h"
#include "LargeChannelDatabase.h"
#include "Measure.h"
#include "PlayerFactory.h"
#include "RecordingShell.h"
#include "ScriptedDialogs.h"
#include "StationLists.h"
#include "TestMain.h"
#include "ViewerBenchMain.h"
#include "WebBrowser.h"
#include "uMain.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kRounds = 3;
constexpr int kWaitLimitMs = 30000;

// Lets events through until `done` holds; checks every 2 ms so the wait
// neither spins against the web engine's processes nor blurs the figure.
bool waitFor(const std::function<bool()>& done) {
    if (done())
        return true;
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(kWaitLimitMs, &loop, &QEventLoop::quit);
    check.start(2);
    loop.exec();
    return done();
}

// Deciphers, opens and reads every listed station once, each column's value:
// what no start-up can go below.
double readEveryStation(const QString& datPath, const QString& workingCopy, int& rows) {
    const QString name = QStringLiteral("floor");
    const auto start = SteadyClock::now();
    DecryptToFile(datPath, workingCopy, ConfiguredCryptKey());
    qint64 valid = 0;
    rows = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(workingCopy);
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(
                QStringLiteral("select * from stations where s_language<>'1' order by s_name")))
            throw std::runtime_error(query.lastError().text().toStdString());
        const int columns = query.record().count();
        while (query.next()) {
            ++rows;
            for (int column = 0; column < columns; ++column)
                valid += query.value(column).isValid();
        }
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    const double took = millisecondsSince(start);
    QFile::remove(workingCopy);
    if (valid == 0)
        throw std::runtime_error("the floor read no values");
    return took;
}

struct StartFigures {
    double construction = 0; // the window's creation sequence
    double shown = 0;        // from construction to the window exposed
    double pageComplete = 0; // from construction to the start page loaded
};

// One viewer on the shared program folder and a temporary folder of its own,
// started and stopped as the program entry does.
class Viewer {
public:
    Viewer(const QString& programFolder, PlayerFactory& players)
        : m_programFolder(programFolder), m_players(players) {}

    StartFigures start() {
        StartFigures figures;
        const ViewerServices services{dialogs, shell, m_players, m_programFolder,
                                      m_temp.path() + '/'};
        const auto begin = SteadyClock::now();
        window = std::make_unique<TfrmMain>(services);
        figures.construction = millisecondsSince(begin);
        window->show();
        if (!waitFor(
                [this] { return window->windowHandle() && window->windowHandle()->isExposed(); }))
            throw std::runtime_error("the window was not exposed");
        figures.shown = millisecondsSince(begin);
        if (!waitFor([this] {
                return window->WebBrowser->ReadyState() == TWebBrowser::READYSTATE_COMPLETE;
            }))
            throw std::runtime_error("the start page did not load");
        figures.pageComplete = millisecondsSince(begin);
        return figures;
    }

    // As the tests' fixture stops it: close, then the shutdown.
    void stop() {
        window->close();
        window->FormDestroy();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    ScriptedDialogs dialogs;
    RecordingShell shell;
    std::unique_ptr<TfrmMain> window;

private:
    QString m_programFolder;
    PlayerFactory& m_players;
    QTemporaryDir m_temp;
};

int childCount(const QTreeWidget* tree) {
    int count = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        count += tree->topLevelItem(i)->childCount();
    return count;
}

// Figures of a viewer that did not load the whole database would mislead.
void checkLoaded(const Viewer& viewer, const LargeChannelDatabase& shape) {
    for (const ScriptedDialogs::Box& box : viewer.dialogs.boxes)
        std::fprintf(stderr, "viewer message: %s\n", qPrintable(box.text));
    const TfrmMain& window = *viewer.window;
    const int listed = childCount(window.tvStations) + childCount(window.channelsCountry);
    if (listed != shape.listed || window.lsvFavorites->count() != shape.favourites)
        throw std::runtime_error(QStringLiteral("the viewer lists %1 stations and %2 favourites, "
                                                "the database holds %3 and %4")
                                     .arg(listed)
                                     .arg(window.lsvFavorites->count())
                                     .arg(shape.listed)
                                     .arg(shape.favourites)
                                     .toStdString());
}

template <typename Run> double timed(Run run) {
    const auto start = SteadyClock::now();
    run();
    return millisecondsSince(start);
}

// A guide store of three sources of the most channels a guide may give,
// and one of a million; returns the channels written.
qint64 writeLargeGuideStore(const QString& path) {
    { GuideStore made(path); }
    qint64 written = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "guide");
        db.setDatabaseName(path);
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
        db.transaction();
        QSqlQuery source(db);
        QSqlQuery channel(db);
        source.prepare(QStringLiteral("insert into sources (id, address) values (?, ?)"));
        channel.prepare(
            QStringLiteral("insert into channels (source, id, names) values (?, ?, ?)"));
        const QList<qint64> sizes{kMostGuideChannels, kMostGuideChannels, kMostGuideChannels,
                                  1000000};
        for (qsizetype n = 0; n < sizes.size(); ++n) {
            source.addBindValue(n + 1);
            source.addBindValue(QStringLiteral("http://127.0.0.1:9/guide%1.xml").arg(n));
            source.exec();
            for (qint64 i = 0; i < sizes[n]; ++i, ++written) {
                channel.addBindValue(n + 1);
                channel.addBindValue(QStringLiteral("Channel%1.%2").arg(i).arg(n));
                channel.addBindValue(QStringLiteral("Channel %1").arg(i));
                if (!channel.exec())
                    throw std::runtime_error(channel.lastError().text().toStdString());
            }
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase("guide");
    return written;
}

int run() {
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    QTemporaryDir program;
    QTemporaryDir work;
    if (!program.isValid() || !work.isValid())
        throw std::runtime_error("cannot make the temporary folders");
    const QString programFolder = program.path() + '/';
    const QString datPath = programFolder + QStringLiteral("Orvanta.dat");
    WriteWholeFile(programFolder + QStringLiteral("welcome.htm"),
                   "<html><body>Welcome</body></html>");

    LargeChannelDatabase shape;
    const double written = timed([&] { WriteLargeChannelDatabase(datPath, shape); });
    std::printf("channel database: %d stations (%d listed, %d favourites), %d genres, "
                "%d countries, %.1f MiB; written in %.1f s\n",
                shape.stations, shape.listed, shape.favourites, shape.genres, shape.countries,
                double(shape.plainBytes) / (1 << 20), written / 1000);

    std::vector<double> floors;
    for (int round = 0; round < kRounds; ++round) {
        int rows = 0;
        floors.push_back(readEveryStation(datPath, work.filePath("floor.db"), rows));
        if (rows != shape.listed)
            throw std::runtime_error("the floor read the wrong number of stations");
    }
    const double floor = median(floors);
    std::printf("floor: decipher, open, read every listed station  %8.1f ms (median of %d)\n",
                floor, kRounds);

    PlayerFactory players(MpvPlayer::Options{"null", "null"});

    // The web engine's first start in a process is a one-off cost.
    StartFigures first;
    {
        Viewer viewer(programFolder, players);
        first = viewer.start();
        checkLoaded(viewer, shape);
        viewer.stop();
    }
    std::printf("viewer start, first in the process: shown          %8.1f ms "
                "(construction %.1f ms, start page complete %.1f ms)\n",
                first.shown, first.construction, first.pageComplete);

    std::vector<double> shown, construction, page, quiet, progress;
    for (int round = 0; round < kRounds; ++round) {
        Viewer viewer(programFolder, players);
        const StartFigures figures = viewer.start();
        checkLoaded(viewer, shape);
        shown.push_back(figures.shown);
        construction.push_back(figures.construction);
        page.push_back(figures.pageComplete);
        if (round == kRounds - 1) {
            // Interleaved, so a drift in the machine's load hits both alike.
            for (int fill = 0; fill < kRounds; ++fill) {
                quiet.push_back(timed([&] { viewer.window->lists().LoadStations(false); }));
                // With its window the fill runs from the event loop: timed
                // to its end.
                progress.push_back(timed([&] {
                    StationLists& lists = viewer.window->lists();
                    QEventLoop loop;
                    bool filled = false;
                    QObject::connect(&lists, &StationLists::filled, &loop, [&] {
                        filled = true;
                        loop.quit();
                    });
                    lists.LoadStations(true);
                    if (!filled)
                        loop.exec();
                }));
            }
            checkLoaded(viewer, shape);
        }
        viewer.stop();
    }
    const double warm = median(shown);
    std::printf("viewer start, warm: shown                          %8.1f ms (median of %d)\n",
                warm, kRounds);
    std::printf("  construction (database, lists, players)          %8.1f ms\n",
                median(construction));
    std::printf("  start page complete                              %8.1f ms\n", median(page));
    std::printf("ratio (warm start / floor): %.2fx (goal: at most 3x)\n", warm / floor);

    const qint64 guideChannels = writeLargeGuideStore(GuideStore::defaultPath());
    std::vector<double> withGuide;
    for (int round = 0; round < kRounds; ++round) {
        Viewer viewer(programFolder, players);
        withGuide.push_back(viewer.start().shown);
        checkLoaded(viewer, shape);
        viewer.stop();
    }
    std::printf("viewer start, warm, beside a guide store of %lld channels: shown %8.1f ms "
                "(median of %d): %.2fx the floor (goal: at most 3x)\n",
                static_cast<long long>(guideChannels), median(withGuide), kRounds,
                median(withGuide) / floor);

    const double withoutProgress = median(quiet);
    const double withProgress = median(progress);
    std::printf("LoadStations(false)                                %8.1f ms (median of %d)\n",
                withoutProgress, kRounds);
    std::printf("LoadStations(true)                                 %8.1f ms (median of %d)\n",
                withProgress, kRounds);
    std::printf("ratio (LoadStations(true) / LoadStations(false)): %.2fx (goal: at most 2x)\n",
                withProgress / withoutProgress);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return RunViewerBenchmark(argc, argv, "bench_viewer_startup", run);
}
