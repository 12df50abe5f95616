#pragma once

#include "GuideGrid.h"

#include <QDialog>
#include <QList>

class Clock;
class GuideDetails;
class GuideStore;
class QDateTimeEdit;
class QLabel;
class QTabWidget;
class QTreeWidget;

// The "TV Guide" window (not modal): page "Channel" shows one channel's
// programmes from today on, day by day (time in the user's local time zone, title,
// description); page "All Channels" shows a grid of all listed channels around a
// chosen time with a line at "now". A double-click on a channel's name (or on
// an empty stretch of its row) asks to play it; on a programme, or Enter on
// the one the arrow keys are on, shows that programme in full, with Play.
class GuideWindow : public QDialog {
    Q_OBJECT
public:
    GuideWindow(const GuideStore& store, const Clock& clock, QWidget* parent);
    // The channel of the "Channel" page (shown when the window opens from a station);
    // an empty listing shows "Select a channel that has a guide." or similar.
    void showChannel(const GuideListing& listing);
    // The grid's rows (all matched stations, one row per station, in the given order).
    void setListings(const QList<GuideListing>& listings);
    // Reads the store again (after a load) and redraws.
    void refresh();
signals:
    void playRequested(int stationId);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillChannel();
    void showNow();

    const GuideStore& m_store;
    const Clock& m_clock;
    GuideListing m_listing;
    QTabWidget* m_pages;
    QLabel* m_heading;
    QLabel* m_note;
    QTreeWidget* m_days;
    QDateTimeEdit* m_time;
    GuideGrid* m_grid;
    GuideDetails* m_details = nullptr; // made at the first programme chosen
};
