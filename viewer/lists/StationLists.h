#pragma once

#include "ListPage.h"
#include "TItem.h"

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class ChannelDatabase;
class ChannelFinder;
class Dialogs;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TCIPYButton;

// The channel lists: the genre and country trees and the Favourites, the
// page shown, what is selected, the station information of the selection,
// and stepping through what is shown. Owns the records of the last fill,
// which the entries point into.
class StationLists : public QObject {
    Q_OBJECT
public:
    // The window's widgets these lists fill and read.
    struct Widgets {
        QWidget* window = nullptr; // the progress window's parent
        QStackedWidget* Notebook = nullptr;
        QTreeWidget* tvStations = nullptr;
        QTreeWidget* channelsCountry = nullptr;
        QListWidget* lsvFavorites = nullptr;
        TCIPYButton* btnCategory = nullptr;
        TCIPYButton* btnCountry = nullptr;
        TCIPYButton* btnFavorites = nullptr;
        QLabel* lblName = nullptr;
        QLabel* lblCategory = nullptr;
        QLabel* lblBitrate = nullptr;
        QLabel* lblComment = nullptr;
        ChannelFinder* Finder = nullptr; // filters the lists as the user types
        QList<QIcon> pictures;           // the five pictures of the entries
    };

    StationLists(const Widgets& widgets, ChannelDatabase& database, Dialogs& dialogs,
                 QObject* parent = nullptr);
    ~StationLists() override;

    // Fills the three lists from the database, `filled` told at the end.
    // Without progress it is done on return. With the progress window the
    // stations are read in pieces from the event loop, which keeps the
    // window alive and shows the count; the lists stay empty until the end.
    // A fill started meanwhile replaces the one under way.
    void LoadStations(bool ShowProgress);
    // Drops a fill under way, before the database closes.
    void stopFill();
    QTreeWidgetItem* FindCountryNode(int id) const;
    QTreeWidgetItem* FindCategoryNode(int id) const;

    void btnCategoryClick();
    void btnCountryClick();
    void btnFavoritesClick();
    // Shows `page`: its button down, the others up.
    void showPage(ListPage page);
    ListPage page() const { return m_page; }

    // The record of the selected station; none for a genre or country row
    // or when nothing is selected.
    TItem* SelectedStation() const;
    // The tree of the list page shown; none on the Favourites page.
    QTreeWidget* shownTree() const;
    // The selected station entry of that tree; none for a group row, no
    // selection or the Favourites page.
    QTreeWidgetItem* selectedStationNode() const;
    // The selected entry of the Favourites.
    QListWidgetItem* selectedFavourite() const;
    // The country the category commands act on: the selected root of the
    // Country list, while that list is shown; none otherwise.
    QTreeWidgetItem* countryTarget() const;
    bool hasGenres() const;
    // Puts a station of a tree on the Favourites page.
    void addFavourite(const QTreeWidgetItem* node, TItem* station);
    // Takes an entry whose row is gone off its list, and the favourites of
    // its stations, without a refill.
    void removeEntry(QTreeWidgetItem* node);
    void removeFavourite(QListWidgetItem* entry);
    void renameGroup(QTreeWidgetItem* node, const QString& name);

    // A click shows the station's details; a double click plays it.
    void tvStationsClick();
    // Shows `station` in the station panel: one of the lists' or one from
    // elsewhere (the directory's).
    void showStation(const TItem& station);
    // The station the panel shows, as of the last fill; none before one is
    // shown.
    const TItem* shownStation() const { return m_shown ? &*m_shown : nullptr; }
    void tvStationsDblClick();
    // Next, previous and a channel by chance in the list shown; what the
    // channel filter leaves out is passed over.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    // Enter on a group opens or closes it; on a station it plays.
    void openOrPlay();
    // Plays the selection: its details shown, then played.
    void playSelection();
    // The selected channel, or with none selected the first channel shown.
    void playSelectedOrFirst();

    ChannelFinder* finder() const { return m_widgets.Finder; }

    // The records of the last fill.
    const std::deque<TItem>& records() const { return m_listRecords; }
    // The record of the station `stationId`, none when no list has it.
    const TItem* record(int stationId) const;
    // The tool tip of each station entry adds `note(station)` when it is
    // not empty.
    void setEntryNotes(const std::function<QString(const TItem&)>& note);

    // Each station whose logo is among `logos` shows it as its entry
    // picture; the others keep theirs.
    void showLogos(const QHash<QString, QImage>& logos);

signals:
    // The selected station is to be played.
    void playRequested();
    // The lists were filled again.
    void filled();
    // A fill lists stations with these logo addresses (each once).
    void logosWanted(const QStringList& addresses);
    // The station panel shows a station, whose logo address this is.
    void stationShown(const QString& logo);
    // Another page of the lists is shown.
    void pageChanged(ListPage page);

private:
    struct Fill;
    void fillStep();
    // Reads on from the fill under way; false when `onStation` paused it.
    bool readStations(const std::function<bool(int)>& onStation);
    void finishFill();
    void applyLogos(const QHash<QString, QIcon>& icons);
    // Selects the first shown station of the list shown; false without one.
    bool selectFirstStation();

    Widgets m_widgets;
    ChannelDatabase& m_database;
    Dialogs& m_dialogs;
    ListPage m_page = ListPage::Genres;
    // Every record of the last list fill; entries point into it.
    std::deque<TItem> m_listRecords;
    // The entries of each logo address, found once after a change of the
    // lists' entries; empty until then.
    QHash<QString, QList<QTreeWidgetItem*>> m_logoNodes;
    QHash<QString, QList<QListWidgetItem*>> m_logoFavourites;
    bool m_logoIndexed = false;
    QHash<QString, QIcon> m_logoIcons; // of the logos ready so far
    std::optional<TItem> m_shown;      // in the station panel
    std::unique_ptr<Fill> m_fill;      // the fill under way, if any
    QTimer m_fillSteps;                // drives its pieces
};
