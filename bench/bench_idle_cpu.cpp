// The viewer's processor time at rest: over 10 s after start with nothing
// playing (goal: at most 1 % of a core), and over 10 s while an audio stream
// of the local server plays, beside libmpv alone playing the same stream
// (goal: about the same). The viewer runs with the shipped pages and
// picture; run it under a display (xvfb-run, QT_QPA_PLATFORM=xcb) for the
// desktop's figure, where every repaint is composed with the video surface.
#include "ChannelFixture.h"
#include "Measure.h"
#include "ProcessTree.h"
#include "StreamServer.h"
#include "TestMain.h"
#include "ViewerFixture.h"

#include <mpv/client.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTreeWidget>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr int kSettleMs = 10000;
constexpr int kMeasureMs = 10000;
constexpr int kWaitLimitMs = 20000;

// Processor time of this process and of the processes it started (the
// web engine's), in milliseconds.
double ProcessorMilliseconds() {
    timespec own{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &own);
    double total = double(own.tv_sec) * 1000 + double(own.tv_nsec) / 1e6;
    const double tick = 1000.0 / double(sysconf(_SC_CLK_TCK));
    for (const qint64 child : Descendants(getpid())) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(child));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // The fields after the command's closing parenthesis; utime and
        // stime are the 14th and 15th of the line.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        total += double(fields.value(11).toLongLong() + fields.value(12).toLongLong()) * tick;
    }
    return total;
}

// Share of one core used over `ms` while the event loop runs.
double CoreShareOver(int ms) {
    const double before = ProcessorMilliseconds();
    QTest::qWait(ms);
    return (ProcessorMilliseconds() - before) / ms * 100;
}

// libmpv alone with null outputs, playing `address` while the share is
// measured.
double LibmpvShare(const QByteArray& address) {
    mpv_handle* mpv = mpv_create();
    for (const auto& [name, value] :
         {std::pair{"vo", "null"}, std::pair{"ao", "null"}, std::pair{"idle", "yes"},
          std::pair{"terminal", "no"}, std::pair{"ytdl", "no"}})
        mpv_set_option_string(mpv, name, value);
    mpv_initialize(mpv);
    const char* load[] = {"loadfile", address.constData(), "replace", nullptr};
    mpv_command(mpv, load);
    for (;;) {
        const mpv_event* event = mpv_wait_event(mpv, kWaitLimitMs / 1000.0);
        if (event->event_id == MPV_EVENT_PLAYBACK_RESTART)
            break;
        if (event->event_id == MPV_EVENT_END_FILE || event->event_id == MPV_EVENT_NONE) {
            mpv_terminate_destroy(mpv);
            throw std::runtime_error("libmpv did not play the stream");
        }
    }
    QTest::qWait(kSettleMs / 2);
    const double share = CoreShareOver(kMeasureMs);
    mpv_terminate_destroy(mpv);
    return share;
}

} // namespace

int main(int argc, char** argv) {
    TestApplication app(argc, argv);
    testsupport::StreamServer server(QStringLiteral(ORVANTA_TEST_MEDIA_DIR));
    if (!server.start()) {
        std::fprintf(stderr, "the local stream server does not start\n");
        return 1;
    }
    try {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), {"Live;;Music;;" + server.liveUrl() + ";;Land"});
        for (const char* file : {"welcome.htm", "Data.gif"}) {
            const QString target = viewer.programFolder() + QLatin1String(file);
            QFile::remove(target);
            if (!QFile::copy(QStringLiteral(ORVANTA_SOURCE_DIR "/data/") + QLatin1String(file),
                             target))
                throw std::runtime_error("cannot copy the shipped pages");
        }
        TfrmMain& window = viewer.start();
        std::printf("display: %s\n", qPrintable(QGuiApplication::platformName()));
        QTest::qWait(kSettleMs);
        const double idle = CoreShareOver(kMeasureMs);
        std::printf("at rest, nothing playing: %5.2f %% of a core (goal at most 1 %%)\n", idle);

        window.tvStations->setCurrentItem(
            window.tvStations->findItems("Live", Qt::MatchExactly | Qt::MatchRecursive).value(0));
        window.playback().actPlayExecute();
        if (!QTest::qWaitFor(
                [&window] {
                    return window.playback().model().state() == MpvPlayer::State::Playing;
                },
                kWaitLimitMs))
            throw std::runtime_error("the viewer did not play the stream");
        QTest::qWait(kSettleMs / 2);
        const double playing = CoreShareOver(kMeasureMs);
        window.playback().actStopExecute();
        viewer.stop();
        const double alone = LibmpvShare(server.liveUrl().toUtf8());
        std::printf("audio playing: the viewer %5.2f %% of a core, libmpv alone %5.2f %% "
                    "(goal: about the same)\n",
                    playing, alone);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
