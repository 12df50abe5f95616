#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>

namespace testsupport {

// A D-Bus session bus of the test's own (a dbus-daemon), so the viewer's
// desktop controls are called as a desktop calls them, without touching the
// session of whoever runs the tests.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // Empty when the daemon did not start.
    const QString& address() const { return m_address; }
    // Makes it the session bus of this process, before anything in it used
    // one, and of the programs it starts.
    void useAsSessionBus() const;
    // A connection of its own, as another program of the desktop has.
    QDBusConnection connect(const QString& name) const;

private:
    QProcess m_daemon;
    QString m_address;
};

} // namespace testsupport
