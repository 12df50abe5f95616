#pragma once

#include "MpvPlayer.h"

#include <QWidget>

class PerUserStore;
class QTimer;
class TWindowsMediaPlayer;

// The probe's window, never shown: it opens one address in a player and
// leaves the verdict, "Yes" when the media opened and "No" when the player
// reported an error, in the per-user store as "Valid" or the value name it
// is given.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1(PerUserStore& store, QString address, const MpvPlayer::Options& playerOptions,
           QString verdictName = QStringLiteral("Valid"));

    void Timer1Timer();
    void WMPOpenStateChange(int newState);
    void WMPError();
    // Every error that no handler caught.
    void AppEvents1Exception();

    TWindowsMediaPlayer* WMP;
    QTimer* Timer1;

signals:
    // The window has closed: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void writeVerdict(const QString& verdict);

    PerUserStore& m_store;
    QString m_address;
    QString m_verdictName;
};
