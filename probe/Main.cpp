#include "Main.h"

#include "PerUserStore.h"
#include "WindowsMediaPlayer.h"

#include <QCloseEvent>
#include <QTimer>
#include <QVBoxLayout>

TForm1::TForm1(PerUserStore& store, QString address, const MpvPlayer::Options& playerOptions,
               QString verdictName)
    : WMP(new TWindowsMediaPlayer(playerOptions, this)), Timer1(new QTimer(this)), m_store(store),
      m_address(std::move(address)), m_verdictName(std::move(verdictName)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    resize(665, 379);
    WMP->setObjectName(QStringLiteral("WMP"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(WMP);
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
    connect(WMP, &TWindowsMediaPlayer::OpenStateChange, this, &TForm1::WMPOpenStateChange);
    connect(WMP, &TWindowsMediaPlayer::Error, this, &TForm1::WMPError);
    WMP->setURL(m_address); // as given: only the test for emptiness trims
    WMP->controlsPlay();
}

void TForm1::WMPOpenStateChange(int newState) {
    if (newState != TWindowsMediaPlayer::wmposMediaOpen)
        return;
    try {
        writeVerdict(QStringLiteral("Yes"));
        close();
    } catch (const std::exception&) {
        // Nothing written: the caller's limit ends the probe, and the caller
        // reads the "No" it wrote itself.
    }
}

void TForm1::WMPError() {
    WMP->clearErrorQueue();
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

void TForm1::writeVerdict(const QString& verdict) {
    m_store.WriteString(kOrvantaKey, m_verdictName, verdict);
}

void TForm1::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}
