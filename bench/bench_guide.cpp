// The TV guide on a generated XMLTV file of 1,000 channels over 7 days
// (about 200 MB, and a gzip-packed copy): LoadGuide into a fresh store
// beside a bare QXmlStreamReader pass over the same file, goal at most 1.5
// times, the packed file against the same pass; the load's peak memory,
// goal at most 150 MB more; the interface thread's longest stall while a
// worker loads and the interface thread asks the store for now and next,
// goal at most 50 ms; and, in a fresh store object on the loaded file, now
// and next for 1,000 stations, matched to the guide's channels, goal at
// most 100 ms.
#include "BenchRandom.h"
#include "GuideLoad.h"
#include "GuideMatching.h"
#include "GuideSchema.h"
#include "GuideStore.h"
#include "Measure.h"
#include "PeakMemory.h"
#include "TestMain.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFutureWatcher>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtConcurrent>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <zlib.h>

namespace {

// Generates one guide as a plain and a packed file, then measures loading it, the memory that
// takes, how long the event loop is held up meanwhile, and looking up what is on now. writeGuide
// returns the number of programmes it wrote, and the passes and loads that follow are checked
// against that number, so a quick but incomplete load ends the run instead of giving a good time.
// The memory figure comes from a second process of the same program, started with --memory. The
// lookups at the end need the store that the worker's load left behind, so the order of the steps
// in run() matters. The exit code is 0 when all five goals are met.
constexpr int kChannels = 1000;
constexpr int kDays = 7;
// Three rounds of three turns: bare pass, plain load and packed load each run first, second and
// third once.
constexpr int kRounds = 3;
constexpr int kLookupRounds = 5;
// A factor of the bare pass's time, not a time; the plain and the packed load are both held to it.
constexpr double kLoadGoal = 1.5;
constexpr double kMemoryGoalMb = 150;
constexpr double kStallGoalMs = 50;
constexpr double kNowNextGoalMs = 100;

const char* verdict(bool met) {
    return met ? "met" : "NOT MET";
}

// Counts in units of 1,048,576 bytes: 209,715,200 bytes print as 200.0.
double megabytes(qint64 bytes) {
    return double(bytes) / (1 << 20);
}

// Writes what it is given to a file packed as gzip, as guides are served
// (".xml.gz"), a buffer at a time: the packed copy never holds the guide.
class GzipFile {
public:
    // 16 added to the window bits makes zlib write a gzip header and trailer instead of its own.
    // The file is opened first, and if that fails the compressor is never set up.
    explicit GzipFile(const QString& path) : m_file(path), m_out(1 << 18, '\0') {
        if (!m_file.open(QIODevice::WriteOnly) ||
            deflateInit2(&m_stream, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 8,
                         Z_DEFAULT_STRATEGY) != Z_OK)
            throw std::runtime_error("cannot write the packed guide");
    }
    // Frees the compressor's memory; it does not complete the stream, which is what finish() is
    // for.
    ~GzipFile() { deflateEnd(&m_stream); }
    // A copy would share the compressor's internal state and free it twice.
    GzipFile(const GzipFile&) = delete;
    GzipFile& operator=(const GzipFile&) = delete;

    void write(const QByteArray& plain) { pack(plain, Z_NO_FLUSH); }
    // Called once, after the last write: it pushes out what the compressor still holds together
    // with the gzip trailer, and no more data can follow. The size is therefore that of the
    // complete file.
    qint64 finish() {
        pack({}, Z_FINISH);
        return m_file.size();
    }

private:
    void pack(const QByteArray& plain, int flush) {
        // zlib declares its input pointer without const but does not write through it, hence the
        // cast.
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.constData()));
        m_stream.avail_in = uInt(plain.size());
        // A full output buffer means that more may be waiting, so the loop goes on until a call
        // leaves room. With 600 KiB of output the 256 KiB buffer is written three times: 256, 256
        // and 88. If the output ends exactly at the buffer's edge, one more call adds nothing and
        // ends the loop.
        do {
            m_stream.next_out = reinterpret_cast<Bytef*>(m_out.data());
            m_stream.avail_out = uInt(m_out.size());
            deflate(&m_stream, flush);
            m_file.write(m_out.constData(), m_out.size() - qsizetype(m_stream.avail_out));
        } while (m_stream.avail_out == 0);
    }

    QFile m_file;
    QByteArray m_out;
    // Zeroed because deflateInit2 reads the allocator fields, and null there selects zlib's own
    // allocation.
    z_stream m_stream{};
};

constexpr std::array<const char*, 24> kWords = {
    "news",    "weather", "evening",  "morning", "garden",  "river",     "city",  "journey",
    "kitchen", "island",  "secret",   "winter",  "summer",  "family",    "story", "football",
    "market",  "concert", "mountain", "history", "science", "detective", "wild",  "night"};
constexpr std::array<const char*, 8> kCategories = {"News",  "Drama",    "Sports", "Documentary",
                                                    "Music", "Children", "Movie",  "Series"};

// Puts spaces between the words but none before the first, so the caller can append straight after
// a tag or a full stop.
void appendWords(QByteArray& text, BenchRandom& random, int count) {
    for (int word = 0; word < count; ++word) {
        if (word > 0)
            text += ' ';
        text += random.pick(kWords);
    }
}

// "YYYYMMDDhhmmss +0100" of `minutes` after midnight of `day` (+0100).
QByteArray xmltvTime(const QDate& day, int minutes) {
    // Minutes beyond one day carry into the date: 1500 is one day and 60 minutes, so 01:00 on the
    // next day. The last programme of a channel needs this, as it may end after the final
    // midnight.
    const QDate date = day.addDays(minutes / (24 * 60));
    const int ofDay = minutes % (24 * 60);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d00 +0100", date.year(), date.month(),
                  date.day(), ofDay / 60, ofDay % 60);
    return text;
}

// What was written, for the checks and the printed sizes; programmes is the number that the bare
// pass and the loads have to reach.
struct Guide {
    qint64 programmes = 0;
    qint64 plainBytes = 0;
    qint64 packedBytes = 0;
};

// The guide of kChannels channels for kDays days from midnight of today in
// +0100, each channel's programmes in turn, 20 to 40 minutes long, with a
// description of 250 to 550 characters; the same words on every run.
Guide writeGuide(const QString& plainPath, const QString& packedPath, const QDate& day) {
    // The plain and packed files receive the same bytes, so their loads differ in the unpacking
    // alone.
    QFile plain(plainPath);
    if (!plain.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the guide");
    GzipFile packed(packedPath);
    QByteArray text;
    // Writes out once a mebibyte has gathered, so that memory stays small however long the guide
    // is; with always set it also writes a shorter rest.
    const auto flush = [&](bool always) {
        if (!always && text.size() < (1 << 20))
            return;
        plain.write(text);
        packed.write(text);
        text.clear();
    };
    text += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<tv generator-info-name=\"bench_guide\">\n";
    for (int channel = 1; channel <= kChannels; ++channel)
        text += "  <channel id=\"ch" + QByteArray::number(channel) +
                ".tv\"><display-name>Channel " + QByteArray::number(channel) +
                "</display-name></channel>\n";
    BenchRandom random(20261217);
    Guide guide;
    for (int channel = 1; channel <= kChannels; ++channel) {
        const QByteArray id = "ch" + QByteArray::number(channel) + ".tv";
        // The step is at the end of the body: the next programme starts where this one stops. A
        // channel thus has no gaps, which lets run() demand a programme on now for each station.
        for (int start = 0; start < kDays * 24 * 60;) {
            // Gives 20, 25, 30, 35 or 40 minutes.
            const int stop = start + 20 + 5 * random.below(5);
            text += "  <programme start=\"" + xmltvTime(day, start) + "\" stop=\"" +
                    xmltvTime(day, stop) + "\" channel=\"" + id + "\">\n    <title lang=\"en\">";
            appendWords(text, random, 2 + random.below(3));
            text += "</title>\n    <desc lang=\"en\">";
            // The buffer still holds earlier programmes, so the description is measured from this
            // offset. An offset stays valid when the buffer grows, and the buffer is emptied only
            // after the programme is complete.
            const qsizetype descStart = text.size();
            const int length = 250 + random.below(300);
            // Adds eight words at a time until the drawn length is reached, so a description may
            // run over it by part of one such piece.
            while (text.size() - descStart < length) {
                appendWords(text, random, 8);
                text += ". ";
            }
            text += "</desc>\n    <category lang=\"en\">";
            text += random.pick(kCategories);
            text += "</category>\n  </programme>\n";
            ++guide.programmes;
            start = stop;
            flush(false);
        }
    }
    text += "</tv>\n";
    // The rest has to reach both files before the sizes are taken and before finish() closes the
    // packed stream.
    flush(true);
    guide.plainBytes = plain.size();
    guide.packedBytes = packed.finish();
    return guide;
}

// The least any reading of the guide costs: every programme met, its
// attributes read and its children skipped, nothing kept. The programmes
// counted, or -1 when the file is not read to its end.
qint64 barePass(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QXmlStreamReader xml(&file);
    qint64 programmes = 0;
    // Enters the root element; the loop below then walks through its children.
    if (!xml.readNextStartElement())
        return -1;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"programme") {
            // Taken before the reader moves on, since attributes() gives those of the current
            // element.
            const QXmlStreamAttributes attributes = xml.attributes();
            if (!attributes.value(QLatin1String("channel")).isEmpty() &&
                !attributes.value(QLatin1String("start")).isEmpty() &&
                !attributes.value(QLatin1String("stop")).isEmpty())
                ++programmes;
            // Ends at the closing tag of the programme, which leaves the reader ready for the next
            // sibling.
            while (xml.readNextStartElement())
                xml.skipCurrentElement();
        } else {
            xml.skipCurrentElement();
        }
    }
    // The loop above ends in the same way at the closing root tag and at an error, so the error
    // has to be asked for; a broken file must not pass with a partial count.
    return xml.hasError() ? -1 : programmes;
}

// The file's URL stands as the source name that LoadGuide is given along with the open file.
QString sourceOf(const QString& guidePath) {
    return QUrl::fromLocalFile(guidePath).toString();
}

// SQLite keeps its write-ahead log, shared memory and rollback journal beside the database under
// these suffixes. One left from an earlier run must not meet a new database. A file that does not
// exist is simply passed over.
void removeStore(const QString& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

// Used by the timed loads, the memory run and the worker alike, so they measure the same work. The
// file is handed over as it is on disk, so for a packed guide the unpacking counts as part of the
// load.
GuideLoadOutcome load(const QString& storePath, const QString& guidePath, const QDateTime& now) {
    QFile guide(guidePath);
    if (!guide.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the guide");
    return LoadGuide(storePath, sourceOf(guidePath), guide, now);
}

// One load's cost as wall time and as processor time. The second can be the larger when threads
// overlap.
struct TimedLoad {
    double ms = 0;
    double processorMs = 0; // of all the process's threads
    // The log copied into the store's file after the commit, as the viewer
    // does in the same worker; the guide shows from the commit on.
    double checkpointMs = 0;
    GuideLoadOutcome outcome;
};

TimedLoad loadIntoFreshStore(const QString& storePath, const QString& guidePath,
                             const QDateTime& now) {
    // Before the clocks start, so that deleting the former store is not counted.
    removeStore(storePath);
    const double processorStart = processorMilliseconds(RUSAGE_SELF);
    const auto start = SteadyClock::now();
    TimedLoad timed;
    timed.outcome = load(storePath, guidePath, now);
    timed.ms = millisecondsSince(start);
    // Read before the checkpoint, so that its work counts in neither the load's wall time nor its
    // processor time.
    timed.processorMs = processorMilliseconds(RUSAGE_SELF) - processorStart;
    const auto checkpoint = SteadyClock::now();
    CheckpointGuide(storePath);
    timed.checkpointMs = millisecondsSince(checkpoint);
    return timed;
}

// A load passes when it reports no problem and stored exactly the number of programmes written.
// One that dropped some would look faster than it is.
bool wholeLoad(const GuideLoadOutcome& outcome, qint64 programmes, const char* what) {
    if (outcome.problem.isEmpty() && outcome.programmes == programmes)
        return true;
    std::fprintf(stderr, "error: the %s load stored %lld of %lld programmes (%lld skipped): %s\n",
                 what, qlonglong(outcome.programmes), qlonglong(programmes),
                 qlonglong(outcome.skipped), qPrintable(outcome.problem));
    return false;
}

// Run as `bench_guide --memory GUIDE STORE`: one load, its peak growth.
int memoryRun(const QString& guidePath, const QString& storePath) {
    removeStore(storePath);
    // The order matters: the peak is reset, the memory in use is read as the baseline, and then
    // the load runs. The peak read afterwards then belongs to the load, provided that the reset
    // worked, which the first printed field tells.
    const bool reset = resetPeak();
    const double before = statusMb("VmRSS:");
    const GuideLoadOutcome outcome = load(storePath, guidePath, QDateTime::currentDateTimeUtc());
    const double peak = statusMb("VmHWM:");
    // Four fields with single spaces between them, which measureMemory splits and reads by
    // position; a change here needs the same change there.
    std::printf("%d %.1f %.1f %lld\n", reset ? 1 : 0, before, peak, qlonglong(outcome.programmes));
    return outcome.problem.isEmpty() ? 0 : 1;
}

// The defaults mark a failed measurement: programmes stays -1, which no guide has, so run() stops
// with an error.
struct Memory {
    bool reset = false;
    double before = -1;
    double peak = -1;
    qint64 programmes = -1;
};

// In a run of its own, so that the generator's buffers do not count.
Memory measureMemory(const QString& guidePath, const QString& storePath) {
    QProcess child;
    // The child's error messages go to this program's own error output, while its standard output
    // is kept for the figures.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--memory"), guidePath, storePath});
    Memory memory;
    // Waits up to ten minutes. A timeout or a non-zero exit code returns the untouched defaults.
    if (!child.waitForFinished(10 * 60 * 1000) || child.exitCode() != 0)
        return memory;
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() == 4) {
        memory.reset = fields[0] == "1";
        memory.before = fields[1].toDouble();
        memory.peak = fields[2].toDouble();
        memory.programmes = fields[3].toLongLong();
    }
    return memory;
}

// What the interface thread went through during one load. The longest time between turns is held
// to the goal; the slowest answer helps to explain it.
struct Stall {
    double loadMs = 0;
    double longestMs = 0;
    double slowestAnswerMs = 0;
    double slowestAnswerAtMs = 0; // from the load's start
    qint64 ticks = 0;
    qint64 failedAnswers = 0;
    GuideLoadOutcome outcome;
};

// A load in a worker while the interface thread turns its event loop every
// millisecond and asks its own store for a channel's now and next at each
// turn: the longest time between two turns.
Stall loadBesideTheInterface(const QString& storePath, const QString& guidePath,
                             const QDateTime& now) {
    removeStore(storePath);
    // Opened before the load begins, like a viewer that is already running when a new guide
    // arrives.
    const GuideStore viewer(storePath);
    Stall stall;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    qint64 slowestAnswer = 0;
    QTimer turns;
    // Qt's default timer type may be some per cent off, while this measurement is about single
    // milliseconds.
    turns.setTimerType(Qt::PreciseTimer);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        const qint64 turn = clock.nsecsElapsed();
        // The gap covers whatever held the thread since the previous turn, its own lookup
        // included: turns at 10 ms and 32 ms count as 22 ms.
        longest = std::max(longest, turn - last);
        last = turn;
        // Goes round the channels, ch1 to ch1000 and then ch1 again, so that the answers do not
        // keep coming from the same rows.
        const QString channel = QStringLiteral("ch%1.tv").arg(stall.ticks % kChannels + 1);
        ++stall.ticks;
        // An exception must not travel through Qt's event loop, so a failed answer is counted and
        // the turns go on.
        try {
            viewer.nowNext(channel, now);
        } catch (const std::exception&) {
            ++stall.failedAnswers;
        }
        if (const qint64 answer = clock.nsecsElapsed() - turn; answer > slowestAnswer) {
            slowestAnswer = answer;
            stall.slowestAnswerAtMs = double(turn) / 1e6;
        }
    });
    QEventLoop loop;
    QFutureWatcher<GuideLoadOutcome> loader;
    // Connected before the future is set, so that the end of even a very short load is noticed and
    // the loop below quits.
    QObject::connect(&loader, &QFutureWatcher<GuideLoadOutcome>::finished, &loop,
                     &QEventLoop::quit);
    // The timer cannot fire before loop.exec() runs, so the clock started on the next line is
    // valid by the first turn.
    turns.start(1);
    clock.start();
    // The worker holds the paths by reference. That holds good because this function stays in the
    // event loop until the load has finished.
    loader.setFuture(QtConcurrent::run(
        [&storePath, &guidePath, now] { return load(storePath, guidePath, now); }));
    loop.exec();
    stall.loadMs = double(clock.nsecsElapsed()) / 1e6;
    turns.stop();
    // If the load threw in the worker, the exception comes out here and ends the run.
    stall.outcome = loader.result();
    stall.longestMs = double(longest) / 1e6;
    stall.slowestAnswerMs = double(slowestAnswer) / 1e6;
    return stall;
}

// Opening the store is kept apart from ms, while nowNextMs is a part of ms.
struct Lookup {
    double openMs = 0;
    double ms = 0;
    double nowNextMs = 0; // of which the stores' answers
    int matched = 0;
    int withNow = 0;
};

// A new run of the viewer: a store object opened on the loaded file, its
// channels matched to the stations, and each matched station's now and next.
Lookup nowNextForAll(const QString& storePath, const QList<StationGuideKeys>& stations,
                     const QDateTime& at) {
    Lookup lookup;
    const auto opened = SteadyClock::now();
    const GuideStore store(storePath);
    lookup.openMs = millisecondsSince(opened);
    const auto start = SteadyClock::now();
    // Reading the channels and building the matcher fall inside the timed part, as a starting
    // viewer has to do both before its first answer.
    const GuideMatcher matcher(store.channels());
    for (const StationGuideKeys& station : stations) {
        const QString channel = matcher.match(station);
        if (channel.isEmpty())
            continue;
        ++lookup.matched;
        const auto asked = SteadyClock::now();
        // A station counts when the store names a programme running at the given moment; run()
        // expects that for all of them.
        if (store.nowNext(channel, at).now)
            ++lookup.withNow;
        lookup.nowNextMs += millisecondsSince(asked);
    }
    lookup.ms = millisecondsSince(start);
    return lookup;
}

int run() {
    QTemporaryDir work;
    if (!work.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    const QString plainPath = work.filePath(QStringLiteral("guide.xml"));
    const QString packedPath = work.filePath(QStringLiteral("guide.xml.gz"));
    const QString storePath = work.filePath(QStringLiteral("guide.sqlite"));
    // Taken once and used for the loads and lookups in this process, so a long run does not move
    // the moment that is asked about.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The guide's times are written in +0100, so its first day is today's date there: at 23:30 UTC
    // it is already 00:30 of the next day.
    const QDate today = now.toTimeZone(QTimeZone(3600)).date();

    const auto made = SteadyClock::now();
    const Guide guide = writeGuide(plainPath, packedPath, today);
    std::printf("guide: %d channels, %d days from %s (+0100), %lld programmes: %.1f MB, "
                "packed %.1f MB (made in %.1f s)\n",
                kChannels, kDays, qPrintable(today.toString(Qt::ISODate)),
                qlonglong(guide.programmes), megabytes(guide.plainBytes),
                megabytes(guide.packedBytes), millisecondsSince(made) / 1000);

    // In turns, so a drift in the machine's load favours neither.
    std::vector<double> bare, plain, packed;
    std::vector<double> bareProcessor, plainProcessor, packedProcessor, checkpoints;
    for (int round = 0; round < kRounds; ++round) {
        for (int turn = 0; turn < 3; ++turn) {
            switch ((round + turn) % 3) {
            case 0: {
                const double processorStart = processorMilliseconds(RUSAGE_SELF);
                const auto start = SteadyClock::now();
                const qint64 programmes = barePass(plainPath);
                bare.push_back(millisecondsSince(start));
                bareProcessor.push_back(processorMilliseconds(RUSAGE_SELF) - processorStart);
                // The bare pass is the divisor of both ratios, so a pass that broke off early
                // would distort them; the run stops instead.
                if (programmes != guide.programmes) {
                    std::fprintf(stderr, "error: the bare pass met %lld programmes\n",
                                 qlonglong(programmes));
                    return 1;
                }
                break;
            }
            case 1: {
                // The packed case below uses the same store path; loadIntoFreshStore deletes the
                // former store each time, so neither load finds the other's rows.
                const TimedLoad timed = loadIntoFreshStore(storePath, plainPath, now);
                if (!wholeLoad(timed.outcome, guide.programmes, "plain"))
                    return 1;
                plain.push_back(timed.ms);
                plainProcessor.push_back(timed.processorMs);
                checkpoints.push_back(timed.checkpointMs);
                break;
            }
            default: {
                const TimedLoad timed = loadIntoFreshStore(storePath, packedPath, now);
                if (!wholeLoad(timed.outcome, guide.programmes, "packed"))
                    return 1;
                packed.push_back(timed.ms);
                packedProcessor.push_back(timed.processorMs);
            }
            }
        }
        std::printf("round %d: bare %8.1f ms  plain %8.1f ms  packed %8.1f ms  (processor time: "
                    "%.0f, %.0f, %.0f ms)\n",
                    round + 1, bare.back(), plain.back(), packed.back(), bareProcessor.back(),
                    plainProcessor.back(), packedProcessor.back());
    }
    // The packed load is divided by the same plain pass, so its ratio includes the cost of
    // unpacking.
    const double bareMs = median(bare);
    const double plainRatio = median(plain) / bareMs;
    const double packedRatio = median(packed) / bareMs;
    std::printf("\n(a) bare QXmlStreamReader pass over the plain file: %8.1f ms\n", bareMs);
    std::printf("(b) LoadGuide of the plain file into a fresh store: %8.1f ms: (b)/(a) = %.2fx "
                "(goal at most %.1fx) %s\n",
                median(plain), plainRatio, kLoadGoal, verdict(plainRatio <= kLoadGoal));
    std::printf("(c) LoadGuide of the gzip file into a fresh store:  %8.1f ms: (c)/(a) = %.2fx "
                "(goal at most %.1fx, against the plain file's bare pass) %s\n",
                median(packed), packedRatio, kLoadGoal, verdict(packedRatio <= kLoadGoal));
    std::printf("after (b), the write-ahead log copied into the store's file, in the same worker "
                "once the guide shows: %.1f ms (not in (b))\n",
                median(checkpoints));

    // The child gets a store file of its own, apart from the one used by the timed loads.
    const Memory memory = measureMemory(plainPath, work.filePath(QStringLiteral("memory.sqlite")));
    if (memory.programmes != guide.programmes) {
        std::fprintf(stderr, "error: the load in a run of its own failed\n");
        return 1;
    }
    // Beside the wall times: how far the loader's two threads could overlap
    // on a free second core.
    std::printf("processor time, all threads: bare pass %.0f ms, plain load %.0f ms (%.2fx), "
                "packed load %.0f ms (%.2fx)\n",
                median(bareProcessor), median(plainProcessor),
                median(plainProcessor) / median(bareProcessor), median(packedProcessor),
                median(packedProcessor) / median(bareProcessor));

    // Growth over what the process held just before the load, so the program's own base size does
    // not count against the goal.
    const double growth = memory.peak - memory.before;
    std::printf("peak memory of a load (in a run of its own): +%.0f MB (VmHWM %.0f MB, %.0f MB "
                "held before it) (goal at most +%.0f MB) %s\n",
                growth, memory.peak, memory.before, kMemoryGoalMb,
                verdict(growth <= kMemoryGoalMb));
    if (!memory.reset)
        std::printf("(the peak could not be reset: it counts from the start)\n");

    // Starts again from an empty store and leaves it filled for the lookups below.
    const Stall stall = loadBesideTheInterface(storePath, plainPath, now);
    if (!wholeLoad(stall.outcome, guide.programmes, "worker's"))
        return 1;
    std::printf("a load in a worker, now and next asked every turn: longest interface-thread "
                "stall %.1f ms (goal at most %.0f ms) %s; the slowest answer %.1f ms (%.0f ms "
                "into the load), %lld turns, %lld failed answers; the load took %.0f ms\n",
                stall.longestMs, kStallGoalMs, verdict(stall.longestMs <= kStallGoalMs),
                stall.slowestAnswerMs, stall.slowestAnswerAtMs, qlonglong(stall.ticks),
                qlonglong(stall.failedAnswers), stall.loadMs);

    // The station ids carry a suffix that the guide's ids lack, ch5.tv@HD beside ch5.tv, so
    // comparing the ids as they stand would find nothing; the names equal the guide's display
    // names.
    QList<StationGuideKeys> stations;
    for (int n = 1; n <= kChannels; ++n)
        stations.append(
            {QStringLiteral("ch%1.tv@HD").arg(n), QString(), QStringLiteral("Channel %1").arg(n)});
    std::vector<double> lookups, answers;
    Lookup first;
    for (int round = 0; round < kLookupRounds; ++round) {
        const Lookup lookup = nowNextForAll(storePath, stations, now);
        // The guide covers this moment on each channel, so a smaller count means that matching or
        // lookup failed and the time would be worthless.
        if (lookup.matched != kChannels || lookup.withNow != kChannels) {
            std::fprintf(stderr, "error: %d stations matched, %d with a programme now\n",
                         lookup.matched, lookup.withNow);
            return 1;
        }
        // The first round is also shown by itself, since later ones may gain from what it left in
        // the system's file cache.
        if (round == 0)
            first = lookup;
        lookups.push_back(lookup.ms);
        answers.push_back(lookup.nowNextMs);
    }
    const double lookupMs = median(lookups);
    std::printf("now and next for %d stations after a start (channels, matching, %d nowNext): "
                "median %.1f ms, first %.1f ms (goal at most %.0f ms) %s; of which nowNext "
                "%.1f ms; the store opened in %.1f ms\n",
                kChannels, kChannels, lookupMs, first.ms, kNowNextGoalMs,
                verdict(lookupMs <= kNowNextGoalMs), median(answers), first.openMs);

    // Missing a goal gives exit code 1, as an error does, but only after all the figures have been
    // printed.
    return plainRatio <= kLoadGoal && packedRatio <= kLoadGoal && growth <= kMemoryGoalMb &&
                   stall.longestMs <= kStallGoalMs && lookupMs <= kNowNextGoalMs
               ? 0
               : 1;
}

} // namespace

// The runtime folder is set before the application object exists and outlives it. The child
// started by measureMemory comes through here too and so gets a folder of its own.
int main(int argc, char** argv) {
    QTemporaryDir runtime;
    SetRuntimeFolder(runtime);
    TestApplication app(argc, argv);
    try {
        const QStringList arguments = QCoreApplication::arguments();
        // Four arguments are the program, --memory, the guide and the store. Any other command
        // line runs the whole benchmark.
        if (arguments.size() == 4 && arguments[1] == QLatin1String("--memory"))
            return memoryRun(arguments[2], arguments[3]);
        return run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_guide: %s\n", error.what());
        return 1;
    }
}
