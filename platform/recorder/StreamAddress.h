#pragma once

#include <QByteArray>
#include <QString>

// The address of the stream as libvlc needs it.
struct StreamAddress {
    QByteArray location; // a URL for libvlc_media_new_location, or
    QByteArray path;     // a local file for libvlc_media_new_path
};

// Addresses come as typed into a channel list: libvlc sends a URL to the server as it is,
// so characters such as spaces are percent-encoded here (what is encoded already stays).
// Text without a scheme is a local file.
StreamAddress ToStreamAddress(const QString& address);
