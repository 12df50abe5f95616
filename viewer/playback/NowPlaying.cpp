/*
 * Holds the station last started and reads its song from the player on each call, passing the
 * player's title signal on as its own change signal.
 */
#include "NowPlaying.h"

#include "DirectionControls.h"
#include "MpvPlayer.h"

void NowPlaying::start(int stationId, const QString& station, MpvPlayer* source) {
    // Ends the previous player's link, so its titles announce no more changes.
    disconnect(m_songs);
    m_stationId = stationId;
    m_station = station;
    m_source = source;
    if (source)
        m_songs = connect(source, &MpvPlayer::streamTitleChanged, this, &NowPlaying::changed);
    emit changed();
}

QString NowPlaying::song() const {
    return m_source ? WithoutDirectionControls(m_source->streamTitle()) : QString();
}

QString NowPlaying::statusLine() const {
    const QString playing = song();
    if (playing.isEmpty() || m_station.isEmpty())
        return m_station.isEmpty() ? playing : m_station;
    return m_station + QStringLiteral(" - ") + playing;
}
