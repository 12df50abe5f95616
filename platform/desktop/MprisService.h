#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

// A stream's song as radio stations send it, "Artist - Title", taken apart
// at its first " - "; a song without one is all title.
struct SongParts {
    QString artist;
    QString title;
};
SongParts SplitSong(const QString& song);

// Hands a playlist (a path or an address) to the viewer that already runs
// on `bus`, as the desktop's "open with" would; false when none answers.
bool OpenInRunningViewer(const QDBusConnection& bus, const QString& fileOrAddress);

// The viewer as the desktop's media player (MPRIS 2 on the session bus):
// media keys, the panel's sound menu and the lock screen send their
// commands here, and hear from here what plays. It holds what the desktop is
// told; the viewer pushes its state in and acts on the requests.
class MprisService : public QObject {
    Q_OBJECT
public:
    static const QString BusName;
    static const QString ObjectPath;
    static const QString PlayerInterface;

    // `desktopEntry` names the installed desktop file, without ".desktop".
    explicit MprisService(QString desktopEntry, QObject* parent = nullptr);
    ~MprisService() override;

    // Offers the player on `bus`. False, quietly, when there is no bus or
    // another player holds the name: the viewer then runs without it.
    bool publish(const QDBusConnection& bus);

    void setPlaying(bool playing);
    // 0.0 (silent) to 1.0 (full).
    void setVolume(double volume);
    // What plays: an empty `station` for nothing; an empty `song` while the
    // stream names none.
    // `programme`, what the TV guide says the channel shows, is the title
    // while the stream names no song.
    void setNowPlaying(int stationId, const QString& station, const QString& song,
                       const QString& programme = {});

    const QString& desktopEntry() const { return m_desktopEntry; }
    QString playbackStatus() const;
    double volume() const { return m_volume; }
    QVariantMap metadata() const;

signals:
    void raiseRequested();
    void quitRequested();
    void playRequested();
    void pauseRequested();
    void playPauseRequested();
    void stopRequested();
    void nextRequested();
    void previousRequested();
    void volumeRequested(double volume);
    // Another program (or a second start of the viewer) asks to open `uri`.
    void openUriRequested(const QString& uri);

private:
    // PropertiesChanged on the player interface, once published.
    void announce(const QVariantMap& changed);

    QString m_desktopEntry;
    QDBusConnection m_bus{QString()};
    bool m_published = false;
    bool m_playing = false;
    double m_volume = 0.0;
    int m_stationId = 0;
    QString m_station;
    QString m_song;
    QString m_programme;
};
