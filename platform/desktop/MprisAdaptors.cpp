/*
 * Passes D-Bus traffic between the desktop and MprisService without keeping state of its own.
 * Property reads are answered from the service, while commands are emitted as the service's
 * signals, so what happens next is up to whoever is connected to them.
 */
#include "MprisAdaptors.h"

#include "MprisService.h"

// The service is made the parent because QtDBus looks for adaptors among the children of the
// object it exports.
MprisRootAdaptor::MprisRootAdaptor(MprisService& service)
    : QDBusAbstractAdaptor(&service), m_service(service) {}

QString MprisRootAdaptor::DesktopEntry() const {
    return m_service.desktopEntry();
}

void MprisRootAdaptor::Raise() {
    emit m_service.raiseRequested();
}

void MprisRootAdaptor::Quit() {
    emit m_service.quitRequested();
}

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisService& service)
    : QDBusAbstractAdaptor(&service), m_service(service) {}

QString MprisPlayerAdaptor::PlaybackStatus() const {
    return m_service.playbackStatus();
}

QVariantMap MprisPlayerAdaptor::Metadata() const {
    return m_service.metadata();
}

double MprisPlayerAdaptor::Volume() const {
    return m_service.volume();
}

void MprisPlayerAdaptor::setVolume(double volume) {
    // A client may send a value out of range: 1.5 goes on as 1.0. The stored volume changes only
    // when the service's setVolume is called.
    emit m_service.volumeRequested(qBound(0.0, volume, 1.0));
}

void MprisPlayerAdaptor::Next() {
    emit m_service.nextRequested();
}

void MprisPlayerAdaptor::Previous() {
    emit m_service.previousRequested();
}

void MprisPlayerAdaptor::Pause() {
    emit m_service.pauseRequested();
}

void MprisPlayerAdaptor::PlayPause() {
    emit m_service.playPauseRequested();
}

void MprisPlayerAdaptor::Stop() {
    emit m_service.stopRequested();
}

void MprisPlayerAdaptor::Play() {
    emit m_service.playRequested();
}

// Live streams have no position to move to.
void MprisPlayerAdaptor::Seek(qlonglong) {}

void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath&, qlonglong) {}

// What the viewer opens is a playlist, which it imports.
void MprisPlayerAdaptor::OpenUri(const QString& uri) {
    emit m_service.openUriRequested(uri);
}
