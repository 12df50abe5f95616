// A playlist import of a generated 1,000,000-entry M3U from a file (300
// groups, about 250 countries as codes or names, one entry in twenty a
// repeat of an earlier one), as the File menu runs it: its peak memory
// beside the goal of at most 400 MB, and its time beside the least the job
// can cost (the same rows inserted with one prepared statement in one
// transaction), which it should stay within 3x of.
#include "ChannelFixture.h"
#include "ChannelImport.h"
#include "Clock.h"
#include "Connection.h"
#include "ImportFloor.h"
#include "Measure.h"
#include "PeakMemory.h"
#include "PlaylistEntries.h"
#include "PlaylistFile.h"
#include "PlaylistImport.h"
#include "PlaylistMapping.h"
#include "Table.h"
#include "TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int kEntries = 1000000;
constexpr double kMemoryGoalMb = 400;
constexpr double kTimeGoal = 3;

// Written a piece at a time, so making it costs the benchmark no memory.
qint64 writePlaylist(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the playlist");
    playlistbench::Generate(kEntries, playlistbench::Headers::None,
                            [&](const QByteArray& text) { file.write(text); });
    return file.size();
}

int run() {
    QTemporaryDir work;
    if (!work.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    const QString database = work.filePath(QStringLiteral("Data.mdb"));
    const QString playlist = work.filePath(QStringLiteral("channels.m3u"));
    const qint64 bytes = writePlaylist(playlist);
    std::printf("playlist: %d entries, %.1f MB\n", kEntries, double(bytes) / (1 << 20));

    MakeDatabaseFromSql(database, {});
    double importMs = 0;
    double before = 0;
    double peak = 0;
    FloorRows rows;
    {
        Connection connection(QStringLiteral("bench-playlist"));
        connection.open(database);
        Table stations(connection, QStringLiteral("stations"));
        stations.Open();
        const SystemClock clock;
        const bool reset = resetPeak();
        before = statusMb("VmRSS:");
        const auto start = SteadyClock::now();
        PlaylistSummary summary;
        {
            ChannelImport import(connection, stations, clock);
            summary = ImportPlaylist(import, PlaylistText::file(playlist), PlaylistGenre(playlist));
        }
        importMs = millisecondsSince(start);
        peak = statusMb("VmHWM:");
        std::printf("%s\n", qPrintable(summary.text()));
        if (!reset)
            std::printf("(the peak could not be reset: it counts from the start)\n");
        rows = ReadStoredRows(connection.database());
        stations.Close();
    }
    QFile::remove(database);
    MakeDatabaseFromSql(database, {});
    double floorMs = 0;
    {
        Connection connection(QStringLiteral("bench-floor"));
        connection.open(database);
        const auto start = SteadyClock::now();
        InsertFloor(connection, rows);
        floorMs = millisecondsSince(start);
    }
    std::printf("%lld genres, %lld countries, %lld station rows\n\n", qlonglong(rows.genres.size()),
                qlonglong(rows.countries.size()), qlonglong(rows.stations.size()));
    std::printf("peak memory of the import: %.0f MB (VmHWM; %.0f MB held before it, so %.0f MB "
                "more) (goal: at most %.0f MB)\n",
                peak, before, peak - before, kMemoryGoalMb);
    std::printf("(a) the playlist import from the file:    %9.1f ms\n", importMs);
    std::printf("(b) one prepared INSERT, one transaction: %9.1f ms\n", floorMs);
    std::printf("(a)/(b) = %.2fx (goal: at most %.0fx)\n", importMs / floorMs, kTimeGoal);
    return peak <= kMemoryGoalMb && importMs / floorMs <= kTimeGoal ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    TestApplication app(argc, argv);
    try {
        return run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_playlist_memory: %s\n", error.what());
        return 1;
    }
}
