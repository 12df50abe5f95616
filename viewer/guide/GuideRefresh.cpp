/*
 * Takes each source through a queue, then a download or a look at the local file, then a list of
 * guides ready to read, and last a read on a worker thread. The members are touched only on the
 * object's own thread; the worker gets copies and a shared stop flag. pump starts whatever the
 * limits allow, so each step that frees a place has to end in a call to it. An attempt that is not
 * dropped ends in current, finish or fail, which save the source's state before they announce it.
 */
#include "GuideRefresh.h"

#include "Clock.h"
#include "DatabaseError.h"
#include "GuideSchema.h"
#include "GuideSources.h"
#include "GuideStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtAlgorithms>
#include <QtConcurrent>
#include <algorithm>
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
    if (outcome.textsCut == 1)
        parts << QCoreApplication::translate("GuideRefresh", "a text longer than %1 KB was cut")
                     .arg(kMostGuideTextBytes / 1024);
    else if (outcome.textsCut > 1)
        parts << QCoreApplication::translate("GuideRefresh", "%1 texts longer than %2 KB were cut")
                     .arg(outcome.textsCut)
                     .arg(kMostGuideTextBytes / 1024);
    if (outcome.beyondBound > 0)
        parts << QCoreApplication::translate("GuideRefresh",
                                             "%1 programmes beyond the first %2 were left out")
                     .arg(outcome.beyondBound)
                     .arg(kMostGuideProgrammes);
    return parts.join(QCoreApplication::translate("GuideRefresh", " and "));
}

} // namespace

GuideRefresh::GuideRefresh(GuideStore& store, const Clock& clock, QObject* parent)
    : QObject(parent), m_store(store), m_clock(clock),
      m_downloadFolder(QFileInfo(store.path()).absolutePath()) {}

// Does not wait for a running read: the worker shares ownership of the flag and removes its own
// temporary file. Downloads still waiting for the store have nobody else to remove them, so that
// happens here.
GuideRefresh::~GuideRefresh() {
    *m_stop = true;
    qDeleteAll(m_downloads);
    for (const Waiting& waiting : std::as_const(m_toRead))
        if (waiting.temporary)
            QFile::remove(waiting.file);
}

bool GuideRefresh::busy() const {
    return !m_queue.isEmpty() || !m_downloads.isEmpty() || !m_toRead.isEmpty() ||
           !m_reading.isEmpty();
}

// Keeps a source in one stage at a time: refresh skips an address found in any of them, so it is
// never fetched twice at once.
bool GuideRefresh::holds(const QString& address) const {
    return m_queue.contains(address) || m_downloads.contains(address) || m_reading == address ||
           std::any_of(m_toRead.cbegin(), m_toRead.cend(),
                       [&address](const Waiting& waiting) { return waiting.address == address; });
}

void GuideRefresh::refresh(const QStringList& sources, bool force) {
    const QDateTime now = m_clock.now().toUTC();
    for (const QString& address : sources) {
        if (holds(address))
            continue;
        // Without this, a source that failed once and then loaded when forced would stay shut out
        // of later unforced refreshes.
        if (force)
            m_failed.remove(address);
        const GuideSourceState state = m_store.source(address);
        // A source checked 23 hours ago is not due, one checked 24 hours ago is. A failure leaves
        // the time of the check as it was, so a failed source stays due and only m_failed holds it
        // back.
        const bool due = !state.checked.isValid() || state.checked.secsTo(now) >= kGuideAgeSeconds;
        if (force || (due && !m_failed.contains(address)))
            m_queue << address;
    }
    pump();
}

// An address is in one stage at most, so the first place it is found ends the search. Taking out a
// download frees a place, hence the call to pump.
void GuideRefresh::drop(const QString& address) {
    m_queue.removeAll(address);
    if (GuideDownload* download = m_downloads.take(address)) {
        delete download; // stops it; it leaves no file
        pump();
        return;
    }
    if (const auto waiting =
            std::find_if(m_toRead.begin(), m_toRead.end(),
                         [&address](const Waiting& each) { return each.address == address; });
        waiting != m_toRead.end()) {
        if (waiting->temporary)
            QFile::remove(waiting->file);
        m_toRead.erase(waiting);
        pump();
        return;
    }
    // A running read cannot be taken back at once: the flag asks it to stop, and m_dropped tells
    // finish to pass over its outcome. The next guide starts from there, not from here.
    if (address == m_reading) {
        m_dropped = true;
        *m_stop = true;
    }
}

void GuideRefresh::pump() {
    // Several fetched at once, so a slow server holds back only its own
    // guide; the store takes one guide at a time.
    while (m_downloads.size() < kGuideFetchesAtOnce && !m_queue.isEmpty())
        fetch(m_queue.takeFirst());
    // Comes after the loop, because fetch puts a changed local guide straight into m_toRead;
    // checked earlier, that guide would wait for another call to pump.
    if (m_reading.isEmpty() && !m_toRead.isEmpty())
        read(m_toRead.takeFirst());
}

void GuideRefresh::fetch(const QString& address) {
    const GuideSourceState known = m_store.source(address);
    if (!IsLocalGuide(address)) {
        // The running number keeps downloads that go on side by side in separate files.
        const QString file =
            QStringLiteral("%1/download-%2.part").arg(m_downloadFolder).arg(++m_downloadsMade);
        auto* download = new GuideDownload(m_network, known, file);
        m_downloads.insert(address, download);
        connect(download, &GuideDownload::finished, this,
                [this, address, file, download](const GuideDownloadResult& result) {
                    // The download is still emitting its signal, so it is deleted later. It leaves
                    // the hash before downloaded runs, or pump there would still count its place
                    // as taken.
                    download->deleteLater();
                    m_downloads.remove(address);
                    downloaded(address, file, result);
                });
        return;
    }
    const QFileInfo file(LocalGuidePath(address));
    if (!file.isFile()) {
        fail(address, tr("there is no file \"%1\"").arg(file.filePath()));
        return;
    }
    const QString validator = FileValidator(file);
    // A local guide keeps its time and size where a download keeps its Last-Modified text. Equal
    // validators count only if the guide was loaded once; otherwise there is no stored guide to
    // keep.
    if (validator == known.lastModified && known.loaded.isValid()) {
        current(address);
        return;
    }
    m_toRead << Waiting{address, file.filePath(), validator, {}, false};
}

void GuideRefresh::downloaded(const QString& address, const QString& file,
                              const GuideDownloadResult& result) {
    if (!result.problem.isEmpty())
        fail(address, result.problem);
    else if (result.notModified)
        current(address);
    else
        m_toRead << Waiting{address, file, result.lastModified, result.etag, true};
    pump();
}

void GuideRefresh::current(const QString& address) {
    // Nothing is read: the stored guide is the source's.
    GuideSourceState state = m_store.source(address);
    // The state is read whole and saved whole, so the validators and the time of loading stay as
    // they were.
    state.checked = m_clock.now().toUTC();
    state.problem.clear();
    m_store.saveSource(state);
    emit sourceChanged(address);
}

// Needs m_reading to be empty; pump, its only caller, checks that.
void GuideRefresh::read(const Waiting& waiting) {
    m_reading = waiting.address;
    // A new flag for each read: the one before may have been set by drop and would stop this read
    // at once.
    m_stop = std::make_shared<std::atomic_bool>(false);
    auto* watcher = new QFutureWatcher<GuideLoadOutcome>(this);
    // Connected before setFuture, so a read that ends at once is not missed.
    connect(watcher, &QFutureWatcher<GuideLoadOutcome>::finished, this, [this, watcher, waiting] {
        watcher->deleteLater();
        finish(waiting, watcher->result());
    });
    // Everything is captured by value, because the worker may outlive this object; using a member
    // in here would break that.
    watcher->setFuture(QtConcurrent::run([store = m_store.path(), waiting,
                                          now = m_clock.now().toUTC(), stop = m_stop] {
        QFile guide(waiting.file);
        GuideLoadOutcome outcome;
        if (!guide.open(QIODevice::ReadOnly))
            outcome.problem = tr("it cannot be read: %1").arg(guide.errorString());
        else
            outcome = LoadGuide(store, waiting.address, guide, now, kGuideUnpackLimit, stop.get());
        guide.close();
        // Removed whether the read succeeded or not. A local guide is the user's own file and
        // stays.
        if (waiting.temporary)
            guide.remove();
        return outcome;
    }));
}

void GuideRefresh::finish(const Waiting& waiting, const GuideLoadOutcome& outcome) {
    // Cleared before the signal, so that slots of storeFree find reading() false, and before pump,
    // which starts no read while it is set.
    m_reading.clear();
    // Before the next guide is read into it.
    emit storeFree();
    if (std::exchange(m_dropped, false)) {
        pump(); // nothing of it was stored, nothing is said
        return;
    }
    if (!outcome.problem.isEmpty()) {
        fail(waiting.address, outcome.problem);
        pump();
        return;
    }
    const QDateTime now = m_clock.now().toUTC();
    // The validators are saved only now that the programmes are stored. Saved before the read,
    // they would make a guide that failed to load look unchanged the next time.
    m_store.saveSource({waiting.address, waiting.lastModified, waiting.etag, now, now, {}});
    emit sourceChanged(waiting.address);
    emit loaded();
    if (const QString bounds = BoundsMet(outcome); !bounds.isEmpty())
        emit noted(waiting.address,
                   tr("The TV guide %1 was read, but %2.").arg(waiting.address, bounds));
    pump();
}

// Changes only the problem text, so the earlier guide's validators and times stay valid. Like
// current, it leaves pump to its callers: fetch runs inside pump's own loop.
void GuideRefresh::fail(const QString& address, const QString& problem) {
    GuideSourceState state = m_store.source(address);
    state.problem = problem;
    m_store.saveSource(state);
    m_failed.insert(address);
    emit sourceChanged(address);
    // The parameter hides the signal of the same name, hence this->.
    emit this->problem(address,
                       tr("The TV guide %1 could not be read (%2); the guide before it is kept.")
                           .arg(address, problem));
}
