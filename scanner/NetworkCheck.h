#pragma once

#include <QHostAddress>
#include <QStringList>
#include <chrono>
#include <functional>

class QObject;

// Whether the system has a route to `address`. Only the kernel's routing
// table is asked: nothing is sent.
bool HasRoute(const QHostAddress& address);

// Whether the hosts that failed a scan failed for want of a network: the
// name of each does not resolve, or none of its addresses has a route. The
// first hosts are checked at once, up to a handful, for at most `limit`; a
// name still unanswered then counts as not resolving. A single host that
// resolves to a routable address shows that the network is there. Returns
// at once; `done` is told the answer from the event loop, unless `context`
// ends first.
void CheckForWantOfNetwork(const QStringList& hosts, std::chrono::milliseconds limit,
                           QObject* context, std::function<void(bool failedForWant)> done);
