// A playlist import of a generated 100,000-entry M3U (300 groups, about 250
// countries as codes or names, one entry in twenty a repeat of an earlier
// one; on every entry a guide id, a logo and the two stream headers, which
// are stored beside the station) beside the least the job can cost: the same rows inserted with one
// prepared statement in one transaction. The import (reading the file,
// taking it apart, the mapping, the duplicate tests and the genre and
// country look-ups) should stay within 3x of that floor.
#include "ChannelFixture.h"
#include "ChannelImport.h"
#include "Clock.h"
#include "Connection.h"
#include "ImportFloor.h"
#include "Measure.h"
#include "PlaylistEntries.h"
#include "PlaylistFile.h"
#include "PlaylistImport.h"
#include "PlaylistMapping.h"
#include "Table.h"
#include "TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <stdexcept>

namespace {

constexpr int kEntries = 100000;
constexpr int kRounds = 5;

QByteArray playlistText() {
    QByteArray text;
    playlistbench::Generate(kEntries, playlistbench::Headers::Two,
                            [&](const QByteArray& entry) { text += entry; });
    return text;
}

struct Outcome {
    double ms = 0;
    QStringList stations; // without s_created
    FloorRows rows;
};

Outcome onEmptyDatabase(const QString& path,
                        const std::function<void(const Connection&, Table&)>& work) {
    MakeDatabaseFromSql(path, {});
    Outcome outcome;
    {
        Connection connection(QStringLiteral("bench-playlist"));
        connection.open(path);
        Table stations(connection, QStringLiteral("stations"));
        stations.Open();
        const auto start = SteadyClock::now();
        work(connection, stations);
        outcome.ms = millisecondsSince(start);
        outcome.rows = ReadStoredRows(connection.database());
        for (const QStringList& station : outcome.rows.stations)
            outcome.stations << station.mid(0, 4).join('|');
        stations.Close();
    }
    QFile::remove(path);
    return outcome;
}

int run() {
    QTemporaryDir work;
    if (!work.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    const QString database = work.filePath(QStringLiteral("Data.mdb"));
    const QString playlist = work.filePath(QStringLiteral("channels.m3u"));
    WriteWholeFile(playlist, playlistText());

    PlaylistSummary summary;
    const auto import = [&](const Connection& connection, Table& stations) {
        const SystemClock clock;
        ChannelImport channels(connection, stations, clock);
        summary = StorePlaylist(channels, ReadPlaylistFile(playlist), PlaylistGenre(playlist));
    };
    const FloorRows rows = onEmptyDatabase(database, import).rows;
    std::printf("playlist: %d entries, %lld genres, %lld countries; %s; %lld station rows\n",
                kEntries, qlonglong(rows.genres.size()), qlonglong(rows.countries.size()),
                qPrintable(summary.text()), qlonglong(rows.stations.size()));

    // The part that touches no database, for the record.
    const auto parseStart = SteadyClock::now();
    const Playlist parsed = ReadPlaylistFile(playlist);
    const double readMs = millisecondsSince(parseStart);
    const auto mapStart = SteadyClock::now();
    for (const PlaylistEntry& entry : parsed.entries)
        MapPlaylistEntry(entry, PlaylistGenre(playlist));
    std::printf("reading and taking apart: %.1f ms; the mapping: %.1f ms\n", readMs,
                millisecondsSince(mapStart));

    std::vector<double> imports, floors;
    for (int round = 0; round < kRounds; ++round) {
        Outcome a, b;
        // In turns, so a drift in the machine's load favours neither.
        for (int turn = 0; turn < 2; ++turn) {
            if ((round + turn) % 2 == 0)
                a = onEmptyDatabase(database, import);
            else
                b = onEmptyDatabase(database, [&](const Connection& connection, Table&) {
                    InsertFloor(connection, rows);
                });
        }
        std::printf("round %d: (a) %8.1f ms  (b) %8.1f ms\n", round + 1, a.ms, b.ms);
        if (a.stations != b.stations) {
            std::fprintf(stderr, "error: the import and the floor stored different rows\n");
            return 1;
        }
        imports.push_back(a.ms);
        floors.push_back(b.ms);
    }
    const double a = median(imports);
    const double b = median(floors);
    std::printf("\n(a) the playlist import (read, parse, map, store): %8.1f ms\n", a);
    std::printf("(b) one prepared INSERT, one transaction:          %8.1f ms\n", b);
    std::printf("(a)/(b) = %.2fx (goal: at most 3x)\n", a / b);
    return a / b <= 3 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    TestApplication app(argc, argv);
    try {
        return run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_playlist: %s\n", error.what());
        return 1;
    }
}
