#include "StreamProbe.h"

#include "PerUserStore.h"

#include <QTimer>

StreamProbe::StreamProbe(PerUserStore& store, QString address, StreamHeaders headers,
                         const MpvPlayer::Options& playerOptions, QString verdictName)
    : m_player(new MpvPlayer(playerOptions, this)), m_start(new QTimer(this)), m_store(store),
      m_address(std::move(address)), m_headers(std::move(headers)),
      m_verdictName(std::move(verdictName)) {
    m_start->setSingleShot(true);
    m_start->setInterval(200);
    connect(m_start, &QTimer::timeout, this, &StreamProbe::onStart);
    m_start->start();
}

void StreamProbe::setStartDelay(int milliseconds) {
    m_start->start(milliseconds);
}

int StreamProbe::startDelay() const {
    return m_start->interval();
}

void StreamProbe::onStart() {
    if (m_address.trimmed().isEmpty()) {
        close();
        return;
    }
    connect(m_player, &MpvPlayer::opened, this, &StreamProbe::onOpened);
    connect(m_player, &MpvPlayer::failed, this, &StreamProbe::onFailed);
    m_player->play(m_address, m_headers); // as given: only the test for emptiness trims
}

void StreamProbe::onOpened() {
    try {
        writeVerdict(QStringLiteral("Yes"));
        close();
    } catch (const std::exception&) {
        // Nothing written: the caller's limit ends the probe, and the caller
        // reads the "No" it wrote itself.
    }
}

void StreamProbe::onFailed() {
    writeVerdict(QStringLiteral("No"));
    close();
}

void StreamProbe::onUncaughtError() {
    try {
        writeVerdict(QStringLiteral("No"));
    } catch (const std::exception&) {
        // Nothing more to report through: the caller reads its own "No".
    }
    close();
}

void StreamProbe::close() {
    m_player->stop();
    emit closed();
}

void StreamProbe::writeVerdict(const QString& verdict) {
    m_store.WriteString(kOrvantaKey, m_verdictName, verdict);
}
