// Start-up of the viewer on 100,000 stations of which 20,000 have logos in
// the disk cache, beside the same start on the same stations without logos.
// The logos are read and decoded off the interface thread, so the start
// should stay within 1.2x; the time until nine in ten show is printed too,
// and what the viewer holds then beside the start without logos: only
// row-sized pictures stay in memory, so 10,000 logos should take less than
// 50 MB.
#include "ChannelFixture.h"
#include "Crypt.h"
#include "CryptKeySetting.h"
#include "LargeChannelDatabase.h"
#include "LogoRules.h"
#include "Measure.h"
#include "PeakMemory.h"
#include "PlayerFactory.h"
#include "RecordingShell.h"
#include "ScriptedDialogs.h"
#include "Sql.h"
#include "StationExtras.h"
#include "StationLists.h"
#include "ViewerBenchMain.h"
#include "uMain.h"

#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kRounds = 5;
constexpr int kWithLogos = 20000;
constexpr int kWaitLimitMs = 60000;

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

QString logoAddress(int n) {
    return QStringLiteral("http://127.0.0.1:9/logos/%1.png").arg(n);
}

// Gives the first `count` stations a logo and puts each logo's picture in
// the cache, as a run that fetched them leaves it.
void addCachedLogos(const QString& datPath, const QString& cacheFolder, int count) {
    const QString plain = datPath + QStringLiteral(".plain");
    if (!DecryptToFile(datPath, plain, ConfiguredCryptKey()))
        throw std::runtime_error("cannot decipher the database");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "logos");
        db.setDatabaseName(plain);
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
        CreateStationExtras(db);
        db.transaction();
        StationExtrasWriter writer(db);
        QSqlQuery ids = RunSql(db, QStringLiteral("select s_id from stations order by s_id"));
        QList<int> stations;
        while (ids.next() && stations.size() < count)
            stations << ids.value(0).toInt();
        ids.finish();
        for (qsizetype i = 0; i < stations.size(); ++i) {
            StationExtras extras;
            extras.logo = logoAddress(int(i));
            writer.write(stations[i], extras);
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase("logos");
    if (!EncryptToFile(plain, datPath, ConfiguredCryptKey()))
        throw std::runtime_error("cannot encipher the database");
    QFile::remove(plain);

    QDir().mkpath(cacheFolder);
    for (int i = 0; i < count; ++i) {
        QImage image(96, 64, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i % 360, 200, 200));
        image.save(cacheFolder + LogoFileName(logoAddress(i)) + QStringLiteral(".png"), "PNG");
    }
}

struct Start {
    double shown = 0;    // from construction to the window exposed
    double allLogos = 0; // to every logo shown in the lists
    double grownMb = 0;  // resident memory then, beside before the start
};

Start startViewer(const QString& programFolder, PlayerFactory& players, int logos) {
    ScriptedDialogs dialogs;
    RecordingShell shell;
    QTemporaryDir temp;
    const ViewerServices services{dialogs, shell, players, programFolder, temp.path() + '/'};
    Start figures;
    const double before = statusMb("VmRSS:");
    const auto begin = SteadyClock::now();
    auto window = std::make_unique<TfrmMain>(services);
    window->show();
    if (!waitFor([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }))
        throw std::runtime_error("the window was not exposed");
    figures.shown = millisecondsSince(begin);
    if (logos > 0) {
        // Every station with a logo shows it once its picture is in.
        const qint64 plain = window->imglistIcons.value(0).cacheKey();
        const auto shownLogos = [&] {
            int count = 0;
            for (QTreeWidget* tree : {window->tvStations, window->channelsCountry})
                for (int i = 0; i < tree->topLevelItemCount(); ++i)
                    for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j)
                        count += tree->topLevelItem(i)->child(j)->icon(0).cacheKey() != plain &&
                                 tree->topLevelItem(i)->child(j)->icon(0).cacheKey() !=
                                     window->imglistIcons.value(1).cacheKey();
            return count;
        };
        QTimer poll;
        QEventLoop loop;
        int seen = 0;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            seen = shownLogos();
            if (seen >= logos * 9 / 10)
                loop.quit();
        });
        QTimer::singleShot(kWaitLimitMs, &loop, &QEventLoop::quit);
        poll.start(100);
        loop.exec();
        figures.allLogos = millisecondsSince(begin);
        std::printf("  logos shown: %d of %d listed with one\n", seen, logos);
    } else {
        // As long as the start with logos takes to show them, at most.
        QEventLoop settle;
        QTimer::singleShot(3000, &settle, &QEventLoop::quit);
        settle.exec();
    }
    figures.grownMb = statusMb("VmRSS:") - before;
    window->close();
    window->FormDestroy();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return figures;
}

int run() {
    QTemporaryDir plainProgram, logoProgram, cache;
    const QString plainFolder = plainProgram.path() + '/';
    const QString logoFolder = logoProgram.path() + '/';
    for (const QString& folder : {plainFolder, logoFolder})
        WriteWholeFile(folder + QStringLiteral("welcome.htm"), "<html><body>Welcome</body></html>");
    LargeChannelDatabase shape;
    WriteLargeChannelDatabase(plainFolder + QStringLiteral("Orvanta.dat"), shape);
    QFile::copy(plainFolder + QStringLiteral("Orvanta.dat"),
                logoFolder + QStringLiteral("Orvanta.dat"));
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    addCachedLogos(logoFolder + QStringLiteral("Orvanta.dat"), cache.path() + "/Orvanta/logos/",
                   kWithLogos);
    std::printf("channel database: %d stations, %d of them with a cached logo\n", shape.stations,
                kWithLogos);

    PlayerFactory players(MpvPlayer::Options{"null", "null"});
    startViewer(plainFolder, players, 0); // the web engine's first start is a one-off
    std::vector<double> without, with, logos, grownWithout, grownWith;
    for (int round = 0; round < kRounds; ++round) {
        // Interleaved, so a drift in the machine's load hits both alike.
        const Start plain = startViewer(plainFolder, players, 0);
        without.push_back(plain.shown);
        grownWithout.push_back(plain.grownMb);
        const Start figures = startViewer(logoFolder, players, kWithLogos);
        with.push_back(figures.shown);
        logos.push_back(figures.allLogos);
        grownWith.push_back(figures.grownMb);
    }
    std::printf("viewer start without logos: shown        %8.1f ms (median of %d)\n",
                median(without), kRounds);
    std::printf("viewer start with 20,000 cached logos     %8.1f ms (median of %d)\n", median(with),
                kRounds);
    std::printf("  nine in ten logos shown in the lists    %8.1f ms (median of %d)\n",
                median(logos), kRounds);
    std::printf("ratio (with logos / without): %.2fx (goal: at most 1.2x)\n",
                median(with) / median(without));
    const double logoMb = median(grownWith) - median(grownWithout);
    std::printf("memory held once shown: %.1f MB without logos, %.1f MB with (median of %d)\n",
                median(grownWithout), median(grownWith), kRounds);
    std::printf("  the logos' share: %.1f MB, %.1f MB for 10,000 (goal: under 50 MB)\n", logoMb,
                logoMb * 10000 / kWithLogos);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return RunViewerBenchmark(argc, argv, "bench_logo_startup", run);
}
