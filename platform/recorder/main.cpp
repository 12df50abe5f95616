// The recorder, Plugins/vlc: "vlc ADDRESS --sout=CHAIN" records the stream at ADDRESS as the
// chain says (RecordingChain() in RecorderChain.h) until SIGTERM or SIGINT, then finishes
// the file and exits 0. It ends by itself when the stream cannot be opened or recorded or
// ends, or as soon as a write to the file fails, with one line on stderr; the exit codes are
// below.

#include "AsfFile.h"
#include "CommandLine.h"
#include "RecorderChain.h"
#include "Recording.h"
#include "StopSignals.h"
#include "StreamAddress.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <array>
#include <chrono>
#include <cstdio>
#include <poll.h>

namespace {

enum ExitCode {
    kRecorded = 0, // stopped when asked, or the stream ended after something was recorded
    kFailed = 1,   // the stream or the file failed (a write, too), or nothing came before the end
    kWrongArguments = 2,
    kNoLibvlc = 3, // libvlc itself cannot start
};

// How long the stream may take to start. An address that accepts the connection and never
// answers would otherwise keep the recorder waiting forever.
std::chrono::milliseconds OpeningTime() {
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("ORVANTA_RECORDER_OPENING_SECONDS", &ok);
    return std::chrono::seconds(ok && seconds > 0 ? seconds : 30);
}

int Fail(ExitCode code, const QString& message) {
    std::fprintf(stderr, "recorder: %s\n", message.toLocal8Bit().constData());
    return code;
}

enum class Outcome { Stopped, Ended, Failed, NoAnswer };

Outcome Wait(StopSignals& stop, Recording& recording) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point openingEnds = Clock::now() + OpeningTime();
    std::array<pollfd, 2> watched{pollfd{stop.fd(), POLLIN, 0}, pollfd{recording.fd(), POLLIN, 0}};
    for (;;) {
        if (stop.take())
            return Outcome::Stopped;
        recording.takeNotice();
        switch (recording.state()) {
        case Recording::State::Ended:
            return Outcome::Ended;
        case Recording::State::Failed:
            return Outcome::Failed;
        case Recording::State::Playing:
            poll(watched.data(), watched.size(), -1);
            break;
        case Recording::State::Opening: {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(openingEnds - Clock::now());
            if (left.count() <= 0)
                return Outcome::NoAnswer;
            poll(watched.data(), watched.size(), static_cast<int>(left.count()) + 1);
            break;
        }
        }
    }
}

// What the recording file looked like before libvlc started, to tell whether it wrote there.
struct FileState {
    bool exists = false;
    QDateTime modified;
    qint64 size = 0;
    bool operator==(const FileState&) const = default;
};

FileState StateOf(const QString& path) {
    const QFileInfo info(path);
    return info.exists() ? FileState{true, info.lastModified(), info.size()} : FileState{};
}

// Finishes the file that libvlc wrote at path and removes it when it holds nothing. A file
// that was there before and that libvlc did not write to stays as it was. Returns the number
// of data packets recorded, when known.
std::optional<quint64> FinishFile(const QString& path, const FileState& before) {
    if (path.isEmpty())
        return std::nullopt;
    const FileState after = StateOf(path);
    if (!after.exists || after == before)
        return std::nullopt;
    std::optional<quint64> packets = FinishAsf(path);
    if (!packets && after.size == 0)
        packets = 0;
    // A file made for a stream that never came is no recording.
    if (packets == quint64(0) && !before.exists)
        QFile::remove(path);
    return packets;
}

} // namespace

#ifdef __SANITIZE_ADDRESS__
// libvlc unloads its plugins before the leak check runs, so what they keep
// for the process's life shows up with no module to suppress it by; the leak
// check is off in this process alone (the sanitizer builds only).
extern "C" int __lsan_is_turned_off() {
    return 1;
}
#endif

int main(int argc, char** argv) {
    StopSignals stop;

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine line = ReadCommandLine(arguments);
    if (!line.error.isEmpty())
        return Fail(kWrongArguments,
                    line.error + QStringLiteral(" (usage: vlc ADDRESS --sout=CHAIN)"));

    const QString chain = LibvlcChain(line.chain);
    const QString path = RecordingPath(chain);
    const FileState before = StateOf(path);

    Outcome outcome = Outcome::Failed;
    QString error;
    bool writeFailed = false;
    {
        Recording recording;
        if (!recording.start(ToStreamAddress(line.address), chain, line.headers))
            return Fail(kNoLibvlc, recording.error());
        outcome = Wait(stop, recording);
        recording.stop();
        error = recording.error();
        // Also a write that failed while the file was being finished.
        writeFailed = recording.outputFailed();
    }
    const std::optional<quint64> packets = FinishFile(path, before);
    if (writeFailed)
        return Fail(kFailed,
                    QStringLiteral("writing %1 failed: %2")
                        .arg(path.isEmpty() ? QStringLiteral("the recording") : path, error));

    const QString address = line.address.trimmed();
    switch (outcome) {
    case Outcome::Stopped:
        return kRecorded;
    case Outcome::Ended:
        if (packets.value_or(1) > 0)
            return kRecorded;
        return Fail(kFailed, QStringLiteral("%1 ended before anything was recorded").arg(address));
    case Outcome::NoAnswer:
        return Fail(
            kFailed,
            QStringLiteral("%1 did not start within %2 s")
                .arg(address)
                .arg(std::chrono::duration_cast<std::chrono::seconds>(OpeningTime()).count()));
    case Outcome::Failed:
        break;
    }
    return Fail(kFailed,
                QStringLiteral("cannot record %1: %2")
                    .arg(address, error.isEmpty() ? QStringLiteral("libvlc failed") : error));
}
