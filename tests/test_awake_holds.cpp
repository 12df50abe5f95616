// The screen saver held off while a video plays and sleep while the viewer
// records: asked of stand-ins for the desktop's screen saver, its portal and
// logind, on buses of the test's own, as the real services are asked.
#include "AwakeHolds.h"
#include "PrivateSessionBus.h"
#include "StreamServer.h"
#include "TCIPYButton.h"
#include "TestMain.h"
#include "ViewerFixture.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QProcess>
#include <QScopeGuard>
#include <QTreeWidget>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

using testsupport::PrivateSessionBus;
using testsupport::StreamServer;

namespace {

constexpr int kWait = 20000;
const QString kRecorder = QStringLiteral(ORVANTA_PROGRAM_DIR "/Plugins/vlc");
// Run as its own child with this argument, the test holds sleep off, starts
// a program of its own as the viewer starts the recorder, says so and waits
// to be killed.
constexpr char kHoldAndWait[] = "--hold-sleep-and-wait";

} // namespace

// The desktop's screen saver: notes each call.
class ScreenSaverStandIn : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList calls;

public slots:
    uint Inhibit(const QString& application, const QString& reason) {
        calls << QStringLiteral("Inhibit %1: %2").arg(application, reason);
        return ++m_cookie + 40;
    }
    void UnInhibit(uint cookie) { calls << QStringLiteral("UnInhibit %1").arg(cookie); }

private:
    uint m_cookie = 0;
};

// The portal's request object of one hold: closing it ends the hold.
class PortalRequestStandIn : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")
public:
    bool closed = false;
public slots:
    void Close() { closed = true; }
};

// The desktop portal's Inhibit.
class PortalStandIn : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")
public:
    explicit PortalStandIn(QDBusConnection bus) : m_bus(std::move(bus)) {}
    QStringList calls;
    PortalRequestStandIn request;

public slots:
    QDBusObjectPath Inhibit(const QString& window, uint flags, const QVariantMap& options) {
        calls << QStringLiteral("Inhibit '%1' %2: %3")
                     .arg(window)
                     .arg(flags)
                     .arg(options.value("reason").toString());
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/1_1/t");
        m_bus.registerObject(path, &request, QDBusConnection::ExportAllSlots);
        return QDBusObjectPath(path);
    }

private:
    QDBusConnection m_bus;
};

// logind's manager: each hold is the write end of a pipe; the hold ends
// when every copy of it is closed, which the read end kept here sees.
class LogindStandIn : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    ~LogindStandIn() override {
        for (int end : m_readEnds)
            ::close(end);
    }
    QStringList calls;

    // Holds whose descriptor is open somewhere still.
    int openHolds() const {
        int open = 0;
        for (int end : m_readEnds) {
            pollfd polled{end, POLLIN, 0};
            if (::poll(&polled, 1, 0) == 0)
                ++open; // no end of file: a writer is left
        }
        return open;
    }

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why,
                                    const QString& mode) {
        calls << QStringList{what, who, why, mode}.join('|');
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return {};
        m_readEnds << ends[0];
        QDBusUnixFileDescriptor hold(ends[1]); // a copy goes out with the answer
        ::close(ends[1]);
        return hold;
    }

private:
    QList<int> m_readEnds;
};

// Puts `standIn` on `bus` as the service `name` serves it at `path`.
bool Serve(QDBusConnection& bus, const QString& name, const QString& path, QObject* standIn) {
    return bus.registerObject(path, standIn, QDBusConnection::ExportAllSlots) &&
           bus.registerService(name);
}

class TestAwakeHolds : public QObject {
    Q_OBJECT

    StreamServer m_server{QStringLiteral(ORVANTA_TEST_MEDIA_DIR)};
    PrivateSessionBus m_session;
    PrivateSessionBus m_system; // stands in for the system bus

private slots:
    void initTestCase() {
        QVERIFY(m_server.start());
        QVERIFY(!m_session.address().isEmpty() && !m_system.address().isEmpty());
        m_session.useAsSessionBus();
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_system.address().toUtf8());
    }

    // Through the real viewer: a video holds the screen on until it stops
    // and again until the viewer exits; a radio channel holds nothing; a
    // recording holds sleep off until it stops.
    void aVideoKeepsTheScreenOnAndARecordingTheComputer() {
        QDBusConnection desktop = m_session.connect("screensaver");
        ScreenSaverStandIn screenSaver;
        QVERIFY(Serve(desktop, "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                      &screenSaver));
        QDBusConnection system = m_system.connect("logind");
        LogindStandIn logind;
        QVERIFY(Serve(system, "org.freedesktop.login1", "/org/freedesktop/login1", &logind));
        const auto leave = qScopeGuard([&] {
            desktop.unregisterService("org.freedesktop.ScreenSaver");
            system.unregisterService("org.freedesktop.login1");
        });

        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), {"Film;;TV;;" + m_server.wmvUrl() + ";;UK",
                                                  "Live;;Radio;;" + m_server.liveUrl() + ";;UK"});
        viewer.installRecorder(kRecorder);
        TfrmMain& window = viewer.start();

        const QString held = "Inhibit Orvanta: Playing a video";
        PlayFromList(window, "Film");
        QTRY_COMPARE_WITH_TIMEOUT(screenSaver.calls, QStringList{held}, kWait);
        window.btnStop->click();
        QTRY_COMPARE_WITH_TIMEOUT(screenSaver.calls, (QStringList{held, "UnInhibit 41"}), kWait);

        PlayFromList(window, "Live");
        window.btnRecordShow->click();
        QTRY_COMPARE_WITH_TIMEOUT(logind.openHolds(), 1, kWait);
        QCOMPARE(logind.calls, QStringList{"sleep|Orvanta|Recording a channel|block"});
        window.btnRecordShow->click();
        QTRY_COMPARE_WITH_TIMEOUT(logind.openHolds(), 0, kWait);
        QCOMPARE(screenSaver.calls.size(), 2); // sound alone holds the screen saver not

        PlayFromList(window, "Film");
        QTRY_COMPARE_WITH_TIMEOUT(screenSaver.calls.size(), 3, kWait);
        viewer.stop();
        QTRY_VERIFY2_WITH_TIMEOUT(screenSaver.calls.value(3) == "UnInhibit 42",
                                  qPrintable(screenSaver.calls.join(", ")), kWait);
        QCOMPARE(logind.calls.size(), 1);
    }

    // A program killed outright holds nothing: its descriptor closes with
    // it, and no program it started keeps a copy.
    void aKilledProgramHoldsNothing() {
        QDBusConnection system = m_system.connect("logind-killed");
        LogindStandIn logind;
        QVERIFY(Serve(system, "org.freedesktop.login1", "/org/freedesktop/login1", &logind));
        QProcess holder;
        holder.start(QCoreApplication::applicationFilePath(), {kHoldAndWait});
        // Waited for with the events going: the stand-in answers from here.
        QTRY_VERIFY_WITH_TIMEOUT(holder.canReadLine(), kWait);
        QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));
        QCOMPARE(logind.openHolds(), 1);
        ::kill(pid_t(holder.processId()), SIGKILL);
        QVERIFY(holder.waitForFinished(kWait));
        QTRY_COMPARE_WITH_TIMEOUT(logind.openHolds(), 0, kWait);
        QVERIFY(system.unregisterService("org.freedesktop.login1"));
    }

    // Without a screen saver on the bus the portal is asked; a hold given
    // back closes the portal's request. Nothing on the bus: nothing held,
    // and no harm.
    void withoutAScreenSaverThePortalIsAsked() {
        QDBusConnection desktop = m_session.connect("portal");
        PortalStandIn portal(desktop);
        QVERIFY(Serve(desktop, "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                      &portal));

        ScreenAwakeHold hold(QDBusConnection::sessionBus(), "Orvanta", "Playing a video");
        hold.setHeld(true);
        QTRY_VERIFY_WITH_TIMEOUT(hold.granted(), kWait);
        QCOMPARE(portal.calls, QStringList{"Inhibit '' 8: Playing a video"});
        hold.setHeld(false);
        QTRY_VERIFY_WITH_TIMEOUT(portal.request.closed, kWait);
        QVERIFY(!hold.granted());

        // Given up while the answer is on its way: given back once it comes.
        portal.request.closed = false;
        hold.setHeld(true);
        hold.setHeld(false);
        QTRY_VERIFY_WITH_TIMEOUT(portal.request.closed, kWait);
        QCOMPARE(portal.calls.size(), 2);
        QVERIFY(!hold.granted());

        QVERIFY(desktop.unregisterService("org.freedesktop.portal.Desktop"));
        hold.setHeld(true);
        QTest::qWait(500);
        QVERIFY(!hold.granted());
        hold.setHeld(false);
    }
};

int HoldSleepAndWait(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    SleepHold hold(QDBusConnection::systemBus(), "Orvanta", "Recording a channel");
    hold.setHeld(true);
    if (!QTest::qWaitFor([&hold] { return hold.granted(); }, kWait))
        return 1;
    // Outlives this process: it must not keep the hold.
    QProcess::startDetached(QStringLiteral("sleep"), {QStringLiteral("30")});
    std::puts("held");
    std::fflush(stdout);
    return app.exec();
}

int main(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], kHoldAndWait) == 0)
        return HoldSleepAndWait(argc, argv);
    TestApplication app(argc, argv);
    TestAwakeHolds test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_awake_holds.moc"
