/*
 * Describes the player to D-Bus as two QtDBus adaptors that sit on one shared MprisService. The
 * properties and public slots are what clients see on the bus, so their names, types and
 * signatures have to match the MPRIS interfaces. Answers that do not depend on what plays are
 * constants here; the others are fetched from the service at each read.
 */
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QStringList>
#include <QVariantMap>

class MprisService;

// org.mpris.MediaPlayer2: who the player is, and bringing it to the front
// or ending it.
class MprisRootAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ CanQuit)
    Q_PROPERTY(bool CanRaise READ CanRaise)
    Q_PROPERTY(bool HasTrackList READ HasTrackList)
    Q_PROPERTY(QString Identity READ Identity)
    Q_PROPERTY(QString DesktopEntry READ DesktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ SupportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ SupportedMimeTypes)
public:
    explicit MprisRootAdaptor(MprisService& service);

    bool CanQuit() const { return true; }
    bool CanRaise() const { return true; }
    // Matches the service, which creates no adaptor for a track list.
    bool HasTrackList() const { return false; }
    QString Identity() const { return QStringLiteral("Orvanta"); }
    QString DesktopEntry() const;
    // Channels come from the lists, not from addresses handed in.
    // Playlists, to import, from files and from the web.
    QStringList SupportedUriSchemes() const {
        return {QStringLiteral("file"), QStringLiteral("http"), QStringLiteral("https")};
    }
    QStringList SupportedMimeTypes() const {
        return {QStringLiteral("audio/x-mpegurl"), QStringLiteral("application/vnd.apple.mpegurl"),
                QStringLiteral("audio/x-scpls")};
    }

public slots:
    void Raise();
    void Quit();

private:
    // Also the parent, which deletes this adaptor; it is not owned from here.
    MprisService& m_service;
};

// org.mpris.MediaPlayer2.Player: the transport, the volume and what plays.
// Live streams cannot pause or seek: Pause stops.
class MprisPlayerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ PlaybackStatus)
    Q_PROPERTY(double Rate READ Rate WRITE setRate)
    Q_PROPERTY(QVariantMap Metadata READ Metadata)
    Q_PROPERTY(double Volume READ Volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ Position)
    Q_PROPERTY(double MinimumRate READ Rate)
    Q_PROPERTY(double MaximumRate READ Rate)
    Q_PROPERTY(bool CanGoNext READ CanControl)
    Q_PROPERTY(bool CanGoPrevious READ CanControl)
    Q_PROPERTY(bool CanPlay READ CanControl)
    Q_PROPERTY(bool CanPause READ CanControl)
    Q_PROPERTY(bool CanSeek READ CanSeek)
    Q_PROPERTY(bool CanControl READ CanControl)
public:
    explicit MprisPlayerAdaptor(MprisService& service);

    QString PlaybackStatus() const;
    // Read for MinimumRate and MaximumRate too, so the three agree and clients see no range of
    // speeds to offer.
    double Rate() const { return 1.0; }
    void setRate(double) {} // one speed only
    QVariantMap Metadata() const;
    double Volume() const;
    void setVolume(double volume);
    qlonglong Position() const { return 0; }
    // Goes with Seek and SetPosition, which do nothing; the three have to change together.
    bool CanSeek() const { return false; }
    // Also answers CanGoNext, CanGoPrevious, CanPlay and CanPause, so a change here changes all
    // five properties. Being constant, none of them needs a change signal.
    bool CanControl() const { return true; }

public slots:
    void Next();
    void Previous();
    void Pause();
    void PlayPause();
    void Stop();
    void Play();
    void Seek(qlonglong offset);
    void SetPosition(const QDBusObjectPath& trackId, qlonglong position);
    void OpenUri(const QString& uri);

signals:
    void Seeked(qlonglong position);

private:
    MprisService& m_service;
};
