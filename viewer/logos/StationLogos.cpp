/*
 * Turns logo addresses into small pictures from three sources in turn: memory, the files on disk,
 * then the network. A request is answered from memory at once; the rest goes to a one-thread pool,
 * which reads and decodes files and posts results back to the object's own thread. What has no
 * file is queued for fetching, and each reply passes through the pool again to be decoded and
 * stored. The sets, queue and counters are touched only on the object's thread, so they need no
 * lock.
 */
#include "StationLogos.h"

#include "LogoRules.h"
#include "UserAgent.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <memory>

namespace {

// Pictures are handed over at most this often while many are read, so the
// lists are updated in few passes.
constexpr int kBatchMs = 200;

// The row pictures kept in memory: a few thousand.
constexpr qsizetype kRowBytesKept = 8 << 20;

constexpr char kPicture[] = ".png";
// An empty file with this ending stands for a logo that could not be had; request then counts it
// as failed without fetching.
constexpr char kFailed[] = ".failed";

// Written whole or not at all, so a run that ends meanwhile leaves no
// half picture.
void writeCacheFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        file.commit();
}

} // namespace

StationLogos::StationLogos(QString folder, QObject* parent)
    : QObject(parent), m_folder(std::move(folder)), m_network(new QNetworkAccessManager(this)),
      m_rows(kRowBytesKept) {
    if (!m_folder.endsWith(u'/'))
        m_folder += u'/';
    // Reading and decoding is done by one thread, beside the interface.
    m_decoding.setMaxThreadCount(1);
}

StationLogos::~StationLogos() {
    // Queued tasks are dropped and the running one is waited for, because the tasks post back
    // through this object and must not outlive it.
    m_decoding.clear();
    m_decoding.waitForDone();
}

QString StationLogos::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/Orvanta/logos/");
}

void StationLogos::request(const QStringList& addresses) {
    QHash<QString, QImage> known;
    QStringList cached;
    for (const QString& address : addresses) {
        if (const QImage* row = m_rows.object(address)) {
            known.insert(address, *row);
            continue;
        }
        // An address under way is skipped, as logosReady will bring its picture later. This also
        // drops a duplicate within one list, since its first occurrence has just entered
        // m_pending.
        if (m_pending.contains(address) || m_failed.contains(address) || !IsLogoAddress(address))
            continue;
        m_pending.insert(address);
        cached << address;
    }
    if (!known.isEmpty())
        emit logosReady(known);
    if (cached.isEmpty())
        return;
    // The disk is looked at off the interface thread too: thousands of
    // logos are thousands of files.
    m_decoding.start([this, cached, folder = m_folder] {
        QHash<QString, QImage> batch;
        QStringList missing;
        QStringList failed;
        QElapsedTimer sinceHanded;
        sinceHanded.start();
        const auto hand = [&] {
            // The posted call holds its own copies of the three collections, so clearing them
            // below does not disturb it. It runs later on the object's thread, where the sets and
            // the queue may be changed.
            QMetaObject::invokeMethod(this, [this, batch, missing, failed] {
                for (const QString& address : failed) {
                    m_pending.remove(address);
                    m_failed.insert(address);
                }
                decoded(batch);
                // These addresses stay in m_pending while they wait and are fetched, so another
                // request cannot queue them twice.
                for (const QString& address : missing)
                    m_toFetch.enqueue(address);
                fetchNext();
            });
            batch.clear();
            missing.clear();
            failed.clear();
            sinceHanded.restart();
        };
        for (const QString& address : cached) {
            const QString name = folder + LogoFileName(address);
            QFile picture(name + QLatin1String(kPicture));
            if (picture.open(QIODevice::ReadOnly)) {
                const QImage image = DecodeLogo(picture.read(kLargestLogo));
                if (!image.isNull())
                    batch.insert(address, RowLogo(image));
                else
                    failed << address;
            } else if (QFile::exists(name + QLatin1String(kFailed))) {
                failed << address;
            } else {
                missing << address;
            }
            if (sinceHanded.elapsed() >= kBatchMs)
                hand();
        }
        // Hands over what gathered since the last batch; a list read in under 200 ms is handed
        // over only here.
        hand();
    });
}

// Reads and decodes on the caller's thread and goes past m_rows, which holds only the smaller row
// size. It neither starts a fetch nor marks a failure.
QImage StationLogos::picture(const QString& address) const {
    if (!IsLogoAddress(address))
        return {};
    QFile picture(m_folder + LogoFileName(address) + QLatin1String(kPicture));
    if (!picture.open(QIODevice::ReadOnly))
        return {};
    return DecodeLogo(picture.read(kLargestLogo));
}

void StationLogos::decoded(const QHash<QString, QImage>& logos) {
    if (logos.isEmpty())
        return;
    for (auto logo = logos.cbegin(); logo != logos.cend(); ++logo) {
        m_pending.remove(logo.key());
        // The cache owns the new copy and counts its bytes: a full 24 by 24 row at four bytes a
        // pixel costs 2304, so the 8 MiB bound holds about 3640 of them before the least recently
        // used go.
        m_rows.insert(logo.key(), new QImage(logo.value()), logo.value().sizeInBytes());
    }
    emit logosReady(logos);
}

void StationLogos::fetchNext() {
    while (m_fetching < kLogoFetchesAtOnce && !m_toFetch.isEmpty()) {
        const QString address = m_toFetch.dequeue();
        QNetworkRequest request{QUrl(address)};
        // Redirects are followed, five at most, but not from https down to http.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(5);
        request.setTransferTimeout(kLogoFetchLimitMs);
        request.setHeader(QNetworkRequest::UserAgentHeader, OrvantaUserAgent());
        QNetworkReply* reply = m_network->get(request);
        ++m_fetching;
        ++m_fetched;
        // Shared by the handlers, so they go with the reply, finished or not.
        auto body = std::make_shared<QByteArray>();
        auto whole = std::make_shared<bool>(true);
        // The whole fetch is bounded, not only its silences.
        QTimer::singleShot(kLogoFetchLimitMs, reply, [reply, whole] {
            *whole = false;
            // The flag is cleared before this call because abort emits finished at once, and that
            // handler reads the flag.
            reply->abort();
        });
        connect(reply, &QNetworkReply::readyRead, this, [reply, body, whole] {
            body->append(reply->readAll());
            if (body->size() > kLargestLogo) {
                *whole = false;
                reply->abort();
            }
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply, address, body, whole] {
            // Takes what came after the last readyRead, up to one byte past the limit: with
            // 1048576 bytes already held it reads at most one more, and the size check below then
            // refuses the logo.
            if (*whole)
                body->append(reply->read(kLargestLogo + 1 - body->size()));
            fetchDone(reply, address, *body, *whole && body->size() <= kLargestLogo);
        });
    }
}

void StationLogos::fetchDone(QNetworkReply* reply, const QString& address, const QByteArray& bytes,
                             bool whole) {
    reply->deleteLater();
    --m_fetching;
    const bool answered = whole && reply->error() == QNetworkReply::NoError &&
                          reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
    const QString name = m_folder + LogoFileName(address);
    // Every failed answer goes on as empty bytes, which decode to a null image and so end in the
    // failure mark like an unreadable picture.
    m_decoding.start([this, address, name, bytes = answered ? bytes : QByteArray()] {
        const QImage image = DecodeLogo(bytes);
        QDir().mkpath(QFileInfo(name).absolutePath());
        if (image.isNull()) {
            // Marked, so it is not fetched again at every start.
            writeCacheFile(name + QLatin1String(kFailed), {});
        } else {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            writeCacheFile(name + QLatin1String(kPicture), png);
        }
        QMetaObject::invokeMethod(this, [this, address, row = RowLogo(image)] {
            if (row.isNull()) {
                m_pending.remove(address);
                m_failed.insert(address);
            } else {
                decoded({{address, row}});
            }
        });
    });
    // The place freed above is filled again at once, without waiting for this logo to be decoded.
    fetchNext();
}
