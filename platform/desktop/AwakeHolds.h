#pragma once

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>
#include <optional>

// Holds the screen saver off while held: asked of the desktop's screen saver
// (org.freedesktop.ScreenSaver), or of the desktop portal where no screen
// saver answers. Both forget a hold of a program that leaves the bus, so a
// program that dies holds nothing.
class ScreenAwakeHold : public QObject {
    Q_OBJECT
public:
    ScreenAwakeHold(QDBusConnection bus, QString application, QString reason,
                    QObject* parent = nullptr);
    ~ScreenAwakeHold() override;

    void setHeld(bool held);
    // Whether the desktop has granted a hold now.
    bool granted() const { return m_screenSaverHolds || !m_portalRequest.isEmpty(); }

private:
    enum class Asked { Nothing, ScreenSaver, Portal };

    void follow();
    void ask(Asked whom);
    // The answer to the ask under way; false when it was refused.
    bool take(const QDBusPendingCall& answer);
    void release(bool wait);

    QDBusConnection m_bus;
    QString m_application;
    QString m_reason;
    bool m_wanted = false;
    Asked m_asking = Asked::Nothing;
    std::optional<QDBusPendingCall> m_answer; // to the ask under way
    bool m_screenSaverHolds = false;
    uint m_cookie = 0;       // the screen saver's
    QString m_portalRequest; // the portal's, as an object path
};

// Holds the computer's sleep off while held, through logind's inhibitor on
// the system bus. The hold is a file descriptor: closing it ends the hold,
// and the kernel closes it when the program dies.
class SleepHold : public QObject {
    Q_OBJECT
public:
    SleepHold(QDBusConnection bus, QString application, QString reason, QObject* parent = nullptr);

    void setHeld(bool held);
    bool granted() const { return m_descriptor.isValid(); }

private:
    void follow();

    QDBusConnection m_bus;
    QString m_application;
    QString m_reason;
    bool m_wanted = false;
    bool m_asking = false;
    QDBusUnixFileDescriptor m_descriptor;
};
