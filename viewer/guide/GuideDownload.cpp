/*
 * Downloads a guide into a file and reports the outcome through one finished signal. The
 * constructor opens the file, sends the request and starts two timers, one watching the pace and
 * one limiting the whole time. Arriving data goes through take, and the reply's end through end.
 * Each problem goes through fail, which also removes the file. The m_done flag is shared by these
 * paths and lets the first outcome win.
 */
#include "GuideDownload.h"

#include "UserAgent.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStorageInfo>

GuideDownload::GuideDownload(QNetworkAccessManager& network, const GuideSourceState& known,
                             const QString& file, QObject* parent, GuideDownloadPace pace)
    : QObject(parent), m_pace(pace), m_file(file) {
    QNetworkRequest request{QUrl(known.address)};
    request.setHeader(QNetworkRequest::UserAgentHeader, OrvantaUserAgent());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    // Aborts the transfer after this long without data. The reply then ends with
    // OperationCanceledError, which end reports as a server that stopped answering.
    request.setTransferTimeout(kGuideSilenceMs);
    // Asked as it is: a server's gzip is then the guide's own, read as such.
    request.setRawHeader("Accept-Encoding", "identity");
    // The validators of the previous download let the server answer 304 when the guide has not
    // changed.
    if (!known.etag.isEmpty())
        request.setRawHeader("If-None-Match", known.etag.toUtf8());
    if (!known.lastModified.isEmpty())
        request.setRawHeader("If-Modified-Since", known.lastModified.toUtf8());
    // Opened before the request is made, so that nothing is fetched that could not be saved.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // Told once the caller listens.
        QMetaObject::invokeMethod(
            this, [this] { fail(tr("it cannot be saved: %1").arg(m_file.errorString())); },
            Qt::QueuedConnection);
        return;
    }
    m_reply = network.get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &GuideDownload::take);
    connect(m_reply, &QNetworkReply::finished, this, &GuideDownload::end);
    connect(&m_stretch, &QTimer::timeout, this, &GuideDownload::checkPace);
    // This timer repeats, so checkPace runs once per window until the download is over.
    m_stretch.start(m_pace.windowMs);
    m_whole.setSingleShot(true);
    connect(&m_whole, &QTimer::timeout, this, [this] {
        fail(tr("the download took longer than %1 minutes").arg(m_pace.wholeMs / 60000.0));
    });
    m_whole.start(m_pace.wholeMs);
}

void GuideDownload::checkPace() {
    if (!m_reply)
        return;
    // The answer's head may take a stretch to come, not two.
    if (m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 0) {
        // The status reads 0 until the head arrives. With a window of 30000 ms the first check
        // passes and the second fails, reporting 60 seconds.
        if (++m_stretchesWithoutHead >= 2)
            fail(tr("the server did not answer within %1 seconds")
                     .arg(2 * m_pace.windowMs / 1000.0));
        return;
    }
    // Compares the growth since the last check. If the least were 10240 bytes, going from 50000 to
    // 60239 would fail and 60240 would pass.
    if (m_written - m_writtenBefore < m_pace.leastBytes) {
        fail(tr("the server sends too slowly (less than %1 KB in %2 seconds)")
                 .arg(m_pace.leastBytes / 1024)
                 .arg(m_pace.windowMs / 1000.0));
        return;
    }
    m_writtenBefore = m_written;
}

GuideDownload::~GuideDownload() {
    if (m_reply) {
        // Disconnected first, because abort makes the reply emit finished, which would call end
        // during destruction.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    // Stopped before its end: what came of it is of no use.
    if (!m_done && m_file.isOpen()) {
        m_file.close();
        m_file.remove();
    }
}

void GuideDownload::take() {
    // The body of any other answer, such as an error page, is not written to the file.
    if (m_done || m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        return;
    const QByteArray part = m_reply->readAll();
    m_written += part.size();
    // Checked before writing, so the file does not grow past the limit. Exactly the limit is still
    // accepted.
    if (m_written > kGuideDownloadLimit) {
        fail(tr("the guide is larger than %1 MB").arg(kGuideDownloadLimit >> 20));
        return;
    }
    if (m_file.write(part) != part.size())
        fail(saveProblem());
}

QString GuideDownload::saveProblem() const {
    // A full disk fails a write without a word of its own ("Unknown error").
    const QStorageInfo disk(QFileInfo(m_file.fileName()).absolutePath());
    // Less than 1 MiB free counts as full.
    if (disk.isValid() && disk.bytesAvailable() < 1024 * 1024)
        return tr("it cannot be saved: the disk is full (%1)").arg(disk.rootPath());
    return tr("it cannot be saved: %1").arg(m_file.errorString());
}

void GuideDownload::end() {
    if (m_done)
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A 304 is let through even if the reply carries an error, as it is a valid outcome here.
    if (m_reply->error() != QNetworkReply::NoError && status != 304) {
        fail(m_reply->error() == QNetworkReply::OperationCanceledError
                 ? tr("the server stopped answering")
                 : m_reply->errorString());
        return;
    }
    GuideDownloadResult result;
    if (status == 304) {
        result.notModified = true;
    } else if (status != 200) {
        fail(tr("the server answered %1").arg(status));
        return;
    } else {
        // Collects data still waiting in the reply. This can fail and report by itself, hence the
        // check of m_done that follows.
        take();
        if (m_done)
            return;
        // Writes are buffered, so a full disk may show up only now. Success must not be reported
        // before this.
        if (!m_file.flush()) {
            fail(saveProblem());
            return;
        }
        m_file.close();
        result.lastModified = QString::fromLatin1(m_reply->rawHeader("Last-Modified"));
        result.etag = QString::fromLatin1(m_reply->rawHeader("ETag"));
    }
    // Set before the signal, so that nothing later can report a second outcome.
    m_done = true;
    m_stretch.stop();
    m_whole.stop();
    emit finished(result);
}

void GuideDownload::fail(const QString& problem) {
    if (m_done)
        return;
    m_done = true;
    m_stretch.stop();
    m_whole.stop();
    if (m_reply) {
        // Without this, abort would call end from within this function.
        m_reply->disconnect(this);
        m_reply->abort();
    }
    m_file.close();
    // Removed before the signal, so that a listener does not find a partial guide.
    m_file.remove();
    emit finished({false, {}, {}, problem});
}
