#pragma once

#include "GuideMatching.h"
#include "XmltvReader.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class ChannelDatabase;
class Clock;
class Dialogs;
class GuideRefresh;
class GuideSourcesWindow;
class GuideStore;
class GuideWindow;
class QWidget;
struct TItem;

// The guide's channels as read in the pool, indexed for matching.
struct GuideChannelsRead {
    QList<GuideChannel> channels;
    std::shared_ptr<const GuideMatcher> matcher;
    QString problem; // why the store could not be read
};

// The TV guide: its store (a cache of its own), the sources and their
// refresh, which guide channel each station is, now and next, and its two
// windows ("TV Guide Sources", "TV Guide").
class TvGuide : public QObject {
    Q_OBJECT
public:
    // The stations of the lists, for the guide's grid.
    using Stations = std::function<QList<const TItem*>()>;
    // The station selected in the lists, none without one.
    using Selected = std::function<const TItem*()>;

    TvGuide(QWidget* window, ChannelDatabase& database, const Clock& clock, Dialogs& dialogs,
            Stations stations, Selected selected, const QString& storePath);
    ~TvGuide() override;

    // Reads the sources that are due, in the background; again every hour.
    void start();
    // The sources: the playlists' guide addresses and the user's.
    QStringList sources() const;

    // The guide channel of `station`: the one the user chose, else the one
    // it matches; empty for none.
    QString channelOf(const TItem& station) const;
    // The channels of the guide and the one `station` matches by itself.
    QList<GuideChannel> channels() const { return m_channels; }
    QString matchedChannel(const TItem& station) const;
    // Now and next of `station`, a line each; empty without a guide.
    QString nowNextText(const TItem& station) const;
    // The title of what `station` shows now; empty without a guide.
    QString nowTitle(const TItem& station) const;
    // When what `station` shows now ends (UTC); invalid when the guide
    // does not say.
    QDateTime nowEnds(const TItem& station) const;
    // The stations whose programme change is awaited (the panel's and the
    // one playing): programmeChanged comes when one of theirs changes.
    void watch(const QList<const TItem*>& stations);

    void showSources();
    // The "TV Guide" window, on the selected station's channel.
    void showGuide();

signals:
    // A programme of a watched station began or ended, or a minute of it
    // passed, or the guide was read again: now and next are to be shown
    // again.
    void programmeChanged();
    void statusChanged(const QString& text);
    // A source that failed with `text` was read since: the failure is over.
    void failureMended(const QString& text);
    void playRequested(int stationId);

private:
    std::optional<GuideProgramme> nowShowing(const TItem& station) const;
    // Reads the channels in the pool; takeChannels keeps them.
    void reload();
    void takeChannels(GuideChannelsRead&& read);
    void armChangeTimer();
    void showSourceRows();
    void addSource(const QString& address);
    void removeSource(const QString& address);
    // Takes the sources removed out of the store, once no load holds it.
    void forgetUnwanted();

    QWidget* m_window;
    ChannelDatabase& m_database;
    const Clock& m_clock;
    Dialogs& m_dialogs;
    Stations m_stations;
    Selected m_selected;
    std::unique_ptr<GuideStore> m_store;
    GuideRefresh* m_refresh = nullptr;
    QList<GuideChannel> m_channels;
    std::shared_ptr<const GuideMatcher> m_matcher;
    quint64 m_readings = 0; // readings of the channels asked for
    // Set when the guide goes: a reading of the channels stops.
    std::shared_ptr<std::atomic_bool> m_stopReading = std::make_shared<std::atomic_bool>(false);
    QStringList m_watched;  // guide channels
    QTimer m_change;        // at the next programme change of a watched channel
    QTimer m_daily;         // asks for sources due
    QStringList m_unwanted; // removed, still in the store
    // The last failure said, and its source.
    std::pair<QString, QString> m_failureSaid;
    QPointer<GuideSourcesWindow> m_sourcesWindow;
    QPointer<GuideWindow> m_guideWindow;
};
