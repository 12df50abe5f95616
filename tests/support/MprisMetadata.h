#pragma once

#include "MprisService.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QTest>
#include <QVariantMap>

// A dictionary as D-Bus hands it over (a{sv} inside a QDBusArgument).
inline QVariantMap AsMap(const QVariant& value) {
    return value.canConvert<QDBusArgument>() ? qdbus_cast<QVariantMap>(value.value<QDBusArgument>())
                                             : value.toMap();
}

// The player's metadata as the desktop reads it over `bus`; asked without
// blocking, so a viewer in the same process goes on running and answers.
inline QVariantMap MprisMetadata(const QDBusConnection& bus, int waitMs) {
    QDBusMessage get = QDBusMessage::createMethodCall(
        MprisService::BusName, MprisService::ObjectPath,
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get.setArguments({MprisService::PlayerInterface, QStringLiteral("Metadata")});
    QDBusPendingCall pending = bus.asyncCall(get);
    // Unanswered, the reply is an error and the map empty: the caller's
    // comparison says so.
    if (!QTest::qWaitFor([&pending] { return pending.isFinished(); }, waitMs))
        return {};
    return AsMap(pending.reply().arguments().value(0).value<QDBusVariant>().variant());
}
