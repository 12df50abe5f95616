#include "PlaylistDownload.h"

#include <QCoreApplication>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace {

QString sizeText(qint64 bytes) {
    return QLocale::c().formattedDataSize(bytes, 0, QLocale::DataSizeTraditionalFormat);
}

QString tooLarge(qint64 bytes) {
    return QCoreApplication::translate("PlaylistImport", "it is larger than %1")
        .arg(sizeText(bytes));
}

} // namespace

PlaylistDownload::PlaylistDownload(const QString& address, const DownloadLimits& limits,
                                   QObject* parent)
    : QObject(parent), m_address(address), m_limits(limits),
      m_network(std::make_unique<QNetworkAccessManager>()) {
    QNetworkRequest request{QUrl(address)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(10);
    m_reply = m_network->get(request);
    m_deadline = new QTimer(this);
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, [this] {
        stop(QCoreApplication::translate("PlaylistImport", "no answer within %1 seconds")
                 .arg(m_limits.time.count() / 1000.0));
    });
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (received > m_limits.bytes || total > m_limits.bytes) {
            stop(tooLarge(m_limits.bytes));
            return;
        }
        emit progress(received, total);
    });
    connect(m_reply, &QNetworkReply::finished, this, &PlaylistDownload::conclude);
    m_deadline->start(m_limits.time);
}

PlaylistDownload::~PlaylistDownload() {
    if (m_reply)
        m_reply->disconnect(this);
}

void PlaylistDownload::cancel() {
    stop(QCoreApplication::translate("PlaylistImport", "cancelled"));
}

void PlaylistDownload::abandon() {
    // Half a body would pass for a shorter playlist.
    stop(QCoreApplication::translate("PlaylistImport", "the download did not finish"));
}

void PlaylistDownload::stop(const QString& why) {
    if (m_ended)
        return;
    if (m_why.isEmpty())
        m_why = why;
    m_reply->abort();
    conclude(); // in case the reply had nothing more to say
}

void PlaylistDownload::conclude() {
    if (m_ended)
        return;
    m_ended = true;
    m_deadline->stop();
    QNetworkReply* const reply = m_reply;
    reply->disconnect(this);
    reply->deleteLater();
    m_reply = nullptr;
    const auto fail = [this](const QString& why) {
        emit failed(QCoreApplication::translate("PlaylistImport",
                                                "The playlist \"%1\" could not be downloaded: %2")
                        .arg(m_address, why));
    };
    if (!m_why.isEmpty())
        return fail(m_why);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError) {
        if (status >= 400)
            return fail(
                QCoreApplication::translate("PlaylistImport", "the server answered %1 %2")
                    .arg(status)
                    .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
        return fail(reply->errorString());
    }
    // Without a length or chunks, only the closing of the connection ends the
    // body, and a connection cut half way ends it the same way: half a
    // playlist would pass for a shorter one.
    const bool endMarked = reply->header(QNetworkRequest::ContentLengthHeader).isValid() ||
                           reply->rawHeader("Transfer-Encoding").toLower().contains("chunked") ||
                           reply->attribute(QNetworkRequest::Http2WasUsedAttribute).toBool();
    if (!endMarked)
        return fail(QCoreApplication::translate(
            "PlaylistImport", "the server did not say where the playlist ends, so it "
                              "may be cut short"));
    const QByteArray body = reply->readAll();
    if (body.size() > m_limits.bytes)
        return fail(tooLarge(m_limits.bytes));
    emit finished(body);
}
