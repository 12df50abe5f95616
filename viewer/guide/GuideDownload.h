#pragma once

#include "GuideStore.h"

#include <QFile>
#include <QObject>
#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;

// What a guide is downloaded to at most, and how long the server may stay
// silent.
inline constexpr qint64 kGuideDownloadLimit = qint64(2) << 30;
inline constexpr int kGuideSilenceMs = 30000;

struct GuideDownloadResult {
    bool notModified = false; // the server said the stored guide is current
    QString lastModified;     // the validators of what came
    QString etag;
    QString problem; // why nothing came; empty when it did
};

// Asks a server for a guide, sending the validators of the one stored so an
// unchanged guide is not sent again, and writes what comes to `file` as it
// comes: a large guide never sits in memory.
class GuideDownload : public QObject {
    Q_OBJECT
public:
    GuideDownload(QNetworkAccessManager& network, const GuideSourceState& known,
                  const QString& file, QObject* parent = nullptr);
    ~GuideDownload() override;

signals:
    void finished(const GuideDownloadResult& result);

private:
    void take();
    void end();
    void fail(const QString& problem);

    QPointer<QNetworkReply> m_reply;
    QFile m_file;
    qint64 m_written = 0;
    bool m_done = false;
};
