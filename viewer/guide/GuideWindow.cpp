/*
 * Builds the guide window's two pages and fills the channel page from the store, while GuideGrid
 * is handed its listings and time. Outside calls set the listing or the rows, and refresh() reads
 * again with what was set before. Requests to play, from the tree, the grid or the details window,
 * leave through the one signal playRequested. Both pages take the present from the same Clock.
 */
#include "GuideWindow.h"

#include "Clock.h"
#include "GuideDetails.h"
#include "GuideStore.h"
#include "GuideText.h"

#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// How far ahead the "Channel" page looks; guides rarely reach further.
constexpr int kDaysAhead = 8;

// The order matches the header labels and the texts given to each row in fillChannel().
enum Column { TimeColumn, TitleColumn, DescriptionColumn };

// Names and station texts come from outside, so the format is fixed to plain text; a label left to
// guess could take a name with tags in it for markup.
QLabel* PlainLabel(const QString& name, QWidget* owner) {
    auto* label = new QLabel(owner);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

GuideWindow::GuideWindow(const GuideStore& store, const Clock& clock, QWidget* parent)
    : QDialog(parent), m_store(store), m_clock(clock) {
    setObjectName(QStringLiteral("frmGuide"));
    setWindowTitle(tr("TV Guide"));
    setModal(false);
    resize(900, 600);

    auto* channelPage = new QWidget(this);
    m_heading = PlainLabel(QStringLiteral("guideChannelName"), channelPage);
    QFont headingFont = m_heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.25);
    m_heading->setFont(headingFont);
    m_note = PlainLabel(QStringLiteral("guideChannelNote"), channelPage);
    m_note->hide();
    m_days = new QTreeWidget(channelPage);
    m_days->setObjectName(QStringLiteral("guideDays"));
    m_days->setAccessibleName(tr("Programmes of the channel"));
    m_days->setHeaderLabels({tr("Time"), tr("Title"), tr("Description")});
    m_days->setColumnCount(3);
    m_days->setRootIsDecorated(true);
    m_days->setUniformRowHeights(true);
    m_days->setSelectionMode(QAbstractItemView::SingleSelection);
    m_days->setTextElideMode(Qt::ElideRight);
    m_days->header()->setStretchLastSection(true);
    // The time column follows its contents, the title starts at a fixed width, and the description
    // takes what is left.
    m_days->header()->setSectionResizeMode(TimeColumn, QHeaderView::ResizeToContents);
    m_days->header()->resizeSection(TitleColumn, 240);
    auto* channelLayout = new QVBoxLayout(channelPage);
    channelLayout->addWidget(m_heading);
    channelLayout->addWidget(m_note);
    channelLayout->addWidget(m_days, 1);

    auto* gridPage = new QWidget(this);
    m_time = new QDateTimeEdit(gridPage);
    m_time->setObjectName(QStringLiteral("guideTime"));
    m_time->setAccessibleName(tr("Time"));
    m_time->setCalendarPopup(true);
    m_time->setDisplayFormat(QLocale().dateTimeFormat(QLocale::ShortFormat));
    auto* timeLabel = new QLabel(tr("&Time:"), gridPage);
    timeLabel->setBuddy(m_time);
    auto* now = new QPushButton(tr("&Now"), gridPage);
    now->setObjectName(QStringLiteral("guideNow"));
    now->setAccessibleName(tr("Now"));
    // In a dialog a push button is an auto-default one, so Enter pressed elsewhere, as in the time
    // field, could otherwise set off "Now".
    now->setAutoDefault(false);
    m_grid = new GuideGrid(store, clock, gridPage);
    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(timeLabel);
    timeRow->addWidget(m_time);
    timeRow->addWidget(now);
    timeRow->addStretch(1);
    auto* gridLayout = new QVBoxLayout(gridPage);
    gridLayout->addLayout(timeRow);
    gridLayout->addWidget(m_grid, 1);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("guidePages"));
    m_pages->setAccessibleName(tr("TV Guide"));
    // This page must be added first, since showChannel() selects it by index 0.
    m_pages->addTab(channelPage, tr("&Channel"));
    m_pages->addTab(gridPage, tr("&All Channels"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A time chosen by the user reaches the grid here. showNow() blocks this signal and sets the
    // grid itself.
    connect(m_time, &QDateTimeEdit::dateTimeChanged, m_grid,
            [this](const QDateTime& chosen) { m_grid->setTime(chosen); });
    connect(now, &QPushButton::clicked, this, &GuideWindow::showNow);
    connect(m_grid, &GuideGrid::playRequested, this, &GuideWindow::playRequested);
    connect(m_grid, &GuideGrid::programmeChosen, this,
            [this](int stationId, const QString& station, const GuideProgramme& programme) {
                // The details window is made once and then reused for each further programme; as a
                // child of this window it is deleted with it.
                if (!m_details) {
                    m_details = new GuideDetails(this);
                    connect(m_details, &GuideDetails::playRequested, this,
                            &GuideWindow::playRequested);
                }
                m_details->showProgramme(stationId, station, programme);
            });
    // A programme of the channel shown plays that channel.
    connect(m_days, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        // Day headings are top-level items without a parent, so activating one plays nothing. A
        // station id of 0 means that there is no station to play.
        if (item->parent() && m_listing.stationId != 0)
            emit playRequested(m_listing.stationId);
    });

    // Both need the widgets made above. With no listing set yet, fillChannel() shows the request
    // to select a channel.
    showNow();
    fillChannel();
}

void GuideWindow::showChannel(const GuideListing& listing) {
    // Kept as a copy, so that refresh() can fill the page again without the caller.
    m_listing = listing;
    fillChannel();
    m_pages->setCurrentIndex(0);
}

void GuideWindow::setListings(const QList<GuideListing>& listings) {
    m_grid->setListings(listings);
}

void GuideWindow::refresh() {
    fillChannel();
    m_grid->refresh();
}

void GuideWindow::showEvent(QShowEvent* event) {
    // Opened again later, the grid starts at the time it is then.
    if (!event->spontaneous())
        showNow();
    QDialog::showEvent(event);
}

void GuideWindow::showNow() {
    const QDateTime now = m_clock.now();
    // Without the blocker, setting the field would also send its time to the grid through
    // dateTimeChanged, and the grid would be set twice.
    const QSignalBlocker quiet(m_time);
    m_time->setDateTime(now.toLocalTime());
    m_grid->setTime(now);
}

void GuideWindow::fillChannel() {
    m_days->clear();
    m_note->hide();
    // An empty channel id marks the empty listing, and the tree stays cleared.
    if (m_listing.channel.isEmpty()) {
        m_heading->setText(tr("Select a channel that has a guide."));
        m_days->setAccessibleDescription(QString());
        return;
    }
    m_heading->setText(m_listing.name);
    m_days->setAccessibleDescription(m_listing.name);

    const QLocale locale;
    const QDateTime now = m_clock.now();
    const QDate today = now.toLocalTime().date();
    // The range runs from local midnight today up to, but not including, midnight eight days on:
    // today and the seven days after it. Midnights are taken in local time and only then changed
    // to UTC, so a day of 23 or 25 hours is still covered whole.
    const QList<GuideProgramme> programmes =
        m_store.programmes(m_listing.channel, today.startOfDay().toUTC(),
                           today.addDays(kDaysAhead).startOfDay().toUTC());
    if (programmes.isEmpty()) {
        m_note->setText(tr("The guide has no programmes for this channel from today on."));
        m_note->show();
        return;
    }

    QTreeWidgetItem* day = nullptr;
    QDate dayDate;
    QTreeWidgetItem* running = nullptr;
    for (const GuideProgramme& programme : programmes) {
        // One that began last night is listed with today's.
        const QDate date = std::max(programme.start.toLocalTime().date(), today);
        // The programmes arrive ordered by start, so a new date means a new heading and no date
        // gets two. One that ran from 23:30 yesterday to 00:45 today has its date raised to today
        // and opens today's group.
        if (!day || date != dayDate) {
            dayDate = date;
            day = new QTreeWidgetItem(m_days, {locale.toString(date, QLocale::LongFormat)});
            // Lets the long date run across all columns; the first column alone is only as wide as
            // its contents ask for.
            day->setFirstColumnSpanned(true);
            QFont bold = day->font(TimeColumn);
            bold.setBold(true);
            day->setFont(TimeColumn, bold);
            day->setExpanded(true);
        }
        // The tree draws plain text; a tool tip would read markup, so the
        // description is escaped there.
        auto* item = new QTreeWidgetItem(
            day, {GuideSpan(programme), programme.title, programme.description.simplified()});
        item->setToolTip(DescriptionColumn,
                         programme.description.isEmpty() ? QString() : GuideToolTip(programme));
        item->setToolTip(TitleColumn, GuideToolTip(programme));
        if (GuideRunsAt(programme, now))
            running = item; // the latest to start, where they overlap
    }
    // Marked after the loop, when the last match is known, so that just one row is bold even where
    // programmes overlap.
    if (running) {
        for (int column = 0; column < m_days->columnCount(); ++column) {
            QFont bold = running->font(column);
            bold.setBold(true);
            running->setFont(column, bold);
        }
        m_days->setCurrentItem(running);
        m_days->scrollToItem(running, QAbstractItemView::PositionAtTop);
    }
}
