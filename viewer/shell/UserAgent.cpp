/*
 * Joins the name and the version macro's string literal at compile time.
 */
#include "UserAgent.h"

QByteArray OrvantaUserAgent() {
    return QByteArrayLiteral("Orvanta/" ORVANTA_VERSION);
}
