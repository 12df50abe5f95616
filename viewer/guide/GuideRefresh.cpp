#include "GuideRefresh.h"

#include "Clock.h"
#include "DatabaseError.h"
#include "GuideSchema.h"
#include "GuideSources.h"
#include "GuideStore.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent>
#include <utility>

namespace {

// How old a guide may be before it is asked for again.
constexpr qint64 kGuideAgeSeconds = 24 * 60 * 60;

// A local guide's validator: its time and size.
QString FileValidator(const QFileInfo& file) {
    return file.lastModified().toUTC().toString(Qt::ISODateWithMs) + QLatin1Char(' ') +
           QString::number(file.size());
}

// What a guide that loaded held beyond what is kept; empty when nothing.
QString BoundsMet(const GuideLoadOutcome& outcome) {
    QStringList parts;
    if (outcome.textsCut > 0)
        parts << QStringLiteral("%1 of its texts were longer than %2 KB and were cut")
                     .arg(outcome.textsCut)
                     .arg(kMostGuideTextBytes / 1024);
    if (outcome.beyondBound > 0)
        parts << QStringLiteral("%1 programmes beyond the first %2 were left out")
                     .arg(outcome.beyondBound)
                     .arg(kMostGuideProgrammes);
    return parts.join(QStringLiteral(" and "));
}

} // namespace

GuideRefresh::GuideRefresh(GuideStore& store, const Clock& clock, QObject* parent)
    : QObject(parent), m_store(store), m_clock(clock),
      m_downloadFile(QFileInfo(store.path()).absolutePath() + QStringLiteral("/download.part")) {}

GuideRefresh::~GuideRefresh() {
    *m_stop = true;
    delete m_download;
}

void GuideRefresh::refresh(const QStringList& sources, bool force) {
    const QDateTime now = m_clock.now().toUTC();
    for (const QString& address : sources) {
        if (m_queue.contains(address) || address == m_current)
            continue;
        if (force)
            m_failed.remove(address);
        const GuideSourceState state = m_store.source(address);
        const bool due = !state.checked.isValid() || state.checked.secsTo(now) >= kGuideAgeSeconds;
        if (force || (due && !m_failed.contains(address)))
            m_queue << address;
    }
    if (!busy())
        next();
}

void GuideRefresh::drop(const QString& address) {
    m_queue.removeAll(address);
    if (address != m_current)
        return;
    if (m_download) {
        delete m_download; // stops it
        m_download = nullptr;
        next();
        return;
    }
    m_dropped = true;
    *m_stop = true;
}

void GuideRefresh::next() {
    m_current.clear();
    if (m_queue.isEmpty()) {
        emit settled();
        return;
    }
    m_current = m_queue.takeFirst();
    const GuideSourceState known = m_store.source(m_current);
    if (!IsLocalGuide(m_current)) {
        m_download = new GuideDownload(m_network, known, m_downloadFile);
        connect(m_download, &GuideDownload::finished, this, &GuideRefresh::downloaded);
        return;
    }
    const QFileInfo file(LocalGuidePath(m_current));
    if (!file.isFile()) {
        fail(QStringLiteral("there is no file \"%1\"").arg(file.filePath()));
        return;
    }
    const QString validator = FileValidator(file);
    if (validator == known.lastModified && known.loaded.isValid()) {
        downloaded({true, {}, {}, {}});
        return;
    }
    read(file.filePath(), validator, {}, false);
}

void GuideRefresh::downloaded(const GuideDownloadResult& result) {
    if (m_download) {
        m_download->deleteLater();
        m_download = nullptr;
    }
    if (!result.problem.isEmpty()) {
        fail(result.problem);
        return;
    }
    if (result.notModified) {
        // Nothing is read: the stored guide is the server's.
        GuideSourceState state = m_store.source(m_current);
        state.checked = m_clock.now().toUTC();
        state.problem.clear();
        m_store.saveSource(state);
        emit sourceChanged(m_current);
        next();
        return;
    }
    read(m_downloadFile, result.lastModified, result.etag, true);
}

void GuideRefresh::read(const QString& file, const QString& lastModified, const QString& etag,
                        bool temporary) {
    m_stop = std::make_shared<std::atomic_bool>(false);
    auto* watcher = new QFutureWatcher<GuideLoadOutcome>(this);
    connect(watcher, &QFutureWatcher<GuideLoadOutcome>::finished, this,
            [this, watcher, lastModified, etag] {
                watcher->deleteLater();
                finish(watcher->result(), lastModified, etag);
            });
    watcher->setFuture(QtConcurrent::run([store = m_store.path(), source = m_current, file,
                                          now = m_clock.now().toUTC(), temporary, stop = m_stop] {
        QFile guide(file);
        GuideLoadOutcome outcome;
        if (!guide.open(QIODevice::ReadOnly))
            outcome.problem = QStringLiteral("it cannot be read: %1").arg(guide.errorString());
        else
            outcome = LoadGuide(store, source, guide, now, kGuideUnpackLimit, stop.get());
        guide.close();
        if (temporary)
            guide.remove();
        return outcome;
    }));
}

void GuideRefresh::finish(const GuideLoadOutcome& outcome, const QString& lastModified,
                          const QString& etag) {
    if (std::exchange(m_dropped, false)) {
        next(); // nothing of it was stored, nothing is said
        return;
    }
    if (!outcome.problem.isEmpty()) {
        fail(outcome.problem);
        return;
    }
    const QDateTime now = m_clock.now().toUTC();
    m_store.saveSource({m_current, lastModified, etag, now, now, {}});
    emit sourceChanged(m_current);
    emit loaded();
    if (const QString bounds = BoundsMet(outcome); !bounds.isEmpty())
        emit noted(m_current,
                   QStringLiteral("The TV guide %1 was read, but %2.").arg(m_current, bounds));
    next();
}

void GuideRefresh::fail(const QString& problem) {
    GuideSourceState state = m_store.source(m_current);
    state.problem = problem;
    m_store.saveSource(state);
    m_failed.insert(m_current);
    emit sourceChanged(m_current);
    emit this->problem(
        m_current,
        QStringLiteral("The TV guide %1 could not be read (%2); the guide before it is kept.")
            .arg(m_current, problem));
    next();
}
