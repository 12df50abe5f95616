#include "Main.h"

#include "PerUserStore.h"

#include <QTimer>

TForm1::TForm1(PerUserStore& store, QString address, const MpvPlayer::Options& playerOptions,
               QString verdictName)
    : WMP(new MpvPlayer(playerOptions, this)), Timer1(new QTimer(this)), m_store(store),
      m_address(std::move(address)), m_verdictName(std::move(verdictName)) {
    setObjectName(QStringLiteral("Form1"));
    WMP->setObjectName(QStringLiteral("WMP"));
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    Timer1->start();
}

void TForm1::Timer1Timer() {
    Timer1->stop();
    if (m_address.trimmed().isEmpty()) {
        close();
        return;
    }
    connect(WMP, &MpvPlayer::opened, this, &TForm1::WMPOpenStateChange);
    connect(WMP, &MpvPlayer::failed, this, &TForm1::WMPError);
    WMP->load(m_address); // as given: only the test for emptiness trims
}

void TForm1::WMPOpenStateChange() {
    try {
        writeVerdict(QStringLiteral("Yes"));
        close();
    } catch (const std::exception&) {
        // Nothing written: the caller's limit ends the probe, and the caller
        // reads the "No" it wrote itself.
    }
}

void TForm1::WMPError() {
    writeVerdict(QStringLiteral("No"));
    close();
}

void TForm1::AppEvents1Exception() {
    try {
        writeVerdict(QStringLiteral("No"));
    } catch (const std::exception&) {
        // Nothing more to report through: the caller reads its own "No".
    }
    close();
}

void TForm1::close() {
    WMP->stop();
    emit closed();
}

void TForm1::writeVerdict(const QString& verdict) {
    m_store.WriteString(kOrvantaKey, m_verdictName, verdict);
}
