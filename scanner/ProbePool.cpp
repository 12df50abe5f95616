#include "ProbePool.h"

#include "PerUserStore.h"
#include "ProbeServer.h"

#include <algorithm>

#include <QFile>
#include <QProcess>
#include <QTimer>

namespace {

// How often the running probes are looked at, and how little processor
// time (in clock ticks) over that interval a probe that only waits uses.
constexpr std::chrono::milliseconds kLookInterval(500);
constexpr qint64 kIdleTicks = 1;
constexpr int kWaitingPerSlot = 4;
// How many times in one scan a probe server that died is started again.
constexpr int kServerRestarts = 3;

// The processor time a process has used so far, in clock ticks; -1 when it
// cannot be read.
qint64 CpuTicks(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // utime and stime are fields 14 and 15, counted after the command name,
    // which may hold blanks.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return fields[11].toLongLong() + fields[12].toLongLong();
}

} // namespace

ProbePool::ProbePool(QString prober, std::chrono::milliseconds limit, int parallel, QObject* parent)
    : QObject(parent), m_parallel(std::max(1, parallel)), m_prober(std::move(prober)),
      m_limit(limit) {
    m_look.setInterval(kLookInterval);
    connect(&m_look, &QTimer::timeout, this, &ProbePool::look);
    const int slotCount = m_parallel == 1 ? 1 : m_parallel * kWaitingPerSlot;
    for (int i = 0; i < slotCount; ++i) {
        auto slot = std::make_unique<Slot>();
        slot->token = i;
        slot->verdictName =
            slotCount == 1 ? QStringLiteral("Valid") : QStringLiteral("Valid%1").arg(i + 1);
        m_slots.push_back(std::move(slot));
    }
}

ProbePool::~ProbePool() {
    for (auto& slot : m_slots)
        end(*slot);
    m_server.reset();
}

void ProbePool::add(const QString& address, const StreamHeaders& headers) {
    m_waiting.enqueue(address);
    if (!headers.isEmpty())
        m_headers.insert(address, headers);
}

bool ProbePool::idle() const {
    if (!m_waiting.isEmpty())
        return false;
    for (const auto& slot : m_slots) {
        if (slot->busy)
            return false;
    }
    return true;
}

int ProbePool::running() const {
    return int(
        std::count_if(m_slots.begin(), m_slots.end(), [](const auto& slot) { return slot->busy; }));
}

int ProbePool::busy() const {
    return int(std::count_if(m_slots.begin(), m_slots.end(),
                             [](const auto& slot) { return slot->busy && !slot->waiting; }));
}

void ProbePool::start() {
    for (auto& slot : m_slots) {
        if (m_stopping || m_waiting.isEmpty() || busy() >= m_parallel)
            break;
        if (!slot->busy)
            launch(*slot, m_waiting.dequeue());
    }
    if (idle())
        emit drained();
}

void ProbePool::stop() {
    m_stopping = true;
    m_waiting.clear();
    if (m_slots.size() > 1) {
        for (auto& slot : m_slots)
            end(*slot);
        m_server.reset(); // ends every probe it runs, and waits for them
    }
    if (idle())
        emit drained();
}

void ProbePool::launch(Slot& slot, const QString& address) {
    // The verdict stays "No" unless the probe says otherwise: a probe that
    // dies or is ended leaves it so.
    PerUserStore().WriteString(kOrvantaKey, slot.verdictName, QStringLiteral("No"));
    slot.address = address;
    slot.busy = true;
    slot.pid = 0;
    slot.limit = new QTimer(this);
    slot.limit->setSingleShot(true);
    connect(slot.limit, &QTimer::timeout, this, [this, &slot] { expire(slot); });
    slot.clock.start();
    slot.limit->start(m_limit);
    slot.waiting = false;
    slot.expired = false;
    slot.lastTicks = -1;
    if (m_slots.size() == 1) {
        slot.process = new QProcess(this);
        slot.process->setProcessChannelMode(QProcess::ForwardedChannels);
        slot.process->setProcessEnvironment(ProbeEnvironment());
        connect(slot.process, &QProcess::finished, this, [this, &slot] { settle(slot); });
        connect(slot.process, &QProcess::errorOccurred, this,
                [this, &slot](QProcess::ProcessError e) {
                    if (e == QProcess::FailedToStart)
                        settle(slot);
                });
        emit started(address);
        // The address is one argument of a list: no command interpreter sees
        // it, and after "--" the probe takes no option from it.
        QStringList arguments;
        const StreamHeaders headers = m_headers.value(address);
        const std::pair<const char*, QString> options[] = {{"--referrer", headers.referrer},
                                                           {"--user-agent", headers.userAgent},
                                                           {"--origin", headers.origin}};
        for (const auto& [option, value] : options)
            if (!value.isEmpty())
                arguments << QLatin1String(option) << value;
        for (const FurtherHeader& header : headers.further)
            arguments << QStringLiteral("--header") << FurtherHeadersText({header});
        slot.process->start(m_prober, arguments << QStringLiteral("--") << address);
        return;
    }
    if (!m_look.isActive())
        m_look.start();
    emit started(address);
    server().probe(slot.token, address, slot.verdictName, m_headers.value(address));
}

ProbeServer& ProbePool::server() {
    if (!m_server) {
        m_server = std::make_unique<ProbeServer>(m_prober);
        connect(m_server.get(), &ProbeServer::started, this,
                [this](int token, qint64 pid) { m_slots[token]->pid = pid; });
        connect(m_server.get(), &ProbeServer::ended, this,
                [this](int token) { settle(*m_slots[token]); });
        connect(m_server.get(), &ProbeServer::lost, this, &ProbePool::serverLost);
    }
    return *m_server;
}

void ProbePool::serverLost() {
    // Put away from the event loop: this may run inside the server's own signal.
    ProbeServer* const lost = m_server.release();
    lost->disconnect(this);
    lost->setParent(this);
    lost->deleteLater();
    // A probe past its limit has its verdict, the time-out; every other one
    // was cut short and its address goes back to the head of the queue.
    std::vector<Slot*> timedOut;
    QStringList again;
    for (auto& slot : m_slots) {
        if (!slot->busy)
            continue;
        if (slot->expired) {
            timedOut.push_back(slot.get());
        } else {
            again << slot->address;
            end(*slot);
        }
    }
    for (auto address = again.crbegin(); address != again.crend(); ++address)
        m_waiting.prepend(*address);
    if (++m_restarts > kServerRestarts) {
        m_lostProbes = true;
        m_stopping = true;
        m_waiting.clear();
    }
    for (Slot* slot : timedOut)
        settle(*slot);
    start();
}

void ProbePool::expire(Slot& slot) {
    if (slot.process) {
        settle(slot);
    } else if (m_server) {
        slot.expired = true;
        m_server->kill(slot.token);
    }
}

void ProbePool::look() {
    bool freed = false;
    for (auto& slot : m_slots) {
        const qint64 pid = slot->process ? slot->process->processId() : slot->pid;
        if (!slot->busy || slot->waiting || pid == 0)
            continue;
        const qint64 ticks = CpuTicks(pid);
        // A probe that has opened nothing and uses no processor waits on a
        // server that does not answer: its place goes to the next address.
        if (ticks >= 0 && slot->lastTicks >= 0 && ticks - slot->lastTicks <= kIdleTicks) {
            slot->waiting = true;
            freed = true;
        }
        slot->lastTicks = ticks;
    }
    if (running() == 0)
        m_look.stop();
    if (freed)
        start();
}

void ProbePool::settle(Slot& slot) {
    if (!slot.busy)
        return;
    const QString address = slot.address;
    const auto took = std::chrono::milliseconds(slot.clock.elapsed());
    end(slot); // a probe ended at its limit leaves its "No"
    const bool opening =
        PerUserStore().ReadString(kOrvantaKey, slot.verdictName) == QLatin1String("Yes");
    emit probed(address, opening, took);
    start();
}

void ProbePool::end(Slot& slot) {
    if (!slot.busy)
        return;
    slot.busy = false;
    slot.pid = 0;
    QTimer* limit = std::exchange(slot.limit, nullptr);
    limit->stop();
    limit->deleteLater();
    QProcess* process = std::exchange(slot.process, nullptr);
    if (!process)
        return; // forked: ended already, or ended with its server
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(5000);
    }
    process->deleteLater();
}
