#include "PrivateSessionBus.h"

namespace testsupport {

PrivateSessionBus::PrivateSessionBus() {
    m_daemon.setProgram(QStringLiteral("dbus-daemon"));
    m_daemon.setArguments({"--session", "--nofork", "--nopidfile", "--print-address=1"});
    // It complains that it cannot raise its file limit, which is no matter here.
    m_daemon.setStandardErrorFile(QProcess::nullDevice());
    m_daemon.start();
    if (!m_daemon.waitForStarted(10000)) {
        qWarning("PrivateSessionBus: dbus-daemon cannot be started: %s",
                 qPrintable(m_daemon.errorString()));
        return;
    }
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(10000)) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateSessionBus::~PrivateSessionBus() {
    m_daemon.terminate();
    m_daemon.waitForFinished(5000);
}

void PrivateSessionBus::useAsSessionBus() const {
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
}

QDBusConnection PrivateSessionBus::connect(const QString& name) const {
    // Named after the bus too: Qt keeps a name's connection after its bus
    // has gone, and a later bus of the same test would get that dead one.
    return QDBusConnection::connectToBus(m_address, name + '@' + m_address);
}

} // namespace testsupport
