/*
 * Keeps the screen or the whole computer awake by asking D-Bus services for a hold, with one
 * request under way at a time in each object. setHeld records the wish and follow compares it with
 * what is granted, then asks or releases. Once a grant arrives follow runs again, so a wish that
 * changed during the call is caught up with. A screen hold ends with a message to the service that
 * granted it, a sleep hold by dropping its descriptor.
 */
#include "AwakeHolds.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>
#include <utility>

namespace {

const QString kScreenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalInhibit = QStringLiteral("org.freedesktop.portal.Inhibit");
const QString kPortalRequest = QStringLiteral("org.freedesktop.portal.Request");
constexpr uint kPortalIdle = 8; // the portal's flag for the screen saver
// A desktop that does not answer within this is taken to have no such service.
constexpr int kAnswerMs = 5000;
// At exit a release is sent and waited for this long at most.
constexpr int kReleaseAtExitMs = 1000;

} // namespace

ScreenAwakeHold::ScreenAwakeHold(QDBusConnection bus, QString application, QString reason,
                                 QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_application(std::move(application)),
      m_reason(std::move(reason)) {}

ScreenAwakeHold::~ScreenAwakeHold() {
    // A hold granted while the viewer closes is given back all the same.
    if (m_asking != Asked::Nothing) {
        // Blocks until the answer comes or the call times out. take then records a grant, so that
        // granted() below sees it; a refusal here does not go on to the portal.
        m_answer->waitForFinished();
        take(*m_answer);
    }
    if (granted())
        release(true);
}

void ScreenAwakeHold::setHeld(bool held) {
    // An unchanged wish ends here, so after a refusal a new request needs setHeld(false) and then
    // setHeld(true).
    if (held == m_wanted)
        return;
    m_wanted = held;
    follow();
}

void ScreenAwakeHold::follow() {
    if (m_asking != Asked::Nothing)
        return; // the answer under way follows the wish as it is then
    if (m_wanted && !granted())
        ask(Asked::ScreenSaver);
    else if (!m_wanted && granted())
        release(false);
}

void ScreenAwakeHold::ask(Asked whom) {
    if (!m_bus.isConnected())
        return;
    QDBusMessage call;
    if (whom == Asked::ScreenSaver) {
        call = QDBusMessage::createMethodCall(kScreenSaver, kScreenSaverPath, kScreenSaver,
                                              QStringLiteral("Inhibit"));
        call << m_application << m_reason;
    } else {
        call = QDBusMessage::createMethodCall(kPortal, kPortalPath, kPortalInhibit,
                                              QStringLiteral("Inhibit"));
        call << QString() << kPortalIdle << QVariantMap{{QStringLiteral("reason"), m_reason}};
    }
    // Set together with m_answer: while m_asking is not Nothing, the destructor relies on there
    // being an answer to wait for.
    m_asking = whom;
    m_answer = m_bus.asyncCall(call, kAnswerMs);
    auto* answer = new QDBusPendingCallWatcher(*m_answer, this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this, answer] {
        answer->deleteLater();
        // Read before take, which resets m_asking.
        const Asked asked = m_asking;
        // A grant is checked against the wish at once, and follow gives it back if the wish was
        // withdrawn meanwhile. Only a refusal by the screen saver leads to a second request.
        if (take(*answer))
            follow();
        else if (asked == Asked::ScreenSaver)
            ask(Asked::Portal); // no screen saver of its own on this desktop
        // Neither: nothing here keeps the screen on; asked again next time.
    });
}

bool ScreenAwakeHold::take(const QDBusPendingCall& answer) {
    // Cleared whatever the answer is; left set after a refusal, it would make follow return early
    // from then on.
    const Asked asked = std::exchange(m_asking, Asked::Nothing);
    if (asked == Asked::ScreenSaver) {
        const QDBusPendingReply<uint> reply = answer;
        if (reply.isError())
            return false;
        m_cookie = reply.value();
        // The flag marks the hold, not the cookie, so a cookie of 0 is as good as another.
        m_screenSaverHolds = true;
    } else if (asked == Asked::Portal) {
        const QDBusPendingReply<QDBusObjectPath> reply = answer;
        if (reply.isError())
            return false;
        // A non-empty path doubles as the mark that the portal holds, and is the object that
        // release closes.
        m_portalRequest = reply.value().path();
    }
    return true;
}

// Expects a granted hold: without the screen saver's flag it takes the portal's path to be set.
void ScreenAwakeHold::release(bool wait) {
    QDBusMessage call;
    if (m_screenSaverHolds) {
        call = QDBusMessage::createMethodCall(kScreenSaver, kScreenSaverPath, kScreenSaver,
                                              "UnInhibit");
        call << m_cookie;
    } else {
        call = QDBusMessage::createMethodCall(kPortal, m_portalRequest, kPortalRequest, "Close");
    }
    // Cleared without looking at the outcome: granted() turns false at once, and a failed release
    // is not tried again.
    m_screenSaverHolds = false;
    m_portalRequest.clear();
    if (wait)
        m_bus.call(call, QDBus::Block, kReleaseAtExitMs);
    else
        m_bus.asyncCall(call, kAnswerMs);
}

SleepHold::SleepHold(QDBusConnection bus, QString application, QString reason, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_application(std::move(application)),
      m_reason(std::move(reason)) {}

void SleepHold::setHeld(bool held) {
    if (held == m_wanted)
        return;
    m_wanted = held;
    follow();
}

void SleepHold::follow() {
    // The answer's handler calls follow again after a grant, so a change of wish in between is not
    // lost.
    if (m_asking)
        return;
    if (!m_wanted) {
        m_descriptor = QDBusUnixFileDescriptor(); // closed: the hold ends
        return;
    }
    if (granted() || !m_bus.isConnected())
        return;
    m_asking = true;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep") << m_application << m_reason << QStringLiteral("block");
    auto* answer = new QDBusPendingCallWatcher(m_bus.asyncCall(call, kAnswerMs), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this, answer] {
        answer->deleteLater();
        m_asking = false;
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *answer;
        if (reply.isError())
            return;
        // If the wish was withdrawn during the call, follow drops this descriptor straight away.
        m_descriptor = reply.value();
        follow();
    });
}
