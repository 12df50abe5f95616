#pragma once

#include "GuideStore.h"

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QNetworkAccessManager;
class QNetworkReply;

// What a guide is downloaded to at most, and how long the server may stay
// silent.
inline constexpr qint64 kGuideDownloadLimit = qint64(2) << 30;
inline constexpr int kGuideSilenceMs = 30000;

// How slow and how long a download may be: a server that drips a byte now
// and then is never silent, and would hold the other sources back for good.
struct GuideDownloadPace {
    int windowMs = 30000;          // in each such stretch of time,
    qint64 leastBytes = 32 * 1024; // at least so much comes;
    int wholeMs = 20 * 60 * 1000;  // and all of it within so long.
};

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
                  const QString& file, QObject* parent = nullptr, GuideDownloadPace pace = {});
    ~GuideDownload() override;

signals:
    void finished(const GuideDownloadResult& result);

private:
    void take();
    void end();
    void fail(const QString& problem);
    void checkPace();
    // Why the guide cannot be written to its file.
    QString saveProblem() const;

    GuideDownloadPace m_pace;
    QPointer<QNetworkReply> m_reply;
    QFile m_file;
    qint64 m_written = 0;
    qint64 m_writtenBefore = 0; // at the start of the stretch of time now
    int m_stretchesWithoutHead = 0;
    QTimer m_stretch;
    QTimer m_whole;
    bool m_done = false;
};
