/*
 * Downloads one playlist while a local event loop keeps the program responsive, and returns the
 * whole body or throws. The wait ends when the reply finishes; the deadline, the size check and
 * the caller's progress function can end it early, each through one lambda that notes the reason
 * and aborts the reply. The checks after the loop go from that reason to network errors and then
 * to whether the body is complete, so the message names the real cause.
 */
#include "PlaylistDownload.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <memory>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString& address, const QString& why) {
    throw std::runtime_error(
        QCoreApplication::translate("PlaylistImport",
                                    "The playlist \"%1\" could not be downloaded: %2")
            .arg(address, why)
            .toStdString());
}

QString sizeText(qint64 bytes) {
    // The traditional format counts in steps of 1024 but writes plain units, so 52428800 bytes
    // read "50 MB". The C locale keeps the text the same on each system.
    return QLocale::c().formattedDataSize(bytes, 0, QLocale::DataSizeTraditionalFormat);
}

} // namespace

QByteArray DownloadPlaylist(const QString& address, const DownloadLimits& limits,
                            const DownloadProgress& progress) {
    QNetworkAccessManager network;
    QNetworkRequest request{QUrl(address)};
    // Redirects from http to https are followed, but one from https to http ends the download with
    // an error.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(10);
    QNetworkReply* reply = network.get(request);
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QString why;
    const auto stop = [&](const QString& reason) {
        // The first reason is kept, so a later call cannot replace the one that ended the
        // download.
        if (why.isEmpty())
            why = reason;
        // Aborting makes the reply emit finished(), which is what leaves the event loop.
        reply->abort();
    };
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        stop(QCoreApplication::translate("PlaylistImport", "no answer within %1 seconds")
                 .arg(limits.time.count() / 1000.0));
    });
    QObject::connect(
        reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
            // With a length announced, an oversized playlist is refused at the first report,
            // before its body has arrived. An unknown total is -1 and never exceeds the limit;
            // then the bytes received decide.
            if (received > limits.bytes || total > limits.bytes) {
                stop(QCoreApplication::translate("PlaylistImport", "it is larger than %1")
                         .arg(sizeText(limits.bytes)));
                return;
            }
            if (progress && !progress(received, total))
                stop(QCoreApplication::translate("PlaylistImport", "cancelled"));
        });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Started once and not restarted by arriving data, so the limit covers the whole download,
    // redirects included. A limit of 60000 ms appears in the message as 60 seconds.
    deadline.start(limits.time);
    // For a reply that has already finished, the loop would wait for a signal that has gone by.
    if (!reply->isFinished())
        loop.exec();
    // Declared after `network`, so the reply is deleted before its manager on each way out below.
    const std::unique_ptr<QNetworkReply> owned(reply);
    // Has to come before the look at reply->error(): an aborted reply reports a cancelled
    // operation, which would hide the reason noted here.
    if (!why.isEmpty())
        fail(address, why);
    // The wait also ends when the program is asked to quit; half a body
    // would pass for a shorter playlist.
    if (!reply->isFinished()) {
        reply->abort();
        fail(address, QCoreApplication::translate("PlaylistImport", "the download did not finish"));
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError) {
        // An answer such as 404 is told with the server's own number and phrase. Without any HTTP
        // answer the status is 0, and Qt's error text is used.
        if (status >= 400)
            fail(address,
                 QCoreApplication::translate("PlaylistImport", "the server answered %1 %2")
                     .arg(status)
                     .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
        fail(address, reply->errorString());
    }
    // Without a length or chunks, only the closing of the connection ends the
    // body, and a connection cut half way ends it the same way: half a
    // playlist would pass for a shorter one.
    const bool endMarked = reply->header(QNetworkRequest::ContentLengthHeader).isValid() ||
                           reply->rawHeader("Transfer-Encoding").toLower().contains("chunked") ||
                           reply->attribute(QNetworkRequest::Http2WasUsedAttribute).toBool();
    if (!endMarked)
        fail(address, QCoreApplication::translate(
                          "PlaylistImport", "the server did not say where the playlist ends, so it "
                                            "may be cut short"));
    const QByteArray body = reply->readAll();
    // Checked again on the body itself: for a compressed answer, the sizes reported during the
    // download can differ from what readAll() returns.
    if (body.size() > limits.bytes)
        fail(address, QCoreApplication::translate("PlaylistImport", "it is larger than %1")
                          .arg(sizeText(limits.bytes)));
    return body;
}
