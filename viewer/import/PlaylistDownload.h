#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>

// Fetches a playlist from an "http://" or "https://" address, redirects
// followed, within a size and a time limit, the events going through
// meanwhile so the window stays alive.
struct DownloadLimits {
    qint64 bytes = qint64(50) << 20; // 50 MB
    std::chrono::milliseconds time{60000};
};

// Told the bytes received and the whole size (-1 while unknown); returns
// false to cancel.
using DownloadProgress = std::function<bool(qint64 received, qint64 total)>;

// The body of the answer. Throws std::runtime_error naming the address and
// why: an error status, no answer within the time limit, more than the size
// limit, a network failure, or a cancel.
QByteArray DownloadPlaylist(const QString& address, const DownloadLimits& limits,
                            const DownloadProgress& progress = {});
