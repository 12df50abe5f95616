#pragma once

#include "MpvPlayer.h"

#include <QObject>

class PerUserStore;
class QTimer;

// The probe, never shown: it opens one address in a player and leaves the
// verdict, "Yes" when the media opened and "No" when the player reported an
// error, in the per-user store as "Valid" or the value name it is given.
class TForm1 : public QObject {
    Q_OBJECT
public:
    TForm1(PerUserStore& store, QString address, const MpvPlayer::Options& playerOptions,
           QString verdictName = QStringLiteral("Valid"));

    void Timer1Timer();
    void WMPOpenStateChange();
    void WMPError();
    // Every error that no handler caught.
    void AppEvents1Exception();
    void close();

    MpvPlayer* WMP;
    QTimer* Timer1;

signals:
    // The probe is done: the program ends.
    void closed();

private:
    void writeVerdict(const QString& verdict);

    PerUserStore& m_store;
    QString m_address;
    QString m_verdictName;
};
