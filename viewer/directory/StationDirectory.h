#pragma once

#include "TItem.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class DirectoryClient;
class DirectoryServers;
class StationDirectoryWindow;
class QWidget;

// The station directory: its window, the search it sends, the pages it
// shows, and the play of a station found. A station to play goes out as a
// channel for the main window's players; each play is counted once with the
// directory, and that count never holds the play up.
class StationDirectory : public QObject {
    Q_OBJECT
public:
    // `servers`: the setting's base addresses; empty: found through DNS.
    StationDirectory(QWidget* owner, const QStringList& servers);
    ~StationDirectory() override;

    // The "Station Directory" command: the window, shown and raised.
    void show();
    // Shows the window searching the directory for `name`.
    void searchFor(const QString& name);

    // The window once it was shown; null before.
    StationDirectoryWindow* window() const;

signals:
    // A station found is to be played as any channel.
    void playRequested(const TItem& channel);

private:
    StationDirectoryWindow* ensureWindow();
    void fetchLists();
    void search();
    void more();
    void play(int row);

    QWidget* m_owner;
    DirectoryServers* m_servers;
    DirectoryClient* m_client;
    QPointer<StationDirectoryWindow> m_window;
    int m_searchId = 0; // answers to an older search are dropped
    int m_offset = 0;   // where the next page starts
    bool m_listsAsked = false;
    bool m_fetching = false;
};
