#include "ProbePool.h"

#include "PerUserStore.h"

#include <algorithm>

#include <QProcess>
#include <QTimer>

namespace {

// After this long a probe is taken to wait on a silent server.
constexpr std::chrono::milliseconds kGrace(3000);
constexpr int kWaitingPerSlot = 4;

} // namespace

ProbePool::ProbePool(QString prober, std::chrono::milliseconds limit, int parallel, QObject* parent)
    : QObject(parent), m_parallel(std::max(1, parallel)), m_prober(std::move(prober)),
      m_limit(limit) {
    const int slotCount = m_parallel == 1 ? 1 : m_parallel * kWaitingPerSlot;
    for (int i = 0; i < slotCount; ++i) {
        auto slot = std::make_unique<Slot>();
        slot->verdictName =
            slotCount == 1 ? QStringLiteral("Valid") : QStringLiteral("Valid%1").arg(i + 1);
        m_slots.push_back(std::move(slot));
    }
}

ProbePool::~ProbePool() {
    for (auto& slot : m_slots)
        end(*slot);
}

void ProbePool::add(const QString& address) {
    m_waiting.enqueue(address);
}

bool ProbePool::idle() const {
    if (!m_waiting.isEmpty())
        return false;
    for (const auto& slot : m_slots) {
        if (slot->process)
            return false;
    }
    return true;
}

int ProbePool::running() const {
    return int(std::count_if(m_slots.begin(), m_slots.end(),
                             [](const auto& slot) { return slot->process != nullptr; }));
}

int ProbePool::busy() const {
    return int(std::count_if(m_slots.begin(), m_slots.end(), [](const auto& slot) {
        return slot->process && slot->clock.elapsed() < kGrace.count();
    }));
}

void ProbePool::start() {
    for (auto& slot : m_slots) {
        if (m_stopping || m_waiting.isEmpty() || busy() >= m_parallel)
            break;
        if (!slot->process)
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
    }
    if (idle())
        emit drained();
}

void ProbePool::launch(Slot& slot, const QString& address) {
    // The verdict stays "No" unless the probe says otherwise: a probe that
    // dies or is ended leaves it so.
    PerUserStore().WriteString(kOrvantaKey, slot.verdictName, QStringLiteral("No"));
    slot.address = address;
    slot.process = new QProcess(this);
    slot.process->setProcessChannelMode(QProcess::ForwardedChannels);
    slot.limit = new QTimer(this);
    slot.limit->setSingleShot(true);
    connect(slot.process, &QProcess::finished, this, [this, &slot] { settle(slot); });
    connect(slot.process, &QProcess::errorOccurred, this, [this, &slot](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            settle(slot);
    });
    connect(slot.limit, &QTimer::timeout, this, [this, &slot] { settle(slot); });
    // The address is one argument of a list: no command interpreter sees it.
    QStringList arguments{address};
    if (m_slots.size() > 1)
        arguments << QStringLiteral("--verdict") << slot.verdictName;
    slot.clock.start();
    slot.limit->start(m_limit);
    // Precise: a coarse timer may fire early, before the place is free.
    if (m_slots.size() > 1) // past the grace time its place is free
        QTimer::singleShot(kGrace, Qt::PreciseTimer, slot.process, [this] { start(); });
    emit started(address);
    slot.process->start(m_prober, arguments);
}

void ProbePool::settle(Slot& slot) {
    if (!slot.process)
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
    if (!slot.process)
        return;
    QProcess* process = std::exchange(slot.process, nullptr);
    QTimer* limit = std::exchange(slot.limit, nullptr);
    limit->stop();
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(5000);
    }
    process->deleteLater();
    limit->deleteLater();
}
