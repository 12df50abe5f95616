/*
 * Draws a programme guide as rows of blocks along a shared time axis and turns mouse and keyboard
 * input into a current cell. Painting, hit testing and tool tips go through the same geometry
 * helpers and the same list of blocks, so what is clicked is what was drawn. Programmes come from
 * the store through a cache keyed by row number, which holds for one interval and one set of
 * listings and is emptied when either changes. The current cell is a row plus a programme's start
 * time, not a position in a list, so it survives a reread. Input handlers set that start before
 * the cell is described or repainted.
 */
#include "GuideGrid.h"

#include "Clock.h"
#include "GuideStore.h"
#include "GuideText.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 kShownSeconds = 3 * 3600;
constexpr qint64 kLeadSeconds = 30 * 60;
constexpr qint64 kRulerStepSeconds = 30 * 60;
// The now line moves a pixel or so a minute.
constexpr int kTickMs = 30 * 1000;

QColor Mixed(const QColor& over, const QColor& under, double share) {
    return QColor::fromRgbF(float(over.redF() * share + under.redF() * (1 - share)),
                            float(over.greenF() * share + under.greenF() * (1 - share)),
                            float(over.blueF() * share + under.blueF() * (1 - share)));
}

} // namespace

// Chosen at 20:10, the interval is 19:40 to 22:40, held in UTC.
GuideInterval GuideIntervalAround(const QDateTime& chosen) {
    const QDateTime from = chosen.toUTC().addSecs(-kLeadSeconds);
    return {from, from.addSecs(kShownSeconds)};
}

QList<QDateTime> GuideRulerMarks(const GuideInterval& interval) {
    // Full and half hours of the local clock, also where the zone is off
    // UTC by a quarter of an hour.
    const qint64 offset = interval.from.toLocalTime().offsetFromUtc();
    // Rounding up happens in local seconds and the offset is then taken off again. At an offset of
    // 5:45, an interval from 10:00 UTC starts at 15:45 local, so the first mark is 16:00 local,
    // which is 10:15 UTC.
    const qint64 local = interval.from.toSecsSinceEpoch() + offset;
    qint64 mark = (local + kRulerStepSeconds - 1) / kRulerStepSeconds * kRulerStepSeconds - offset;
    QList<QDateTime> marks;
    for (; mark < interval.to.toSecsSinceEpoch(); mark += kRulerStepSeconds)
        marks << QDateTime::fromSecsSinceEpoch(mark, Qt::UTC);
    return marks;
}

// The start counts and the stop does not: at 20:00 sharp, a programme that ends then has given way
// to the one that begins then.
bool GuideRunsAt(const GuideProgramme& programme, const QDateTime& at) {
    return programme.start <= at && (!programme.stop.isValid() || at < programme.stop);
}

QString GuideToolTip(const GuideProgramme& programme) {
    // Both texts go into one arg() call, so a "%2" inside a title is not taken for a placeholder.
    QString tip = QStringLiteral("<p><b>%1</b><br>%2</p>")
                      .arg(programme.title.toHtmlEscaped(), GuideSpan(programme).toHtmlEscaped());
    if (!programme.description.isEmpty())
        tip += QStringLiteral("<p>%1</p>").arg(programme.description.toHtmlEscaped());
    return tip;
}

// The store and the clock are kept as references and must outlive the grid.
GuideGrid::GuideGrid(const GuideStore& store, const Clock& clock, QWidget* parent)
    : QAbstractScrollArea(parent), m_store(store), m_clock(clock),
      m_interval(GuideIntervalAround(clock.now())) {
    setObjectName(QStringLiteral("guideGrid"));
    setAccessibleName(tr("Programmes of all channels"));
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setMouseTracking(false);
    // A tick only repaints. The interval stays where it was set, so the line at now can travel out
    // of it.
    connect(&m_tick, &QTimer::timeout, viewport(), qOverload<>(&QWidget::update));
    m_tick.start(kTickMs);
}

// Row numbers mean other stations from here on, so the cache and the current cell, which both go
// by row, are dropped with the old list.
void GuideGrid::setListings(const QList<GuideListing>& listings) {
    m_listings = listings;
    m_programmes.clear();
    m_current = -1;
    m_focus = QDateTime();
    setAccessibleDescription(QString());
    updateScrollBar();
    viewport()->update();
}

// The cached rows were read for the old interval and have to go. The current row and its start
// time stay, which stepProgramme relies on when it moves the time in the middle of a step.
void GuideGrid::setTime(const QDateTime& chosen) {
    m_interval = GuideIntervalAround(chosen);
    m_programmes.clear();
    viewport()->update();
}

void GuideGrid::refresh() {
    m_programmes.clear();
    viewport()->update();
}

int GuideGrid::rowHeight() const {
    return fontMetrics().height() + 16;
}

int GuideGrid::rulerHeight() const {
    return fontMetrics().height() + 10;
}

// A fifth of the width within bounds: 160 pixels of 800, but 120 of 500 and 220 of 1500.
int GuideGrid::nameWidth() const {
    return std::clamp(viewport()->width() / 5, 120, 220);
}

QRect GuideGrid::timeArea() const {
    const QRect all = viewport()->rect();
    return QRect(QPoint(nameWidth(), rulerHeight()), all.bottomRight());
}

// The scroll bar counts pixels, not rows, so the top row may begin above the ruler's lower edge.
int GuideGrid::rowTop(int row) const {
    return rulerHeight() + row * rowHeight() - verticalScrollBar()->value();
}

int GuideGrid::rowAt(const QPoint& at) const {
    // The ruler has to be ruled out first: with the rows scrolled, the sum below would find a row
    // hidden behind it.
    if (at.y() < rulerHeight() || at.x() < 0 || at.x() >= viewport()->width())
        return -1;
    const int row = (at.y() - rulerHeight() + verticalScrollBar()->value()) / rowHeight();
    return row < m_listings.size() ? row : -1;
}

// Times outside the interval land on its nearest edge, which cuts off programmes that reach beyond
// it. In an area 900 pixels wide, 45 minutes after the start is a share of 0.25, so 225 pixels in.
// The end of the interval maps to one pixel past the area.
int GuideGrid::xOf(const QDateTime& time) const {
    const QRect area = timeArea();
    const double share = double(m_interval.from.secsTo(time)) / double(kShownSeconds);
    return area.left() + int(std::lround(std::clamp(share, 0.0, 1.0) * area.width()));
}

// Reads a row on first use and keeps the answer, an empty one too. The row must be a valid index.
// The reference points into the cache, so it must not be held across a call that clears the cache
// or reads another row.
const QList<GuideProgramme>& GuideGrid::programmes(int row) const {
    auto found = m_programmes.constFind(row);
    if (found == m_programmes.constEnd()) {
        const QString& channel = m_listings.at(row).channel;
        found = m_programmes.insert(
            row, channel.isEmpty() ? QList<GuideProgramme>()
                                   : m_store.programmes(channel, m_interval.from, m_interval.to));
    }
    return *found;
}

QList<GuideBlock> GuideGrid::blocks(int row) const {
    QList<GuideBlock> blocks;
    if (row < 0 || row >= m_listings.size())
        return blocks;
    const int top = rowTop(row);
    for (const GuideProgramme& programme : programmes(row)) {
        const int left = xOf(programme.start);
        // Without a stop the block reaches the right edge. QRect::right() is the last pixel
        // inside, hence the one added to match what xOf gives for the end.
        const int right = programme.stop.isValid() ? xOf(programme.stop) : timeArea().right() + 1;
        // Leaves out programmes wholly outside the interval, whose two ends were clamped to the
        // same edge, and those too short to fill a pixel.
        if (right - left < 1)
            continue;
        blocks << GuideBlock{programme, QRect(left, top + 2, right - left, rowHeight() - 4)};
    }
    return blocks;
}

std::optional<GuideProgramme> GuideGrid::programmeAt(const QPoint& at) const {
    if (at.x() < timeArea().left())
        return std::nullopt;
    // Overlapping programmes: the one drawn last is on top.
    const QList<GuideBlock> drawn = blocks(rowAt(at));
    for (auto block = drawn.crbegin(); block != drawn.crend(); ++block)
        if (block->rect.contains(at))
            return block->programme;
    return std::nullopt;
}

void GuideGrid::updateScrollBar() {
    const int shown = std::max(0, viewport()->height() - rulerHeight());
    verticalScrollBar()->setSingleStep(rowHeight());
    verticalScrollBar()->setPageStep(std::max(rowHeight(), shown));
    // With 40 rows of 32 pixels and 600 pixels shown, the range ends at 1280 - 600 = 680. When all
    // rows fit it is 0 and the bar disappears. Setting the range also pulls a value beyond it back
    // in.
    verticalScrollBar()->setRange(0, std::max(0, int(m_listings.size()) * rowHeight() - shown));
}

void GuideGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBar();
}

void GuideGrid::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().base());
    if (m_listings.isEmpty()) {
        painter.setPen(palette().text().color());
        painter.drawText(timeArea().adjusted(0, rowHeight(), 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                         tr("No station is matched to a channel of the guide."));
    } else {
        const int scrolled = verticalScrollBar()->value();
        // Rounded down, so a row partly scrolled away is still painted: at 100 pixels scrolled and
        // rows of 32, painting starts with row 3, whose top 4 pixels lie behind the ruler.
        const int first = scrolled / rowHeight();
        const int last = std::min(int(m_listings.size()) - 1,
                                  (scrolled + viewport()->height() - rulerHeight()) / rowHeight());
        for (int row = first; row <= last; ++row)
            paintRow(painter, row);
    }
    // Painted after the rows to cover the part of the first one that sticks up behind it. The line
    // at now comes last and crosses both.
    paintRuler(painter);
    const QDateTime now = m_clock.now();
    // Without this check xOf would clamp a time outside the interval and the line would stick to
    // an edge.
    if (now >= m_interval.from && now < m_interval.to) {
        const int x = xOf(now);
        painter.fillRect(QRect(x - 1, 0, 2, viewport()->height()), palette().highlight());
    }
}

void GuideGrid::paintRuler(QPainter& painter) const {
    const QRect ruler(0, 0, viewport()->width(), rulerHeight());
    painter.fillRect(ruler, palette().button());
    painter.setPen(palette().mid().color());
    painter.drawLine(ruler.bottomLeft(), ruler.bottomRight());
    for (const QDateTime& mark : GuideRulerMarks(m_interval)) {
        const int x = xOf(mark);
        painter.setPen(palette().mid().color());
        painter.drawLine(x, ruler.bottom() - 4, x, ruler.bottom());
        painter.setPen(palette().buttonText().color());
        painter.drawText(QRect(x + 3, 0, ruler.width(), ruler.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, GuideClock(mark));
    }
}

void GuideGrid::paintRow(QPainter& painter, int row) const {
    const int top = rowTop(row);
    const QRect name(0, top, nameWidth(), rowHeight());
    const bool current = row == m_current;
    painter.fillRect(name, current ? palette().highlight() : palette().button());
    painter.setPen(palette().mid().color());
    painter.drawLine(0, top + rowHeight() - 1, viewport()->width(), top + rowHeight() - 1);
    painter.setPen(current ? palette().highlightedText().color() : palette().buttonText().color());
    const QRect nameText = name.adjusted(6, 0, -6, 0);
    painter.drawText(
        nameText, Qt::AlignLeft | Qt::AlignVCenter,
        fontMetrics().elidedText(m_listings.at(row).name, Qt::ElideRight, nameText.width()));

    const QDateTime now = m_clock.now();
    const QColor plain = palette().alternateBase().color();
    const QColor running = Mixed(palette().highlight().color(), palette().base().color(), 0.25);
    // The clip keeps blocks off the name column and the ruler. It must be undone at the end, or
    // the ruler and the next row's name would be clipped as well.
    painter.save();
    painter.setClipRect(timeArea());
    for (const GuideBlock& block : blocks(row)) {
        const GuideProgramme& programme = block.programme;
        const bool onNow = GuideRunsAt(programme, now);
        const bool focused = current && programme.start == m_focus;
        painter.setPen(focused ? QPen(palette().highlight().color(), 2)
                               : QPen(palette().mid().color()));
        painter.setBrush(onNow ? running : plain);
        // An outline drawn with a pen covers one pixel more than the rectangle's width and height,
        // so both are reduced by one to stay inside the block.
        painter.drawRect(block.rect.adjusted(0, 0, -1, -1));
        const QRect text = block.rect.adjusted(5, 0, -5, 0);
        if (text.width() < fontMetrics().averageCharWidth())
            continue;
        painter.setPen(palette().text().color());
        // Drawn as plain text, whatever markup the guide carries.
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(programme.title, Qt::ElideRight, text.width()));
    }
    painter.restore();
}

// Tool tips are settled here. Other events must go on to the base class, which passes paint, mouse
// and resize events to the handlers of this class.
bool GuideGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int row = rowAt(help->pos());
        if (const std::optional<GuideProgramme> programme = programmeAt(help->pos())) {
            QToolTip::showText(help->globalPos(), GuideToolTip(*programme), viewport());
        } else if (row >= 0 && help->pos().x() < timeArea().left()) {
            QToolTip::showText(
                help->globalPos(),
                QStringLiteral("<p>%1</p>").arg(m_listings.at(row).name.toHtmlEscaped()),
                viewport());
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void GuideGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (const int row = rowAt(at); row >= 0) {
        const std::optional<GuideProgramme> programme = programmeAt(at);
        // Set before setCurrentRow, which describes the cell from it. A click on the name or a gap
        // leaves no programme, and Enter then plays the channel.
        m_focus = programme ? programme->start : QDateTime();
        setCurrentRow(row);
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void GuideGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const int row = rowAt(at);
    if (event->button() != Qt::LeftButton || row < 0) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    // On a programme: its details, with Play; on the name or an empty
    // stretch: the channel plays.
    if (const std::optional<GuideProgramme> programme = programmeAt(at))
        emit programmeChosen(m_listings.at(row).stationId, m_listings.at(row).name, *programme);
    else
        emit playRequested(m_listings.at(row).stationId);
}

void GuideGrid::keyPressEvent(QKeyEvent* event) {
    const int count = int(m_listings.size());
    const int page = std::max(1, (viewport()->height() - rulerHeight()) / rowHeight());
    // With no current row this is -1: Up and Down both lead to row 0, and Page Down to the last
    // row of the first page.
    int row = m_current;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (m_current >= 0) {
            stepProgramme(event->key() == Qt::Key_Right ? 1 : -1);
            return;
        }
        row = 0; // the first row, on what runs now
        break;
    case Qt::Key_Up:
        row = std::max(0, row - 1);
        break;
    case Qt::Key_Down:
        row = row + 1;
        break;
    case Qt::Key_PageUp:
        row = std::max(0, row - page);
        break;
    case Qt::Key_PageDown:
        row = row + page;
        break;
    case Qt::Key_Home:
        row = 0;
        break;
    case Qt::Key_End:
        row = count - 1;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_current < 0)
            return;
        if (const std::optional<GuideProgramme> programme = currentProgramme())
            emit programmeChosen(m_listings.at(m_current).stationId, m_listings.at(m_current).name,
                                 *programme);
        else
            emit playRequested(m_listings.at(m_current).stationId);
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    if (count > 0) {
        // Along the channels, on what runs at the time the keyboard was at.
        const QDateTime at = m_focus.isValid() ? m_focus : m_clock.now().toUTC();
        // The row comes first because focusProgrammeAt searches the current one. The time is
        // passed as a copy, since that method clears m_focus before it reads its argument.
        m_current = std::min(row, count - 1);
        focusProgrammeAt(at);
        setCurrentRow(m_current);
    }
}

std::optional<GuideProgramme> GuideGrid::currentProgramme() const {
    if (m_current < 0 || !m_focus.isValid())
        return std::nullopt;
    for (const GuideProgramme& programme : programmes(m_current))
        if (programme.start == m_focus)
            return programme;
    return std::nullopt;
}

// Relies on the row's programmes being in order of start: a running one replaces an earlier
// choice, while a later one is taken only if nothing was found. At 20:10, between programmes of
// 19:00 to 19:30 and 20:30 to 21:00, the one at 20:30 is chosen. With neither kind the focus stays
// empty.
void GuideGrid::focusProgrammeAt(const QDateTime& at) {
    m_focus = QDateTime();
    if (m_current < 0)
        return;
    for (const GuideProgramme& programme : programmes(m_current)) {
        if (GuideRunsAt(programme, at))
            m_focus = programme.start; // the latest to start, where they overlap
        else if (!m_focus.isValid() && programme.start > at && programme.start < m_interval.to)
            m_focus = programme.start;
    }
}

void GuideGrid::stepProgramme(int step) {
    if (m_current < 0)
        return;
    const QDateTime from = m_focus.isValid() ? m_focus : m_clock.now().toUTC();
    // Finds the nearest start strictly before or after `from`, whatever the order of the list. The
    // result is a copy, so it outlives the cache that setTime clears.
    const auto next = [this, step, &from]() -> std::optional<GuideProgramme> {
        std::optional<GuideProgramme> found;
        for (const GuideProgramme& programme : programmes(m_current)) {
            const bool beyond = step > 0 ? programme.start > from : programme.start < from;
            if (beyond && (!found || (step > 0 ? programme.start < found->start
                                               : programme.start > found->start)))
                found = programme;
        }
        return found;
    };
    std::optional<GuideProgramme> found = next();
    // setTime takes off the lead again, so adding it here shifts the interval by exactly 90
    // minutes. From 19:40, a step forward asks for 21:40 and shows 21:10 to 00:10. One such shift
    // is tried.
    if (!found) {
        // Beyond the time shown: the time moves on by half of it.
        setTime(m_interval.from.addSecs(kLeadSeconds + step * kShownSeconds / 2));
        found = next();
        if (!found) {
            setTime(from); // nothing further: back where it was
            return;
        }
    }
    m_focus = found->start;
    // A programme can reach into the interval though it starts before it. With the interval from
    // 19:40 and a start at 19:15, the time shown becomes 18:45 to 21:45, which brings the start
    // into view.
    if (found->start < m_interval.from || found->start >= m_interval.to)
        setTime(found->start);
    describeCurrent();
    viewport()->update();
}

void GuideGrid::describeCurrent() {
    if (m_current < 0)
        return;
    const QString& station = m_listings.at(m_current).name;
    const std::optional<GuideProgramme> programme = currentProgramme();
    setAccessibleDescription(
        programme
            ? QStringLiteral("%1: %2 %3").arg(station, GuideSpan(*programme), programme->title)
            : station);
}

// Expects a valid row and m_focus already set for it.
void GuideGrid::setCurrentRow(int row) {
    m_current = row;
    // Into view, below the ruler.
    const int top = row * rowHeight();
    // Positions here leave out the ruler, as scroll value 0 puts row 0 right below it. With rows
    // of 32 pixels, 320 shown and nothing scrolled, row 12 ends at 416, so the bar moves to 96 and
    // the row sits at the bottom.
    const int shown = viewport()->height() - rulerHeight();
    QScrollBar* bar = verticalScrollBar();
    if (top < bar->value())
        bar->setValue(top);
    else if (top + rowHeight() > bar->value() + shown)
        bar->setValue(top + rowHeight() - shown);
    describeCurrent();
    viewport()->update();
}
