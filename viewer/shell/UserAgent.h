#pragma once

#include <QByteArray>

// "Orvanta/<version>": how the viewer names itself to the servers it asks
// (the station directory, logo servers), as they ask clients to.
QByteArray OrvantaUserAgent();
