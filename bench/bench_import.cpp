// "Parse 1.txt" on a generated list of 100,000 lines, beside the least the
// job can cost: the same rows inserted with one prepared statement in one
// transaction. The import as the window runs it (status line and events
// once per frame, the duplicate tests, the genre and country look-ups)
// should stay within 3x of that floor. For the look-ups as first described,
// both lists read afresh for every line, the first lines are imported that
// way too: their rows must come out the same. Then a list of 20,000 lines
// that each name a new genre, against the same floor and goal: the lists
// grow with every line (`bench_import groups` runs only this).
#include "BenchRandom.h"
#include "ChannelFixture.h"
#include "ChannelImport.h"
#include "Clock.h"
#include "Connection.h"
#include "ImportFloor.h"
#include "Measure.h"
#include "StatusWindow.h"
#include "Table.h"
#include "TestMain.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <stdexcept>

namespace {

constexpr int kLines = 100000;
constexpr int kGenres = 200;
constexpr int kCountries = 250;
constexpr int kRereadLines = 5000; // imported with the lists read for every line
constexpr int kRounds = 5;

// Channels spread over the genres and countries, names in varied letter
// case, one line in twenty a repeat of an earlier one, and a few without a
// genre or a country.
QStringList channelList() {
    BenchRandom random(0x5DEECE66Dull);
    QStringList lines;
    lines.reserve(kLines);
    for (int i = 0; i < kLines; ++i) {
        if (i > 100 && random.below(20) == 0) {
            lines << lines[random.below(i)];
            continue;
        }
        QString genre = QStringLiteral("Genre %1").arg(random.below(kGenres));
        QString country = QStringLiteral("Country %1").arg(random.below(kCountries));
        if (random.below(10) == 0)
            genre = genre.toUpper();
        if (random.below(50) == 0)
            genre.clear();
        if (random.below(50) == 0)
            country = QStringLiteral(" ");
        lines << QStringLiteral("Station %1 FM;;%2;;http://stream%3.radio%4.example.net:8000/"
                                "live/%1.mp3;;%5")
                     .arg(i)
                     .arg(genre)
                     .arg(random.below(40))
                     .arg(random.below(5000))
                     .arg(country);
    }
    return lines;
}

constexpr int kNewGroupLines = 20000;

// Every line a new genre, one in ten naming an earlier line's genre again in
// capitals instead; the countries among a few hundred.
QStringList newGroupList() {
    BenchRandom random(0x2545F4914F6CDD1Dull);
    QStringList lines;
    lines.reserve(kNewGroupLines);
    for (int i = 0; i < kNewGroupLines; ++i) {
        const QString genre = i > 0 && random.below(10) == 0
                                  ? QStringLiteral("NEW GENRE %1").arg(random.below(i))
                                  : QStringLiteral("New genre %1").arg(i);
        lines << QStringLiteral("Station %1;;%2;;http://stream.radio%1.example.net/live.mp3;;"
                                "Country %3")
                     .arg(i)
                     .arg(genre)
                     .arg(random.below(kCountries));
    }
    return lines;
}

struct Outcome {
    double ms = 0;
    int added = 0;
    QStringList stations; // without s_created, which differs by run
};

// Runs `work` on a new empty database, opened as the viewer opens its
// working copy, then `after`; only `work` is timed.
Outcome onEmptyDatabase(const QString& path,
                        const std::function<int(const Connection&, Table&)>& work,
                        const std::function<void(const QSqlDatabase&)>& after = {}) {
    MakeDatabaseFromSql(path, {});
    Outcome outcome;
    {
        Connection connection(QStringLiteral("bench-import"));
        connection.open(path);
        Table stations(connection, QStringLiteral("stations"));
        stations.Open();
        const auto start = SteadyClock::now();
        outcome.added = work(connection, stations);
        outcome.ms = millisecondsSince(start);
        for (const QString& row : QueryRows(connection.database(), kStationRows))
            outcome.stations << row.section('|', 0, 3);
        if (after)
            after(connection.database());
        stations.Close();
    }
    QFile::remove(path);
    return outcome;
}

// As the window's handler runs it.
int importAsTheWindow(const Connection& connection, Table& stations, const QStringList& lines,
                      QLabel& status) {
    const SystemClock clock;
    ChannelImport import(connection, stations, clock);
    ImportChannelList(import, lines, [&](int position, const QString& line) {
        status.setText(QString::number(position) + QStringLiteral(" - ") + line);
        QCoreApplication::processEvents();
    });
    return import.count();
}

// Both lists read from the database before each line's look-ups.
int importRereading(const Connection& connection, Table& stations, const QStringList& lines) {
    const SystemClock clock;
    ChannelImport import(connection, stations, clock);
    QSqlDatabase db = connection.database();
    db.transaction();
    for (const QString& line : lines) {
        import.reloadLists();
        import.ImportLine(line);
    }
    db.commit();
    return import.count();
}

// The genres, countries and stations an import stored, to insert again.
FloorRows readImported(const QString& path, const QStringList& lines, QLabel& status) {
    FloorRows rows;
    onEmptyDatabase(path, [&](const Connection& connection, Table& stations) {
        const int added = importAsTheWindow(connection, stations, lines, status);
        rows = ReadStoredRows(connection.database());
        return added;
    });
    return rows;
}

// The new-group list: once as the window runs it, once as the floor.
int runNewGroups(const QString& path, StatusWindow& window) {
    const QStringList lines = newGroupList();
    FloorRows imported; // what the floor inserts again
    const Outcome a = onEmptyDatabase(
        path,
        [&](const Connection& c, Table& t) {
            return importAsTheWindow(c, t, lines, window.status());
        },
        [&](const QSqlDatabase& db) { imported = ReadStoredRows(db); });
    const Outcome floor = onEmptyDatabase(
        path, [&](const Connection& c, Table&) { return InsertFloor(c, imported); });
    if (a.stations != floor.stations || a.added != int(a.stations.size())) {
        std::fprintf(stderr, "error: the import and the floor stored different rows\n");
        return 1;
    }
    std::printf("\n%d lines, each a new genre or an earlier one in capitals: %lld genres, "
                "%lld stations\n",
                kNewGroupLines, qlonglong(imported.genres.size()), qlonglong(a.stations.size()));
    std::printf("(a) the import as the window runs it:      %8.1f ms\n", a.ms);
    std::printf("(b) one prepared INSERT, one transaction: %8.1f ms\n", floor.ms);
    std::printf("(a)/(b) = %.2fx (goal: at most 3x)\n", a.ms / floor.ms);
    return a.ms / floor.ms <= 3 ? 0 : 1;
}

int run(bool onlyNewGroups) {
    QTemporaryDir work;
    if (!work.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    const QString path = work.filePath(QStringLiteral("Data.mdb"));
    StatusWindow window;
    if (onlyNewGroups)
        return runNewGroups(path, window);
    const QStringList lines = channelList();
    const FloorRows floorRows = readImported(path, lines, window.status());
    std::printf("list: %d lines, %d genres and %d countries named in varied letter case, about "
                "one line in twenty a repeat; %zu station rows result\n",
                kLines, kGenres, kCountries, size_t(floorRows.stations.size()));

    std::vector<double> windowLike, floor;
    QStringList importedRows;
    for (int round = 0; round < kRounds; ++round) {
        Outcome a, b;
        // In turns, each round starting with another, so a drift in the
        // machine's load favours neither.
        for (int turn = 0; turn < 2; ++turn) {
            if ((round + turn) % 2 == 0)
                a = onEmptyDatabase(path, [&](const Connection& c, Table& t) {
                    return importAsTheWindow(c, t, lines, window.status());
                });
            else
                b = onEmptyDatabase(
                    path, [&](const Connection& c, Table&) { return InsertFloor(c, floorRows); });
        }
        std::printf("round %d: (a) %8.1f ms  (b) %8.1f ms  rows %lld / %lld\n", round + 1, a.ms,
                    b.ms, qlonglong(a.stations.size()), qlonglong(b.stations.size()));
        if (a.stations != b.stations || a.added != int(a.stations.size())) {
            std::fprintf(stderr, "error: the import and the floor stored different rows\n");
            return 1;
        }
        importedRows = a.stations;
        windowLike.push_back(a.ms);
        floor.push_back(b.ms);
    }

    const QStringList firstLines = lines.mid(0, kRereadLines);
    const Outcome c = onEmptyDatabase(path, [&](const Connection& connection, Table& stations) {
        return importRereading(connection, stations, firstLines);
    });
    const Outcome d = onEmptyDatabase(path, [&](const Connection& connection, Table& stations) {
        return importAsTheWindow(connection, stations, firstLines, window.status());
    });
    if (c.stations != d.stations || c.stations != importedRows.mid(0, c.stations.size())) {
        std::fprintf(stderr, "error: reading the lists for every line stored other rows\n");
        return 1;
    }

    const double a = median(windowLike);
    const double b = median(floor);
    std::printf("\n(a) the import as the window runs it:      %8.1f ms  %8.0f stations/s\n", a,
                importedRows.size() / a * 1000);
    std::printf("(b) one prepared INSERT, one transaction: %8.1f ms  %8.0f stations/s\n", b,
                importedRows.size() / b * 1000);
    std::printf("(a)/(b) = %.2fx (goal: at most 3x)\n", a / b);
    std::printf("the first %d lines with both lists read for every line: %.1f ms (%.1f us a "
                "line), kept look-ups: %.1f ms (%.1f us a line); the same rows\n",
                kRereadLines, c.ms, c.ms * 1000 / kRereadLines, d.ms, d.ms * 1000 / kRereadLines);
    const int newGroups = runNewGroups(path, window);
    return a / b <= 3 && newGroups == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    TestApplication app(argc, argv);
    try {
        return run(argc > 1 && QByteArray(argv[1]) == "groups");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_import: %s\n", error.what());
        return 1;
    }
}
