#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

class MpvPlayer;

// What plays now: the station the user started and, when its stream names
// it, the song. The station panel, the status line and the desktop's player
// controls show it. The song clears when the player stops or opens another
// address.
class NowPlaying : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // `source` plays the station and names its songs; none for a web page.
    void start(int stationId, const QString& station, MpvPlayer* source);

    int stationId() const { return m_stationId; }
    const QString& station() const { return m_station; }
    // "Artist - Title" as the stream sends it; empty while none is known.
    QString song() const;
    // "Station - Artist - Title", or the station alone without a song.
    QString statusLine() const;

signals:
    void changed();

private:
    int m_stationId = 0;
    QString m_station;
    QPointer<MpvPlayer> m_source;
    QMetaObject::Connection m_songs;
};
