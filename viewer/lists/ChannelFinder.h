#pragma once

#include "FoundChannels.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <vector>

class FavouriteEntry;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class StationNode;

// Finding a channel as one types: the search field filters the three list
// pages (the two trees and the Favourites) by the channel filter's rule.
// While a filter is set, the page shown is covered by a flat list of what
// stays shown, each group's row followed by its stations; the page's own
// entries stay where they are, marked as left out or not, so selecting,
// playing and Next/Previous work on them as before. "No channel matches"
// says when nothing is left, and offers to search the station directory for
// the same text (a click, or Enter in the field).
//
// The lists keep all their entries; the finder watches them, so a refill, a
// deleted station or a new favourite is filtered again by itself. Names are
// folded for the search once per fill, when the field takes focus or at the
// first key.
class ChannelFinder : public QObject {
    Q_OBJECT
public:
    // `pages` holds the trees of pages 0 and 1 and the Favourites of page 2.
    ChannelFinder(QLineEdit* field, QStackedWidget* pages, QTreeWidget* categories,
                  QTreeWidget* countries, QListWidget* favourites, QWidget* window);

    // The keys go to the field, its text selected to be typed over.
    void focusField();

    // The folded filter applied last; empty while everything is shown.
    const QString& appliedFilter() const { return m_filter; }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // A row of the found list was clicked: its entry is now the selected one.
    void stationClicked();
    // The selected entry is to be played: a found row was double-clicked or
    // took Enter, or Enter in the field chose the first station found.
    void stationActivated();
    // The found list's menu is asked for at `globalPosition`.
    void contextMenuRequested(QPoint globalPosition);
    // The filter has been applied to the lists and what is shown.
    void filterApplied();
    // Nothing matched and the user took the offer to search the station
    // directory for the field's text.
    void directorySearchRequested(const QString& text);

private:
    // A tree page as the filter reads it: its groups, and all its stations
    // in order, their folded names one after another in one text, so that
    // a search runs through memory in one sweep.
    struct Group {
        StationNode* node = nullptr;
        QString matchText;
        size_t first = 0; // where its stations begin among the page's
        size_t count = 0;
    };
    struct TreePage {
        QTreeWidget* tree = nullptr;
        std::vector<Group> groups;
        std::vector<StationNode*> stations;
        std::vector<QStringView> stationTexts; // into `texts`
        QString texts;
        bool stale = true;
    };

    void watch(QAbstractItemModel* model, int page);
    // A list has changed under the filter: its found rows may point at
    // entries that are going, so they go first.
    void listChanging(int page);
    void listChanged(int page);
    void apply();
    static void index(TreePage& page);
    void filterTree(TreePage& page, std::vector<FoundChannels::Row>& rows);
    void indexFavourites();
    void filterFavourites(std::vector<FoundChannels::Row>& rows);
    void showPage();
    // The found row of the page's selected entry becomes the current one.
    void followSelection();
    // Scrolls the found list to show `found` with its group's row if it can.
    void reveal(const QModelIndex& found);
    // The selected found row's entry becomes the selected one of its page.
    void selectEntryOf(const QModelIndex& found);
    void playFirstFound();
    void offerDirectory();
    void clearAndReturn();

    QLineEdit* m_field;
    QStackedWidget* m_pages;
    std::array<TreePage, 2> m_trees;
    QListWidget* m_favourites;
    std::vector<FavouriteEntry*> m_favouriteEntries;
    std::vector<QStringView> m_favouriteViews; // into m_favouriteTexts
    QString m_favouriteTexts;
    bool m_favouritesStale = true;

    QListView* m_found = nullptr;
    FoundChannels m_model;
    QLabel* m_noMatch = nullptr;
    QPushButton* m_offer = nullptr; // search the directory, under "No channel matches"
    std::array<std::vector<FoundChannels::Row>, 3> m_rows;
    QString m_filter;
    QTimer m_pending;
    bool m_following = false;
};
