// The probe's program entry: one address on the command line, the verdict
// in the per-user store, exit code 0 on every path. "prober ADDRESS" writes
// the value "Valid"; "prober ADDRESS --verdict NAME" writes the value NAME,
// so probes running at once each have their own; "prober -- ADDRESS" reads
// the address as an address whatever it begins with. "--referrer VALUE",
// "--user-agent VALUE", "--origin VALUE" and "--header 'NAME: VALUE'" are
// sent with its requests, for
// servers that refuse players without them. "prober --serve" starts probes
// for the scanner, one per line it is given.
#include "PerUserStore.h"
#include "ProbeArguments.h"
#include "ProbeServer.h"
#include "StreamProbe.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Hands every exception that no handler caught to the probe.
class ProbeApplication : public QCoreApplication {
public:
    using QCoreApplication::QCoreApplication;
    std::function<void()> onError;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QCoreApplication::notify(receiver, event);
        } catch (...) {
            if (onError)
                onError();
            return false;
        }
    }
};

// How long ago the process started, from the kernel's record of it; 0 when
// it cannot be read.
int MillisecondsSinceStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    if (!std::getline(stat, line))
        return 0;
    // Field 22, counted after the command name, which may hold blanks.
    const auto close = line.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    timespec now{};
    if (field.empty() || clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return 0;
    const double startedSeconds = std::stod(field) / double(sysconf(_SC_CLK_TCK));
    const double nowSeconds = double(now.tv_sec) + double(now.tv_nsec) / 1e9;
    return std::max(0, int((nowSeconds - startedSeconds) * 1000));
}

int Probe(char** argv, const ProbeRequest& request) {
    int qtArgc = 1;
    // Nothing is ever shown: no screen, no window system.
    ProbeApplication app(qtArgc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Prober"));
    std::setlocale(LC_NUMERIC, "C"); // libmpv refuses any other

    PerUserStore store;
    StreamProbe probe(store, request.address, request.headers, MpvPlayer::Options{"null", "null"},
                      request.verdictName);
    // The first tick counts from the process start, so the libraries load
    // during the wait instead of before it.
    probe.setStartDelay(std::max(0, probe.startDelay() - MillisecondsSinceStart()));
    app.onError = [&probe] { probe.onUncaughtError(); };
    QObject::connect(&probe, &StreamProbe::closed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    app.exec();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The arguments are read before Qt sees the command line: an address
    // beginning with "-" would otherwise be taken as Qt's own option.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    int code = 0;
    if (arguments == QStringList{QStringLiteral("--serve")})
        code = ServeProbes(argv, Probe);
    else if (const std::optional<ProbeRequest> request = ReadProbeCommandLine(arguments))
        code = Probe(argv, *request);
    // The verdict is written and everything of the probe is closed; the
    // exit work of its hundreds of libraries would only cost time.
    std::fflush(nullptr);
    ::_exit(code);
}
