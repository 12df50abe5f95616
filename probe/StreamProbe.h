#pragma once

#include "MpvPlayer.h"

#include <QObject>

class PerUserStore;
class QTimer;

// The probe, never shown: it opens one address in a player and leaves the
// verdict, "Yes" when the media opened and "No" when the player reported an
// error, in the per-user store as "Valid" or the value name it is given.
class StreamProbe : public QObject {
    Q_OBJECT
public:
    StreamProbe(PerUserStore& store, QString address, StreamHeaders headers,
                const MpvPlayer::Options& playerOptions,
                QString verdictName = QStringLiteral("Valid"));

    // The address opens after this wait, so the libraries load meanwhile.
    void setStartDelay(int milliseconds);
    int startDelay() const;

    // Every error that no handler caught.
    void onUncaughtError();
    void close();

signals:
    // The probe is done: the program ends.
    void closed();

private:
    void onStart();
    void onOpened();
    void onFailed();
    void writeVerdict(const QString& verdict);

    MpvPlayer* m_player;
    QTimer* m_start;
    PerUserStore& m_store;
    QString m_address;
    StreamHeaders m_headers;
    QString m_verdictName;
};
