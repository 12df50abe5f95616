#pragma once

#include "DirectoryRecords.h"
#include "TItem.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class ChannelDatabase;
class Clock;
class Dialogs;
class DirectoryClient;
class DirectoryServers;
class DirectoryShelf;
class StationDirectoryWindow;
class QWidget;

// The station directory: its window, the search it sends, the pages it
// shows, the play of a station found, and votes for it. A station to play goes out as a
// channel for the main window's players; each play is counted once with the
// directory, and that count never holds the play up. Stations kept go into
// the channel database with their directory id, by which "Update from
// Directory" brings them up to date later.
class StationDirectory : public QObject {
    Q_OBJECT
public:
    // `servers` reads the setting's base addresses at each search; empty:
    // found through DNS.
    StationDirectory(QWidget* owner, std::function<QStringList()> servers,
                     ChannelDatabase& database, const Clock& clock, Dialogs& dialogs);
    ~StationDirectory() override;

    // The "Station Directory" command: the window, shown and raised.
    void show();
    // Shows the window searching the directory for `name`.
    void searchFor(const QString& name);

    // The "Update from Directory" command: asks the directory for every
    // station kept from it and says what changed.
    void updateKept();

    // The window once it was shown; null before.
    StationDirectoryWindow* window() const;

    // Pictures for the results' logos, by logo address.
    void showLogos(const QHash<QString, QImage>& logos);

signals:
    // A station found is to be played as any channel.
    void playRequested(const TItem& channel);
    // Stations were added to the channel database or changed in it.
    void channelsChanged();
    // The logos of the results shown, by address.
    void logosWanted(const QStringList& addresses);

private:
    StationDirectoryWindow* ensureWindow();
    void fetchLists();
    // The window where it was last closed, else beside the main window.
    void placeWindow();
    void keepWindowPlace();
    void search();
    void more();
    // The first page of the search (`next` false) or the next one.
    void fetchPage(bool next);
    void play(int row);
    void keep(int row, bool favourite);
    // Sends a vote for the station, once in the directory's interval.
    void vote(int row);
    // The logos of the result rows in sight, those not shown yet.
    void askLogos(int first, int last);
    // One "Update from Directory": the ids kept, what the directory
    // answered for those asked so far.
    struct UpdateRun {
        QStringList ids;
        qsizetype asked = 0;
        std::vector<DirectoryStation> answered;
    };
    void updateFrom(std::shared_ptr<UpdateRun> run);
    void finishUpdate(const UpdateRun& run);

    QWidget* m_owner;
    DirectoryServers* m_servers;
    DirectoryClient* m_client;
    std::unique_ptr<DirectoryShelf> m_shelf;
    Dialogs& m_dialogs;
    const Clock& m_clock;
    QHash<QString, QDateTime> m_votes; // when each station was last voted for, by id
    QPointer<StationDirectoryWindow> m_window;
    int m_searchId = 0; // answers to an older search are dropped
    int m_offset = 0;   // where the next page starts
    bool m_listsAsked = false;
    bool m_fetching = false;
};
