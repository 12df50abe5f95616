#pragma once

#include "XmltvReader.h"

#include <QAbstractScrollArea>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <QTimer>
#include <optional>

class Clock;
class GuideStore;

// A station that has a guide channel, as the guide window lists it.
struct GuideListing {
    int stationId = 0;
    QString name;    // the station's name
    QString channel; // its guide channel's id
};

// The time the grid shows around a chosen time (UTC).
struct GuideInterval {
    QDateTime from;
    QDateTime to;
};

// Three hours, from half an hour before `chosen`.
GuideInterval GuideIntervalAround(const QDateTime& chosen);

// The times inside `interval` where the ruler is marked: every full and half
// hour of the local clock.
QList<QDateTime> GuideRulerMarks(const GuideInterval& interval);

// Whether `programme` runs at `at`; one without an end runs on.
bool GuideRunsAt(const GuideProgramme& programme, const QDateTime& at);

// Title, times and description for a tool tip, which reads markup: the
// guide's texts are escaped, so they show as they are.
QString GuideToolTip(const GuideProgramme& programme);

// A programme as the grid draws it, in the viewport's coordinates.
struct GuideBlock {
    GuideProgramme programme;
    QRect rect;
};

// All listed channels side by side around a chosen time: the station names
// on the left, a row of programme blocks each, a ruler on top and a line at
// now. Drawn by hand with a fixed row height, so only the rows in view are
// read from the store; the ruler stays in view while the rows scroll.
class GuideGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    GuideGrid(const GuideStore& store, const Clock& clock, QWidget* parent);

    void setListings(const QList<GuideListing>& listings);
    const QList<GuideListing>& listings() const { return m_listings; }
    // The time shown becomes the one around `chosen`.
    void setTime(const QDateTime& chosen);
    const GuideInterval& interval() const { return m_interval; }
    // Forgets what was read from the store and draws again.
    void refresh();

    // Where the programmes are drawn: right of the names, below the ruler.
    QRect timeArea() const;
    // The row under `at` (viewport coordinates), or -1.
    int rowAt(const QPoint& at) const;
    // The blocks of `row` as drawn now.
    QList<GuideBlock> blocks(int row) const;
    // The programme whose block is under `at`, if any.
    std::optional<GuideProgramme> programmeAt(const QPoint& at) const;
    // How many rows' programmes are held for the interval shown.
    int rowsRead() const { return int(m_programmes.size()); }
    // The row and the programme of it the keyboard is on; none before a key
    // or a click, or on a row without programmes.
    int currentRow() const { return m_current; }
    std::optional<GuideProgramme> currentProgramme() const;

signals:
    void playRequested(int stationId);
    // Enter or a double click on a programme: its details are asked for.
    void programmeChosen(int stationId, const QString& station, const GuideProgramme& programme);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int rowHeight() const;
    int rulerHeight() const;
    int nameWidth() const;
    int rowTop(int row) const;
    int xOf(const QDateTime& time) const;
    const QList<GuideProgramme>& programmes(int row) const;
    void updateScrollBar();
    void setCurrentRow(int row);
    // The programme of the current row that runs at `at`, else the first
    // after it in the time shown.
    void focusProgrammeAt(const QDateTime& at);
    // The programme before or after the current one (`step` -1 or 1), the
    // time shown following along.
    void stepProgramme(int step);
    // What a screen reader says of the current cell: channel, times, title.
    void describeCurrent();
    void paintRuler(QPainter& painter) const;
    void paintRow(QPainter& painter, int row) const;

    const GuideStore& m_store;
    const Clock& m_clock;
    QList<GuideListing> m_listings;
    GuideInterval m_interval;
    int m_current = -1; // the row the keyboard is on
    QDateTime m_focus;  // the start of its programme the keyboard is on
    // The programmes of the rows read for the interval shown, by row.
    mutable QHash<int, QList<GuideProgramme>> m_programmes;
    // Moves the line at now along.
    QTimer m_tick;
};
