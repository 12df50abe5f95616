#include "NetworkCheck.h"

#include <QHostInfo>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace {

// The network is one for every host: a few stand for the rest, and a scan
// of thousands of dead names does not start thousands of lookups.
constexpr qsizetype kHostsChecked = 16;

} // namespace

bool HasRoute(const QHostAddress& address) {
    sockaddr_storage target{};
    socklen_t length = 0;
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        auto* v4 = reinterpret_cast<sockaddr_in*>(&target);
        v4->sin_family = AF_INET;
        v4->sin_port = htons(9);
        v4->sin_addr.s_addr = htonl(address.toIPv4Address());
        length = sizeof *v4;
    } else if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&target);
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(9);
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        std::memcpy(&v6->sin6_addr, &bytes, sizeof bytes);
        v6->sin6_scope_id = address.scopeId().toUInt();
        length = sizeof *v6;
    } else {
        return true; // not an address a route is looked up for: no proof of anything
    }
    const int socket = ::socket(target.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return errno != EAFNOSUPPORT; // a system without IPv6 has no route to such an address
    // A datagram socket's connect only picks the route: no packet leaves.
    const int error =
        ::connect(socket, reinterpret_cast<sockaddr*>(&target), length) == 0 ? 0 : errno;
    ::close(socket);
    return error != ENETUNREACH && error != EHOSTUNREACH;
}

void CheckForWantOfNetwork(const QStringList& hosts, std::chrono::milliseconds limit,
                           QObject* context, std::function<void(bool)> done) {
    // Told once; the lookups still out are dropped then.
    struct Check {
        std::function<void(bool)> done;
        qsizetype pending = 0;
        QList<int> lookups;
        bool told = false;
    };
    const auto check = std::make_shared<Check>();
    check->done = std::move(done);
    const auto tell = [check, context](bool failedForWant) {
        if (std::exchange(check->told, true))
            return;
        for (int id : std::exchange(check->lookups, {}))
            QHostInfo::abortHostLookup(id);
        QTimer::singleShot(0, context, [check, failedForWant] { check->done(failedForWant); });
    };

    const QStringList checked = hosts.first(std::min(hosts.size(), kHostsChecked));
    QStringList names;
    for (const QString& host : checked) {
        // An address is its own answer; a lookup of it would ask for its name.
        if (const QHostAddress literal(host); !literal.isNull()) {
            if (HasRoute(literal))
                return tell(false);
        } else {
            names << host;
        }
    }
    if (names.isEmpty())
        return tell(!checked.isEmpty());
    check->pending = names.size();
    for (const QString& name : names) {
        check->lookups << QHostInfo::lookupHost(
            name, context, [check, tell](const QHostInfo& info) {
                const QList<QHostAddress> addresses =
                    info.error() == QHostInfo::NoError ? info.addresses() : QList<QHostAddress>();
                if (std::any_of(addresses.begin(), addresses.end(), HasRoute))
                    tell(false);
                else if (--check->pending == 0)
                    tell(true);
            });
    }
    QTimer::singleShot(limit, context, [tell] { tell(true); });
}
