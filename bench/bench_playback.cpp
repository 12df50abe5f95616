// Time from Play to the playing state in the viewer, on the local
// server's MP3 and WMV clip, beside libmpv alone opening the same address to
// its first decoded frame. Goal: at most 1.2x that floor.
#include "ChannelFixture.h"
#include "Measure.h"
#include "StreamServer.h"
#include "TestMain.h"
#include "ViewerFixture.h"

#include <mpv/client.h>

#include <QEventLoop>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <stdexcept>

namespace {

// An odd count, so the median is one measured round: the 11th of the 21 once sorted.
constexpr int kRounds = 21;
// One limit for both sides. libmpv takes it in seconds, as 20000 / 1000.0 = 20.0, and applies it
// anew to each wait for an event; the viewer's timer takes the milliseconds and covers the whole
// start.
constexpr int kWaitLimitMs = 20000;

// libmpv with null outputs: load, then block until the first frame is out.
double FloorMilliseconds(mpv_handle* mpv, const QByteArray& address) {
    const auto start = SteadyClock::now();
    const char* load[] = {"loadfile", address.constData(), "replace", nullptr};
    if (mpv_command(mpv, load) < 0)
        throw std::runtime_error("libmpv refused the address");
    // Other events, such as those for the file starting and loading, come first and just send the
    // loop round again.
    for (;;) {
        const mpv_event* event = mpv_wait_event(mpv, kWaitLimitMs / 1000.0);
        if (event->event_id == MPV_EVENT_PLAYBACK_RESTART)
            break;
        // An end of file before playback has begun means that the load failed; MPV_EVENT_NONE is
        // what the wait returns when its time runs out.
        if (event->event_id == MPV_EVENT_END_FILE || event->event_id == MPV_EVENT_NONE)
            throw std::runtime_error("libmpv did not play the address");
    }
    // Read before the stop, so that closing the stream is not in the figure.
    const double elapsed = millisecondsSince(start);
    // Stop, and take the stop's own end-of-file event out of the way of the
    // next round.
    const char* stop[] = {"stop", nullptr};
    mpv_command(mpv, stop);
    // Left in the queue, that event would meet the end-of-file test in the next call's loop and
    // make a good play throw.
    while (mpv_wait_event(mpv, kWaitLimitMs / 1000.0)->event_id != MPV_EVENT_END_FILE) {
    }
    return elapsed;
}

// One libmpv player with null outputs, the floor's own: with libmpv's
// defaults, or with the viewer's player options (its built-in scripts off).
class FloorPlayer {
public:
    explicit FloorPlayer(bool viewerOptions) : m_mpv(mpv_create()) {
        // With idle=yes the core stays up when nothing is loaded, so one player serves all the
        // rounds.
        QList<QByteArray> options{"vo=null", "ao=null", "idle=yes", "terminal=no"};
        if (viewerOptions)
            options << "ytdl=no"
                    << "osc=no"
                    << "input-default-bindings=no"
                    << "load-stats-overlay=no"
                    << "load-osd-console=no"
                    << "load-auto-profiles=no";
        for (const QByteArray& pair : options) {
            // Splits at the first equals sign: in "ytdl=no" it is at 4, so left(4) gives "ytdl"
            // and mid(5) gives "no".
            const qsizetype equals = pair.indexOf('=');
            mpv_set_option_string(m_mpv, pair.left(equals).constData(),
                                  pair.mid(equals + 1).constData());
        }
        // Comes after the options because libmpv reads several of them, the scripts' among them,
        // only while it initializes.
        mpv_initialize(m_mpv);
    }
    ~FloorPlayer() { mpv_terminate_destroy(m_mpv); }
    // The temporary UTF-8 bytes live until the call returns, so the pointer handed to libmpv stays
    // valid throughout.
    double play(const QString& address) { return FloorMilliseconds(m_mpv, address.toUtf8()); }

private:
    mpv_handle* m_mpv;
};

// The viewer's Play on the selected station until it plays.
double ViewerMilliseconds(TfrmMain& window) {
    const auto start = SteadyClock::now();
    QEventLoop wait;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &wait, &QEventLoop::quit);
    const PlaybackState& model = window.playback().model();
    // Connected before Play, so that no change of state is missed.
    const auto playing = QObject::connect(&model, &PlaybackState::stateChanged, &wait,
                                          [&wait](MpvPlayer::State state) {
                                              if (state == MpvPlayer::State::Playing)
                                                  wait.quit();
                                          });
    window.playback().actPlayExecute();
    // Playing may already be reached inside the call above. The quit then came before the loop ran
    // and had no effect, so entering the loop now would wait for the timer.
    if (model.state() != MpvPlayer::State::Playing) {
        limit.start(kWaitLimitMs);
        wait.exec();
    }
    const double elapsed = millisecondsSince(start);
    QObject::disconnect(playing);
    // The loop ends on playing or on the timer alike; the state tells which it was.
    if (model.state() != MpvPlayer::State::Playing)
        throw std::runtime_error("the viewer did not play the station");
    window.playback().actStopExecute();
    return elapsed;
}

void SelectStation(TfrmMain& window, const QString& name) {
    // Takes the first match at any depth of the tree; with no match value(0) gives a null pointer
    // instead of reading past the list.
    window.tvStations->setCurrentItem(
        window.tvStations->findItems(name, Qt::MatchExactly | Qt::MatchRecursive).value(0));
}

} // namespace

int main(int argc, char** argv) {
    TestApplication app(argc, argv);

    // Declared before the viewer, so it is destroyed after it and the addresses are served for as
    // long as the viewer exists.
    testsupport::StreamServer server(QStringLiteral(ORVANTA_TEST_MEDIA_DIR));
    if (!server.start()) {
        std::fprintf(stderr, "the local stream server does not start\n");
        return 1;
    }
    ViewerFixture viewer;
    // The loop below finds the stations by these names, Tone and Clip, so both places must change
    // together.
    MakeEncipheredDatabase(viewer.datPath(), {"Tone;;Music;;" + server.goodMp3Url() + ";;Land",
                                              "Clip;;Video;;" + server.wmvUrl() + ";;Land"});
    TfrmMain& window = viewer.start();
    try {
        // Both players are made once, outside the rounds, so creating and initializing libmpv is
        // not part of the floor.
        FloorPlayer floorPlayer(false);
        FloorPlayer sameOptions(true);
        std::printf("medians of %d rounds, taken in turns; libmpv with its defaults, and with "
                    "the viewer's options; goal: ratio at most 1.2\n",
                    kRounds);
        std::printf("%-5s %10s %10s %8s %10s %8s\n", "", "viewer ms", "libmpv ms", "ratio",
                    "same opts", "ratio");
        for (const auto& [name, address] : {std::pair{QStringLiteral("Tone"), server.goodMp3Url()},
                                            std::pair{QStringLiteral("Clip"), server.wmvUrl()}}) {
            SelectStation(window, name);
            // The first plays load the decoders of both.
            ViewerMilliseconds(window);
            floorPlayer.play(address);
            sameOptions.play(address);
            std::vector<double> ours;
            std::vector<double> floor;
            std::vector<double> same;
            // The three take turns within each round, so a drift in the machine's load touches
            // them alike.
            for (int round = 0; round < kRounds; ++round) {
                ours.push_back(ViewerMilliseconds(window));
                floor.push_back(floorPlayer.play(address));
                same.push_back(sameOptions.play(address));
            }
            // The ratios are of medians, not medians of each round's ratio: 60 ms against 50 ms
            // prints 1.20, just at the goal.
            std::printf("%-5s %10.1f %10.1f %8.2f %10.1f %8.2f\n", name == "Tone" ? "mp3" : "wmv",
                        median(ours), median(floor), median(ours) / median(floor), median(same),
                        median(ours) / median(same));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    viewer.stop();
    // Zero means that every play succeeded; the ratios are printed for the reader and do not
    // change the exit code.
    return 0;
}
