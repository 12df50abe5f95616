/*
 * Ties the guide together: GuideRefresh loads sources into the store, reload() then reads the
 * channels in a pool thread, and takeChannels() puts the result in place and announces it.
 * Stations find their guide channel through channelOf(), on which the now and next texts, the
 * watched channels and the guide window all rest. If the store cannot be opened, m_store and
 * m_refresh both stay null and the object lives on without a guide. The single-shot change timer
 * is armed anew after each firing, each reading and each change of the watched channels.
 */
#include "TvGuide.h"

#include "ChannelDatabase.h"
#include "Clock.h"
#include "DatabaseError.h"
#include "Dialogs.h"
#include "GuideRefresh.h"
#include "GuideSchema.h"
#include "GuideSources.h"
#include "GuideSourcesWindow.h"
#include "GuideStore.h"
#include "GuideText.h"
#include "GuideWindow.h"
#include "StationExtras.h"
#include "TItem.h"

#include <QFutureWatcher>
#include <QLocale>
#include <QSet>
#include <QThread>
#include <QWidget>
#include <QtConcurrent>

namespace {

// The change timer never waits longer (the clock may be put forward), and
// sources are looked at as often.
constexpr qint64 kHourMs = 60 * 60 * 1000;

// The order is that of the fields of StationGuideKeys.
StationGuideKeys KeysOf(const TItem& station) {
    return {station.GuideId, station.GuideName, station.Name};
}

} // namespace

TvGuide::TvGuide(QWidget* window, ChannelDatabase& database, const Clock& clock, Dialogs& dialogs,
                 Stations stations, Selected selected, const QString& storePath)
    : QObject(window), m_window(window), m_database(database), m_clock(clock), m_dialogs(dialogs),
      m_stations(std::move(stations)), m_selected(std::move(selected)) {
    try {
        m_store = std::make_unique<GuideStore>(storePath);
    } catch (const DatabaseError& error) {
        // The viewer works on without a guide; the cause is said once.
        QMetaObject::invokeMethod(
            this,
            [this, problem = GuideStoreProblem(error)] {
                // Queued, because nobody can have connected to the signal while the constructor
                // still runs.
                emit statusChanged(tr("The TV guide cannot be kept: %1").arg(problem));
            },
            Qt::QueuedConnection);
        return;
    }
    m_refresh = new GuideRefresh(*m_store, clock, this);
    connect(m_refresh, &GuideRefresh::loaded, this, &TvGuide::reload);
    connect(m_refresh, &GuideRefresh::storeFree, this, &TvGuide::forgetUnwanted);
    connect(m_refresh, &GuideRefresh::problem, this,
            [this](const QString& address, const QString& text) {
                // Only the latest failure is remembered, with its address, so that its message can
                // be taken back once that source reads well.
                m_failureSaid = {address, text};
                emit statusChanged(text);
            });
    connect(m_refresh, &GuideRefresh::noted, this,
            [this](const QString&, const QString& text) { emit statusChanged(text); });
    connect(m_refresh, &GuideRefresh::sourceChanged, this, [this](const QString& address) {
        bool mended = false;
        try {
            // A change of any other source leaves the message standing. The exchange below clears
            // the pair, so the mending is announced once.
            mended = address == m_failureSaid.first && m_store->source(address).problem.isEmpty();
        } catch (const DatabaseError&) {
            // The failure stays said.
        }
        if (mended)
            emit failureMended(std::exchange(m_failureSaid, {}).second);
        showSourceRows();
    });
    m_change.setSingleShot(true);
    // programmeChanged goes out first. Should a listener call watch() and arm the timer, arming it
    // again here does no harm, as armChangeTimer() stops it first.
    connect(&m_change, &QTimer::timeout, this, [this] {
        emit programmeChanged();
        armChangeTimer();
    });
    // The timer fires every hour. It passes false to refresh(), as start() does, whereas the
    // user's own requests pass true.
    m_daily.setInterval(kHourMs);
    connect(&m_daily, &QTimer::timeout, this, [this] { m_refresh->refresh(sources(), false); });
    reload();
}

TvGuide::~TvGuide() {
    // A reading of the channels left running would hold the program's end.
    *m_stopReading = true;
}

void TvGuide::start() {
    if (!m_refresh)
        return;
    // Asks once at the start, as the timer would first fire after an hour.
    m_refresh->refresh(sources(), false);
    m_daily.start();
}

QStringList TvGuide::sources() const {
    QStringList fromPlaylists;
    try {
        fromPlaylists = PlaylistGuideAddresses(m_database.sql());
    } catch (const DatabaseError&) {
        // A database that cannot be read has no playlists' guides.
    }
    // With no playlist addresses the user's own choices are still taken into account.
    return GuideSources(fromPlaylists, ReadGuideSourceChoices());
}

void TvGuide::reload() {
    if (!m_store)
        return;
    // A guide may hold hundreds of thousands of channels: they are read and
    // indexed in the pool, and only the last reading asked for is taken.
    const quint64 reading = ++m_readings;
    auto* watcher = new QFutureWatcher<GuideChannelsRead>(this);
    // Connected before the future is set, so that a reading which ends at once is not missed.
    connect(watcher, &QFutureWatcher<GuideChannelsRead>::finished, this, [this, watcher, reading] {
        watcher->deleteLater();
        if (reading == m_readings)
            takeChannels(watcher->future().takeResult());
    });
    // The worker takes copies of the path and of the shared pointer to the flag, never `this`, so
    // it may outlive this object. It opens a store of its own because an SQL connection may be
    // used only in the thread that made it.
    watcher->setFuture(QtConcurrent::run([path = m_store->path(), stop = m_stopReading] {
        // Only while the processor is otherwise idle: a start must not wait
        // on it.
        QThread::currentThread()->setPriority(QThread::IdlePriority);
        GuideChannelsRead read;
        try {
            read.channels = GuideStore(path).channels(stop.get());
        } catch (const DatabaseError& error) {
            read.problem = GuideStoreProblem(error);
        }
        // A reading that was stopped leaves the matcher null rather than indexing a partial list.
        if (!*stop)
            read.matcher = std::make_shared<const GuideMatcher>(read.channels);
        // Pool threads are used again for other work, so the priority must be put back.
        QThread::currentThread()->setPriority(QThread::NormalPriority);
        return read;
    }));
}

void TvGuide::takeChannels(GuideChannelsRead&& read) {
    // After a failed reading the channels are empty, and so is the matcher made from them; both
    // still replace the old ones below.
    if (!read.problem.isEmpty())
        emit statusChanged(tr("The TV guide cannot be read: %1").arg(read.problem));
    m_channels = std::move(read.channels);
    m_matcher = std::move(read.matcher);
    if (m_guideWindow)
        m_guideWindow->refresh();
    // New programmes may move the next change, so the timer is set again before the listeners are
    // told.
    armChangeTimer();
    emit programmeChanged();
}

QString TvGuide::matchedChannel(const TItem& station) const {
    // Until the first reading is taken there is no matcher, and no station matches.
    return m_matcher ? m_matcher->match(KeysOf(station)) : QString();
}

QString TvGuide::channelOf(const TItem& station) const {
    // Three cases in order: the marker for "no guide" gives nothing even if a match exists, a
    // channel set on the station wins next, and only a station with neither is matched by its
    // keys.
    if (station.GuideChannel == QLatin1String(kNoGuideChannel))
        return {};
    if (!station.GuideChannel.isEmpty())
        return station.GuideChannel;
    return matchedChannel(station);
}

QString TvGuide::nowNextText(const TItem& station) const {
    const QString channel = channelOf(station);
    if (channel.isEmpty())
        return {};
    const QDateTime now = m_clock.now().toUTC();
    try {
        return NowNextText(m_store->nowNext(channel, now), now);
    } catch (const DatabaseError&) {
        return {}; // said when the guide was read
    }
}

std::optional<GuideProgramme> TvGuide::nowShowing(const TItem& station) const {
    const QString channel = channelOf(station);
    if (channel.isEmpty() || !m_store)
        return {};
    try {
        return m_store->nowNext(channel, m_clock.now().toUTC()).now;
    } catch (const DatabaseError&) {
        return {};
    }
}

QString TvGuide::nowTitle(const TItem& station) const {
    const std::optional<GuideProgramme> now = nowShowing(station);
    return now ? now->title : QString();
}

QDateTime TvGuide::nowEnds(const TItem& station) const {
    const std::optional<GuideProgramme> now = nowShowing(station);
    // Invalid in two cases: nothing is running, or the running programme has no known stop.
    return now ? now->stop : QDateTime();
}

void TvGuide::watch(const QList<const TItem*>& stations) {
    QStringList channels;
    // Null entries and stations without a guide channel are skipped.
    for (const TItem* station : stations)
        if (station)
            if (const QString channel = channelOf(*station); !channel.isEmpty())
                channels << channel;
    // The same channels in the same order leave the running timer alone, so calling this often
    // costs no store queries beyond finding the channels.
    if (channels == m_watched)
        return;
    m_watched = channels;
    armChangeTimer();
}

void TvGuide::armChangeTimer() {
    m_change.stop();
    if (!m_store || m_watched.isEmpty())
        return;
    const QDateTime now = m_clock.now().toUTC();
    QDateTime change;
    bool running = false;
    try {
        change = m_store->nextChange(m_watched, now);
        for (const QString& channel : std::as_const(m_watched))
            running = running || m_store->nowNext(channel, now).now.has_value();
    } catch (const DatabaseError&) {
        return;
    }
    // While a programme runs, its minutes gone move on at each whole minute.
    if (running) {
        // Rounds up to the next whole minute: 20:15:30 gives 20:16:00, and exactly 20:15:00 gives
        // 20:16:00 too, never the present moment.
        const QDateTime minute =
            QDateTime::fromSecsSinceEpoch((now.toSecsSinceEpoch() / 60 + 1) * 60, Qt::UTC);
        if (!change.isValid() || minute < change)
            change = minute;
    }
    if (!change.isValid())
        return;
    // A moment after the change, so the programme read then is the new one.
    m_change.start(int(std::clamp(now.msecsTo(change) + 100, qint64(100), kHourMs)));
}

void TvGuide::showSources() {
    if (!m_store)
        return;
    if (!m_sourcesWindow) {
        m_sourcesWindow = new GuideSourcesWindow(m_window);
        // Closing deletes the window, so the null tests here and in showSourceRows() depend on the
        // pointer being cleared by that.
        m_sourcesWindow->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_sourcesWindow, &GuideSourcesWindow::addRequested, this, &TvGuide::addSource);
        connect(m_sourcesWindow, &GuideSourcesWindow::addFileRequested, this, [this] {
            const QString file =
                m_dialogs.chooseFile(m_sourcesWindow, tr("Add a TV Guide"),
                                     tr("TV guides (*.xml *.xml.gz *.gz);;All files (*)"), false);
            // An empty name means that no file was chosen. A chosen file goes the same way as a
            // typed address, checks included.
            if (!file.isEmpty())
                addSource(file);
        });
        connect(m_sourcesWindow, &GuideSourcesWindow::removeRequested, this,
                &TvGuide::removeSource);
        connect(m_sourcesWindow, &GuideSourcesWindow::refreshRequested, this,
                [this] { m_refresh->refresh(sources(), true); });
    }
    showSourceRows();
    m_sourcesWindow->show();
    m_sourcesWindow->raise();
    m_sourcesWindow->activateWindow();
}

void TvGuide::showSourceRows() {
    if (!m_sourcesWindow)
        return;
    QStringList fromPlaylists;
    try {
        // Read here rather than through sources(), since that returns the merged list and each row
        // must tell whether a playlist names its address.
        fromPlaylists = PlaylistGuideAddresses(m_database.sql());
    } catch (const DatabaseError&) {
    }
    QList<GuideSourceRow> rows;
    const QLocale locale;
    for (const QString& address : GuideSources(fromPlaylists, ReadGuideSourceChoices())) {
        const GuideSourceState state = m_store->source(address);
        QString text;
        // A problem goes before an earlier success: a source read yesterday whose last check
        // failed is shown as not read, with the reason.
        if (!state.problem.isEmpty())
            text = tr("Not read: %1").arg(state.problem);
        else if (state.loaded.isValid())
            text = tr("Read %1, checked %2")
                       .arg(locale.toString(state.loaded.toLocalTime(), QLocale::ShortFormat),
                            locale.toString(state.checked.toLocalTime(), QLocale::ShortFormat));
        else
            text = tr("Not read yet");
        rows.append({address, fromPlaylists.contains(address), text});
    }
    m_sourcesWindow->showSources(rows);
}

void TvGuide::addSource(const QString& address) {
    // A faulty address is neither saved nor loaded; the window shows why.
    if (const QString fault = GuideSourceFault(address); !fault.isEmpty()) {
        m_sourcesWindow->showFault(fault);
        return;
    }
    GuideSourceChoices choices = ReadGuideSourceChoices();
    // Taken out of one list as it enters the other, so an address is not both added and removed;
    // removeSource() does the reverse.
    choices.removed.removeAll(address);
    if (!choices.added.contains(address))
        choices.added << address;
    SaveGuideSourceChoices(choices);
    // Clears the fault left by an earlier attempt.
    m_sourcesWindow->showFault({});
    showSourceRows();
    // Only the new address is asked for; the other sources are left alone.
    m_refresh->refresh({address}, true);
}

void TvGuide::removeSource(const QString& address) {
    GuideSourceChoices choices = ReadGuideSourceChoices();
    choices.added.removeAll(address);
    // Recorded even if the user never added the address, since a playlist may go on naming it.
    if (!choices.removed.contains(address))
        choices.removed << address;
    SaveGuideSourceChoices(choices);
    // Put on the list before the drop, so that forgetUnwanted() finds it should the store become
    // free at once.
    m_unwanted << address;
    // A guide being read holds the store until it ends: the source goes once
    // it is free, and a read of the source itself stops, storing nothing.
    // Downloads hold nothing of the store.
    if (m_refresh)
        m_refresh->drop(address);
    if (!m_refresh || !m_refresh->reading())
        forgetUnwanted();
    showSourceRows();
}

void TvGuide::forgetUnwanted() {
    // This runs whenever the store becomes free, and mostly there is nothing to drop; returning
    // here spares a full reading of the channels.
    if (m_unwanted.isEmpty())
        return;
    // The list is emptied before the loop, so a call that arrives meanwhile finds nothing to
    // repeat. A source that fails is reported, and the rest are still dropped.
    for (const QString& address : std::exchange(m_unwanted, {})) {
        try {
            m_store->forget(address);
        } catch (const DatabaseError& error) {
            emit statusChanged(GuideStoreProblem(error));
        }
    }
    // Channels of the dropped sources must leave the matcher and the guide window too.
    reload();
}

void TvGuide::showGuide() {
    if (!m_store)
        return;
    const TItem* station = m_selected();
    if (!m_guideWindow) {
        m_guideWindow = new GuideWindow(*m_store, m_clock, m_window);
        m_guideWindow->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_guideWindow, &GuideWindow::playRequested, this, &TvGuide::playRequested);
    }
    // One row a guide channel: a station filed under a genre and a country
    // is one channel.
    QList<GuideListing> listings;
    QSet<QString> listed;
    for (const TItem* each : m_stations()) {
        const QString channel = channelOf(*each);
        // The first station on a channel gives the row: if stations 12 and 40 share one, only 12
        // is listed, and a double-click on that row plays 12.
        if (!channel.isEmpty() && !listed.contains(channel)) {
            listed.insert(channel);
            listings.append({each->StationID, each->Name, channel});
        }
    }
    m_guideWindow->setListings(listings);
    // With no station selected, or one without a guide channel, the empty listing makes the page
    // ask for a selection.
    m_guideWindow->showChannel(
        station && !channelOf(*station).isEmpty()
            ? GuideListing{station->StationID, station->Name, channelOf(*station)}
            : GuideListing{});
    m_guideWindow->show();
    m_guideWindow->raise();
    m_guideWindow->activateWindow();
}
