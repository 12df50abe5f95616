// Delete duplicate records on a channel database of 100,000 stations, a tenth
// of them repeats, beside the least the job can cost: one DELETE statement.
// The command as the window runs it, letting events through after every row
// and redrawing the count once per frame, should stay within 5x of that
// floor; the same command with a progress callback that does nothing shows
// what the event handling adds.
#include "BenchRandom.h"
#include "Connection.h"
#include "DatabaseError.h"
#include "DuplicateStations.h"
#include "FramePacer.h"
#include "Measure.h"
#include "Schema.h"
#include "Sql.h"
#include "StatusWindow.h"
#include "TestMain.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Builds one source database of shuffled stations with a known number of repeats, then removes the
// repeats in three ways, each on a fresh copy, and compares both the times and the surviving ids.
// writeDatabase makes the source once and returns how many rows a correct removal deletes;
// onFreshCopy copies it, times the removal alone and reads back what is left. run() takes the
// three ways in rotating order and stops with an error as soon as a round disagrees with the
// single statement or with the known count, so the medians come from runs that did the same work.
constexpr int kStations = 100000;
constexpr int kCountries = 250;
constexpr int kGenres = 200;
constexpr int kPairs = 5000;           // each adds one repeat
constexpr int kTriples = 2500;         // each adds two
constexpr int kSharedAddresses = 1000; // same address filed under another list: no repeat
constexpr int kRounds = 5;

// One of country and genre is set and the other stays 0. Two stations are repeats of each other
// when address, country and genre all agree.
struct Station {
    QString url;
    int country = 0;
    int genre = 0;
};

// The database compares s_url without regard to letter case, so half the
// repeats are spelt in other cases to be sure the rule folds them too.
QString otherCase(BenchRandom& random, const QString& url) {
    switch (random.below(3)) {
    case 0:
        return url.toUpper();
    case 1:
        return url.left(7).toUpper() + url.mid(7);
    default: {
        QString varied = url;
        for (QChar& c : varied)
            if (random.below(2) == 0)
                c = c.isUpper() ? c.toLower() : c.toUpper();
        // The letter-by-letter draw can leave the address as it was; raising it whole then still
        // gives a different spelling, since the generated addresses are in small letters.
        return varied == url ? url.toUpper() : varied;
    }
    }
}

// What writeDatabase knows about its own output; run() checks the removals against repeats.
struct Shape {
    int repeats = 0; // the rows a correct removal deletes
    qint64 bytes = 0;
};

// Half the stations under a country, half under a genre, as the lists file
// them; repeats and shared addresses are scattered through the ids, so the
// lowest id of a group is no more often the original than a repeat.
Shape writeDatabase(const QString& path) {
    // The fixed seed gives the same stations on each run of the benchmark, so times from different
    // runs can be compared.
    BenchRandom random(0x9E3779B97F4A7C15ull);
    // The repeats and shared addresses come out of the total: 100000 - 5000 - 2 * 2500 - 1000
    // leaves 89000 originals, and the loops below bring the count back to exactly kStations. run()
    // relies on that when it subtracts the survivors from kStations.
    const int originals = kStations - kPairs - 2 * kTriples - kSharedAddresses;
    std::vector<Station> stations;
    stations.reserve(kStations);
    for (int i = 0; i < originals; ++i) {
        Station station;
        // The path ends in the running number i, so no two originals share an address by chance
        // and the count of repeats is exact.
        station.url = QStringLiteral("http://stream%1.radio%2.example.net:%3/live/%4.mp3")
                          .arg(random.below(40))
                          .arg(random.below(5000))
                          .arg(8000 + random.below(100))
                          .arg(i);
        if (i % 2 == 0)
            station.country = 1 + random.below(kCountries);
        else
            station.genre = 1 + random.below(kGenres);
        stations.push_back(std::move(station));
    }
    // Originals 0 .. kPairs + kTriples - 1 get repeats; the next ones share
    // their address with a station under another list.
    Shape shape;
    // Groups 0 to 4999 get one copy and groups 5000 to 7499 get two, which makes 5000 + 5000 =
    // 10000 repeats.
    for (int group = 0; group < kPairs + kTriples; ++group) {
        for (int copy = 0; copy < (group < kPairs ? 1 : 2); ++copy) {
            // A copy of the element, not a reference, because its address may be respelt while the
            // original has to stay as it is.
            Station repeat = stations[size_t(group)];
            if (random.below(2) == 0)
                repeat.url = otherCase(random, repeat.url);
            stations.push_back(std::move(repeat));
            ++shape.repeats;
        }
    }
    // Takes originals 7500 to 8499, which have no repeats, and files the same address one list
    // further on. The remainder wraps the last number round: country 7 becomes 8 and country 250
    // becomes 1, so the list differs from the original's and is never 0. A rule that looked at the
    // address alone would delete these rows too and fail the checks in run().
    for (int i = 0; i < kSharedAddresses; ++i) {
        Station other = stations[size_t(kPairs + kTriples + i)];
        if (other.country != 0)
            other.country = 1 + (other.country % kCountries);
        else
            other.genre = 1 + (other.genre % kGenres);
        stations.push_back(std::move(other));
    }
    // A shuffle from the end: each place is swapped with one at or before it. The insert order
    // below then decides the ids, which scatters the groups.
    for (size_t i = stations.size() - 1; i > 0; --i)
        std::swap(stations[i], stations[size_t(random.below(int(i + 1)))]);

    const QString name = QStringLiteral("duplicates-writer");
    {
        // The block ends the life of db and query before removeDatabase is called; Qt warns that a
        // connection is still in use when handles to it remain.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            throw DatabaseError(db.lastError());
        CreateSchema(db);
        // One transaction around the inserts. Without it SQLite would commit each of the 100,000
        // rows on its own, which takes far longer.
        if (!db.transaction())
            throw DatabaseError(db.lastError());
        QSqlQuery query(db);
        if (!query.prepare(QStringLiteral("insert into categories (c_name) values (?)")))
            throw DatabaseError(query.lastError());
        // Runs from 1 to match the numbers drawn for station.country, where 0 stands for no
        // country; the genres below do the same.
        for (int i = 1; i <= kCountries; ++i) {
            query.bindValue(0, QStringLiteral("Country %1").arg(i));
            if (!query.exec())
                throw DatabaseError(query.lastError());
        }
        if (!query.prepare(QStringLiteral("insert into real_categories (rc_name) values (?)")))
            throw DatabaseError(query.lastError());
        for (int i = 1; i <= kGenres; ++i) {
            query.bindValue(0, QStringLiteral("Genre %1").arg(i));
            if (!query.exec())
                throw DatabaseError(query.lastError());
        }
        if (!query.prepare(QStringLiteral(
                "insert into stations (s_name, s_url, s_website, s_comment, s_bitrate, s_format,"
                " s_language, s_created, c_id, rc_id) values (?, ?, ?, ?, ?, ?, '', ?, ?, ?)")))
            throw DatabaseError(query.lastError());
        const QDateTime origin(QDate(2015, 1, 1), QTime(0, 0));
        for (size_t i = 0; i < stations.size(); ++i) {
            const Station& station = stations[i];
            // Name and website follow the shuffled position, so a repeat differs from its original
            // in them. What the two have in common is the address and the two list numbers.
            query.bindValue(0, QStringLiteral("Station %1 FM - the best music all day").arg(i));
            query.bindValue(1, station.url);
            query.bindValue(2, QStringLiteral("http://www.station%1.example.com/").arg(i));
            query.bindValue(3, random.below(3) == 0 ? QString() : QStringLiteral("hits all day"));
            query.bindValue(4, QString::number(64 * (1 + random.below(4))));
            query.bindValue(5, random.below(2));
            // Up to 3000 days after the origin; 3600 * 24 * 3000 is 259,200,000 seconds, which
            // still fits an int.
            query.bindValue(6, origin.addSecs(qint64(random.below(3600 * 24 * 3000))));
            query.bindValue(7, station.country);
            query.bindValue(8, station.genre);
            if (!query.exec())
                throw DatabaseError(query.lastError());
        }
        // Releases the prepared statement before the commit, so that it no longer holds on to the
        // connection.
        query.finish();
        if (!db.commit())
            throw DatabaseError(db.lastError());
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // Measured after the connection is closed, when the rows are in the file.
    shape.bytes = QFileInfo(path).size();
    return shape;
}

// Sorted by id, so that two results can be compared with a plain vector comparison.
std::vector<qint64> stationIds(const QSqlDatabase& db) {
    QSqlQuery query = RunSql(db, QStringLiteral("select s_id from stations order by s_id"));
    std::vector<qint64> ids;
    while (query.next())
        ids.push_back(query.value(0).toLongLong());
    return ids;
}

struct Outcome {
    double ms = 0;
    std::vector<qint64> survivors;
};

// Runs `remove` on a fresh copy of the database, opened as the viewer opens
// its working copy; only `remove` is timed.
Outcome onFreshCopy(const QString& source, const QString& copy,
                    const std::function<void(const QSqlDatabase&)>& remove) {
    // QFile::copy refuses to overwrite, so a copy left by an earlier run has to go first.
    QFile::remove(copy);
    if (!QFile::copy(source, copy))
        throw std::runtime_error("cannot copy the database to " + copy.toStdString());
    Outcome outcome;
    {
        // The connection lives in this block so that it is gone before the file is removed below.
        // Opening it and reading the survivors stay outside the timed part.
        Connection connection(QStringLiteral("duplicates-run"));
        connection.open(copy);
        const auto start = SteadyClock::now();
        remove(connection.database());
        outcome.ms = millisecondsSince(start);
        outcome.survivors = stationIds(connection.database());
    }
    QFile::remove(copy);
    return outcome;
}

// What the callbacks saw during one run. run() resets it before each run, so the figures do not
// add up over the rounds.
struct Counts {
    int progressCalls = 0;
    int redraws = 0;
    int failures = 0;
};

// As the window's handler calls the rule.
void removeAsTheWindow(const QSqlDatabase& db, QLabel& status, Counts& counts) {
    FramePacer frames;
    // -1 means that no position was reported, in which case the label is left alone at the end.
    int shown = -1;
    const auto progress = [&](int position) {
        ++counts.progressCalls;
        // Remembered even when no frame is due: the last position may fall between two frames, and
        // the line after the removal then puts it on the label.
        shown = position;
        if (frames.due()) {
            ++counts.redraws;
            status.setText(QString::number(position));
        }
        QCoreApplication::processEvents();
    };
    DeleteDuplicateStations(db, {progress, [&](int, const DuplicateEntry&) { ++counts.failures; }});
    if (shown >= 0)
        status.setText(QString::number(shown));
}

// The same rule with an empty progress callback. Failures are still counted, so that a failed
// delete cannot pass for a quick run.
void removeQuietly(const QSqlDatabase& db, Counts& counts) {
    DeleteDuplicateStations(db,
                            {[](int) {}, [&](int, const DuplicateEntry&) { ++counts.failures; }});
}

// Keeps the lowest id of each group with the same address, country and genre: of the ids 4, 9 and
// 12 in one group, 4 stays. Its survivors are also the reference for the other two ways.
void removeInOneStatement(const QSqlDatabase& db) {
    RunSql(db, QStringLiteral("DELETE FROM stations WHERE s_id NOT IN (SELECT MIN(s_id) FROM "
                              "stations GROUP BY s_url, c_id, rc_id)"));
}

int run() {
    QTemporaryDir work;
    if (!work.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    const QString source = work.filePath(QStringLiteral("stations.db"));
    const QString copy = work.filePath(QStringLiteral("copy.db"));

    const auto writeStart = SteadyClock::now();
    const Shape shape = writeDatabase(source);
    std::printf("channel database: %d stations, %d of them repeats (%d pairs, %d triples, letter "
                "case varied in about half), %d sharing an address under another list; %d "
                "countries, %d genres, %.1f MiB; written in %.1f s\n",
                kStations, shape.repeats, kPairs, kTriples, kSharedAddresses, kCountries, kGenres,
                double(shape.bytes) / (1 << 20), millisecondsSince(writeStart) / 1000);

    // Made once, before the rounds, so that building the window is in none of the times.
    StatusWindow window;
    std::vector<double> windowLike, floor, quiet;
    Counts windowCounts, quietCounts;
    for (int round = 0; round < kRounds; ++round) {
        Outcome a, b, c;
        // In turns, and each round starting with another, so a drift in the
        // machine's load or a warm cache favours none of them.
        for (int turn = 0; turn < 3; ++turn) {
            // Round 0 runs (a), (b), (c); round 1 runs (b), (c), (a); round 2 runs (c), (a), (b);
            // then the order repeats.
            switch ((round + turn) % 3) {
            case 0:
                windowCounts = {};
                a = onFreshCopy(source, copy, [&](const QSqlDatabase& db) {
                    removeAsTheWindow(db, window.status(), windowCounts);
                });
                break;
            case 1:
                b = onFreshCopy(source, copy, removeInOneStatement);
                break;
            default:
                quietCounts = {};
                c = onFreshCopy(source, copy,
                                [&](const QSqlDatabase& db) { removeQuietly(db, quietCounts); });
                break;
            }
        }
        const int removedA = kStations - int(a.survivors.size());
        const int removedB = kStations - int(b.survivors.size());
        const int removedC = kStations - int(c.survivors.size());
        // Printed before the checks, so a round that fails still shows its times and counts.
        std::printf("round %d: (a) %8.1f ms  (b) %8.1f ms  (c) %8.1f ms  removed %d / %d / %d\n",
                    round + 1, a.ms, b.ms, c.ms, removedA, removedB, removedC);
        if (windowCounts.failures != 0 || quietCounts.failures != 0) {
            std::fprintf(stderr, "error: %d + %d delete statements failed\n", windowCounts.failures,
                         quietCounts.failures);
            return 1;
        }
        // Compares the ids themselves, not just how many there are: a rule that kept the wrong
        // member of a group would remove the right number of rows and still be caught here.
        if (a.survivors != b.survivors || c.survivors != b.survivors) {
            std::fprintf(stderr,
                         "error: the surviving stations differ: (a) keeps %zu, (b) %zu, (c) %zu\n",
                         a.survivors.size(), b.survivors.size(), c.survivors.size());
            return 1;
        }
        // The first two ways now agree with the single statement, so checking its count against
        // the generator's covers all three.
        if (removedB != shape.repeats) {
            std::fprintf(stderr, "error: %d rows removed, the database holds %d repeats\n",
                         removedB, shape.repeats);
            return 1;
        }
        windowLike.push_back(a.ms);
        floor.push_back(b.ms);
        quiet.push_back(c.ms);
    }

    const double medianA = median(windowLike);
    const double medianB = median(floor);
    const double medianC = median(quiet);
    std::printf("surviving s_id sets: identical in every round (%d rows removed each run)\n",
                shape.repeats);
    std::printf("progress calls per run: %d; status redraws in the last window-like run: %d\n",
                windowCounts.progressCalls, windowCounts.redraws);
    std::printf("(a) DeleteDuplicateStations, the window's progress  %8.1f ms (median of %d)\n",
                medianA, kRounds);
    std::printf("(b) floor: one DELETE statement                      %8.1f ms (median of %d)\n",
                medianB, kRounds);
    std::printf("(c) DeleteDuplicateStations, progress doing nothing %8.1f ms (median of %d)\n",
                medianC, kRounds);
    // The ratio is printed for the reader and has no part in the exit code, which tells whether
    // the removals were correct.
    std::printf("ratio (a / b): %.2fx (goal: at most 5x)\n", medianA / medianB);
    std::printf("ratio (c / b): %.2fx; event handling (a - c): %.1f ms\n", medianC / medianB,
                medianA - medianC);
    return 0;
}

} // namespace

// The runtime folder is set before the application object is made and, being declared first, is
// removed after it is destroyed. Anything run() throws ends as a message and exit code 1.
int main(int argc, char** argv) {
    QTemporaryDir runtime;
    SetRuntimeFolder(runtime);
    TestApplication app(argc, argv);
    try {
        return run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_duplicates: %s\n", error.what());
        return 1;
    }
}
