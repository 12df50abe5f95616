/*
 * Offers the viewer as a media player on D-Bus and tells the desktop when its state changes. The
 * setters store a new value and hand it to announce, which sends it only after publish has
 * succeeded; state set earlier is kept and can be read through the adaptors later.
 * OpenInRunningViewer is the other end of the same interface: it calls OpenUri on the process that
 * owns the bus name.
 */
#include "MprisService.h"

#include "MprisAdaptors.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QUrl>

// Used both to publish and to find a running viewer, so the two sides cannot drift apart.
const QString MprisService::BusName = QStringLiteral("org.mpris.MediaPlayer2.orvanta");
const QString MprisService::ObjectPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString MprisService::PlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

namespace {

// The desktop tells tracks apart by this path; a station is one track.
QDBusObjectPath TrackId(int stationId, bool known) {
    if (!known)
        return QDBusObjectPath(QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack"));
    return QDBusObjectPath(QStringLiteral("/org/orvanta/Orvanta/station/%1").arg(stationId));
}

} // namespace

MprisService::MprisService(QString desktopEntry, QObject* parent)
    : QObject(parent), m_desktopEntry(std::move(desktopEntry)) {
    // No pointer is kept: each adaptor makes the service its parent and is deleted with it.
    new MprisRootAdaptor(*this);
    new MprisPlayerAdaptor(*this);
}

MprisService::~MprisService() {
    if (!m_published)
        return;
    m_bus.unregisterService(BusName);
    m_bus.unregisterObject(ObjectPath);
}

bool MprisService::publish(const QDBusConnection& bus) {
    // A repeated call gives true and leaves the first connection in place; without a bus the
    // answer is false.
    if (m_published || !bus.isConnected())
        return m_published;
    m_bus = bus;
    // The object comes before the name, so a client that sees the name appear already finds the
    // player behind it.
    if (!m_bus.registerObject(ObjectPath, this, QDBusConnection::ExportAdaptors))
        return false;
    // Taken by another viewer: the first one keeps the desktop's controls.
    if (!m_bus.registerService(BusName)) {
        m_bus.unregisterObject(ObjectPath);
        return false;
    }
    m_published = true;
    return true;
}

void MprisService::setPlaying(bool playing) {
    if (playing == m_playing)
        return;
    m_playing = playing;
    announce({{QStringLiteral("PlaybackStatus"), playbackStatus()}});
}

void MprisService::setVolume(double volume) {
    volume = qBound(0.0, volume, 1.0);
    // qFuzzyCompare measures relative to the values and is of no use near zero, hence the 1.0 on
    // both sides: 0.0 and 1e-13 count as equal.
    if (qFuzzyCompare(1.0 + volume, 1.0 + m_volume))
        return;
    m_volume = volume;
    announce({{QStringLiteral("Volume"), m_volume}});
}

void MprisService::setNowPlaying(int stationId, const QString& station, const QString& song,
                                 const QString& programme) {
    if (stationId == m_stationId && station == m_station && song == m_song &&
        programme == m_programme)
        return;
    m_stationId = stationId;
    m_station = station;
    m_song = song;
    m_programme = programme;
    // Metadata is one property on the bus, so the whole map is sent even when only the song
    // changed.
    announce({{QStringLiteral("Metadata"), metadata()}});
}

QString MprisService::playbackStatus() const {
    return m_playing ? QStringLiteral("Playing") : QStringLiteral("Stopped");
}

bool OpenInRunningViewer(const QDBusConnection& bus, const QString& fileOrAddress) {
    if (!bus.isConnected())
        return false;
    // A relative path is resolved here, against this process's folder, since the running viewer
    // may have been started in another.
    const QUrl given =
        QUrl::fromUserInput(fileOrAddress, QDir::currentPath(), QUrl::AssumeLocalFile);
    QDBusMessage call =
        QDBusMessage::createMethodCall(MprisService::BusName, MprisService::ObjectPath,
                                       MprisService::PlayerInterface, QStringLiteral("OpenUri"));
    call << given.toString(QUrl::FullyEncoded);
    // An error reply or no answer within 5 seconds both give false.
    return bus.call(call, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
}

SongParts SplitSong(const QString& song) {
    const qsizetype dash = song.indexOf(QLatin1String(" - "));
    // -1 means no dash, 0 a text that starts with one and so names no artist.
    if (dash <= 0)
        return {QString(), song.trimmed()};
    const QString artist = song.left(dash).trimmed();
    // Skips the three characters of " - ". "A - B - C" gives the artist "A" and the title "B - C".
    const QString title = song.mid(dash + 3).trimmed();
    if (artist.isEmpty() || title.isEmpty())
        return {QString(), song.trimmed()};
    return {artist, title};
}

QVariantMap MprisService::metadata() const {
    const bool known = !m_station.isEmpty();
    QVariantMap data{
        {QStringLiteral("mpris:trackid"), QVariant::fromValue(TrackId(m_stationId, known))}};
    if (!known)
        return data;
    const SongParts song = SplitSong(m_song);
    // The title falls back from the song to the programme and then to the station's name.
    if (!m_song.isEmpty())
        data.insert(QStringLiteral("xesam:title"), song.title);
    else
        data.insert(QStringLiteral("xesam:title"), m_programme.isEmpty() ? m_station : m_programme);
    if (!song.artist.isEmpty())
        data.insert(QStringLiteral("xesam:artist"), QStringList{song.artist});
    data.insert(QStringLiteral("xesam:album"), m_station);
    return data;
}

void MprisService::announce(const QVariantMap& changed) {
    if (!m_published)
        return;
    QDBusMessage signal =
        QDBusMessage::createSignal(ObjectPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    // The last list names properties sent without their value; here there are none.
    signal << PlayerInterface << changed << QStringList();
    m_bus.send(signal);
}
