// A playlist import of a generated 1,000,000-entry M3U from a file (300
// groups, about 250 countries as codes or names, one entry in twenty a
// repeat of an earlier one), as the File menu runs it: its peak memory
// beside the goal of at most 400 MB, and its time beside the least the job
// can cost (the same rows inserted with one prepared statement in one
// transaction), which it should stay within 3x of.
#include "BenchRandom.h"
#include "ChannelFixture.h"
#include "ChannelImport.h"
#include "Clock.h"
#include "Connection.h"
#include "ImportFloor.h"
#include "Measure.h"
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
constexpr int kGroups = 300;
constexpr int kNamedCountries = 200;
constexpr double kMemoryGoalMb = 400;
constexpr double kTimeGoal = 3;

const char* const kCodes[] = {"DE", "FR", "GB", "UK", "US", "IT", "ES", "NL", "PL", "SE",
                              "NO", "DK", "FI", "AT", "CH", "BE", "PT", "IE", "GR", "TR",
                              "RU", "UA", "CZ", "SK", "HU", "RO", "BG", "RS", "HR", "SI",
                              "CA", "MX", "BR", "AR", "CL", "IN", "JP", "KR", "CN", "AU"};

// Entry `n`, the same each time it is asked for, so a repeat needs no
// memory of what was written.
QByteArray entry(int n) {
    BenchRandom random(0x9E3779B97F4A7C15ull ^ std::uint64_t(n) * 0x100000001B3ull);
    const int country = random.below(int(std::size(kCodes)) + kNamedCountries);
    const QString countryText = country < int(std::size(kCodes))
                                    ? QString::fromLatin1(kCodes[country]).toLower()
                                    : QStringLiteral("Country %1").arg(country);
    return QStringLiteral("#EXTINF:-1 tvg-id=\"ch%1\" tvg-name=\"Channel %1\" "
                          "tvg-logo=\"http://logos.example.net/%1.png\" "
                          "tvg-country=\"%2\" group-title=\"Group %3\",Channel %1 HD\n"
                          "http://stream%4.tv.example.net:8080/live/%1/index.m3u8\n")
        .arg(n)
        .arg(countryText)
        .arg(random.below(kGroups))
        .arg(random.below(50))
        .toUtf8();
}

// Written a piece at a time, so making it costs the benchmark no memory.
qint64 writePlaylist(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the playlist");
    BenchRandom random(20240611);
    file.write("#EXTM3U\n");
    for (int i = 0; i < kEntries; ++i)
        file.write(entry(i > 100 && random.below(20) == 0 ? random.below(i) : i));
    return file.size();
}

// A line of /proc/self/status in megabytes: "VmHWM", "VmRSS".
double statusMb(const char* name) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(line.indexOf(':') + 1).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

// Starts the peak anew at what the process holds now.
bool resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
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
