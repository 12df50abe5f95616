/*
 * Lays out search fields over a table of stations and turns what the user does there into signals;
 * the answers come back through the public methods. A search request carries no data: search()
 * gives the fields as they stand when it is called. showSearching() is followed by showPage() or
 * showUnreachable(), which decide anew whether more can be asked for. Commands on a station name
 * it by its row in the results model, so a row number holds only until the results are replaced.
 */
#include "StationDirectoryWindow.h"

#include "DirectoryResults.h"
#include "LogoRules.h"
#include "PlainToolTip.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

namespace {

// Counted from the last edit: with keys at 0, 300 and 600 ms the search goes out at 1000 ms.
constexpr int kTypingPauseMs = 400;
// The longest word a status line shows whole.
constexpr int kLongestShownWord = 60;

// A drop-down list of one filter: read as `caption`, "any" its first choice.
QComboBox* FilterBox(const QString& name, const QString& caption, const QString& any,
                     QWidget* owner) {
    auto* box = new QComboBox(owner);
    box->setObjectName(name);
    box->setAccessibleName(caption);
    // The first entry carries an empty string as its data, which search() passes on as the
    // filter's value; setList() leaves this entry in place and falls back to it.
    box->addItem(any, QString());
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(14);
    return box;
}

} // namespace

StationDirectoryWindow::StationDirectoryWindow(QWidget* owner)
    : QWidget(owner, Qt::Window), m_results(new DirectoryResults(this)) {
    setObjectName(QStringLiteral("frmStationDirectory"));
    setWindowTitle(tr("Station Directory"));
    // Closing only hides the window, so its fields, results and connections are still there when
    // it is shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(820, 560);

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("editDirectoryName"));
    m_name->setPlaceholderText(tr("Station name"));
    m_name->setAccessibleName(tr("Station name"));
    m_name->setClearButtonEnabled(true);
    m_country =
        FilterBox(QStringLiteral("cbDirectoryCountry"), tr("Country"), tr("Any country"), this);
    m_language = FilterBox(QStringLiteral("cbDirectoryLanguage"), tr("Language"),
                           tr("Any language"), this);
    m_tag = FilterBox(QStringLiteral("cbDirectoryTag"), tr("Tag"), tr("Any tag"), this);
    m_order = new QComboBox(this);
    m_order->setObjectName(QStringLiteral("cbDirectoryOrder"));
    // search() casts the chosen index straight to DirectorySearch::Order, so the captions must
    // stand in the order of that enum's values.
    m_order->addItems(DirectoryOrderCaptions());
    m_order->setAccessibleName(tr("Order"));

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tblDirectoryResults"));
    m_table->setAccessibleName(tr("Stations found"));
    // Must come before the header and selection code below: the model gives the header its
    // sections, and setModel() creates the selection model connected to further down.
    m_table->setModel(m_results);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    // One Tab stop: the arrow keys move among the results.
    m_table->setTabKeyNavigation(false);
    m_table->setTextElideMode(Qt::ElideRight);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(28);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The rows are as high as a line of text and its logo.
    m_table->setIconSize({kLogoRowSide, kLogoRowSide});
    QHeaderView* columns = m_table->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->resizeSection(DirectoryResults::Logo, 40);
    columns->resizeSection(DirectoryResults::Name, 240);
    columns->resizeSection(DirectoryResults::Country, 120);
    columns->resizeSection(DirectoryResults::Tags, 200);
    columns->resizeSection(DirectoryResults::Sound, 110);
    // The name takes what room there is; a vote count is never cut.
    columns->setSectionResizeMode(DirectoryResults::Name, QHeaderView::Stretch);
    columns->setStretchLastSection(false);
    columns->resizeSection(
        DirectoryResults::Votes,
        std::max(columns->sectionSizeHint(DirectoryResults::Votes),
                 fontMetrics().horizontalAdvance(QLocale().toString(999999999)) + 24));

    // Made in the order they are read, which is the order of the Tab key.
    m_more = new QPushButton(tr("More results"), this);
    m_more->setObjectName(QStringLiteral("btnDirectoryMore"));
    m_more->setEnabled(false);
    m_add = new QPushButton(tr("Add to My Channels"), this);
    m_add->setObjectName(QStringLiteral("btnDirectoryAdd"));
    m_favourite = new QPushButton(tr("Add to Favourites"), this);
    m_favourite->setObjectName(QStringLiteral("btnDirectoryFavourite"));
    m_vote = new QPushButton(tr("Vote"), this);
    m_vote->setObjectName(QStringLiteral("btnDirectoryVote"));
    m_play = new QPushButton(tr("Play"), this);
    m_play->setObjectName(QStringLiteral("btnDirectoryPlay"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblDirectoryStatus"));
    m_status->setTextFormat(Qt::PlainText);
    // However long a station's name, the status never widens the window.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_status->setMinimumWidth(0);
    m_status->setWordWrap(true);

    auto* filters = new QHBoxLayout;
    filters->addWidget(m_country);
    filters->addWidget(m_language);
    filters->addWidget(m_tag);
    filters->addWidget(new QLabel(tr("Order:"), this));
    filters->addWidget(m_order);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_status, 1);
    buttons->addWidget(m_more);
    buttons->addWidget(m_add);
    buttons->addWidget(m_favourite);
    buttons->addWidget(m_vote);
    buttons->addWidget(m_play);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_name);
    layout->addLayout(filters);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    // The fields, the results, then the buttons, as they are read.
    QWidget* previous = m_name;
    for (QWidget* next :
         std::initializer_list<QWidget*>{m_country, m_language, m_tag, m_order, m_table, m_more,
                                         m_add, m_favourite, m_vote, m_play}) {
        setTabOrder(previous, next);
        previous = next;
    }
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    m_typing.setSingleShot(true);
    m_typing.setInterval(kTypingPauseMs);
    connect(&m_typing, &QTimer::timeout, this, &StationDirectoryWindow::searchRequested);
    // textEdited comes from the user's typing, not from setText(), so searchName() does not start
    // the timer. Starting a running timer begins the pause anew.
    connect(m_name, &QLineEdit::textEdited, &m_typing, qOverload<>(&QTimer::start));
    connect(m_name, &QLineEdit::returnPressed, this, [this] {
        // Otherwise the pause still running from the last key would send the same search a second
        // time.
        m_typing.stop();
        emit searchRequested();
    });
    // activated is sent for a user's choice, not for changes made in code, so setList() can refill
    // a box without starting a search.
    for (QComboBox* box : {m_country, m_language, m_tag, m_order}) {
        connect(box, &QComboBox::activated, this, [this] {
            m_typing.stop();
            emit searchRequested();
        });
    }
    connect(m_more, &QPushButton::clicked, this, &StationDirectoryWindow::moreRequested);
    connect(m_play, &QPushButton::clicked, this, &StationDirectoryWindow::playCurrent);
    connect(m_vote, &QPushButton::clicked, this, [this] {
        if (const QModelIndex current = m_table->currentIndex(); current.isValid())
            emit voteRequested(current.row());
    });
    for (const auto& [button, favourite] : {std::pair{m_add, false}, std::pair{m_favourite, true}})
        connect(button, &QPushButton::clicked, this, [this, favourite = favourite] {
            if (const QModelIndex current = m_table->currentIndex(); current.isValid())
                emit keepRequested(current.row(), favourite);
        });
    // A double click or Enter on a result.
    connect(m_table, &QTableView::activated, this,
            [this](const QModelIndex& index) { emit playRequested(index.row()); });
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { enableRowCommands(current.isValid()); });
    // A model reset clears the current index without currentRowChanged being sent, so the buttons
    // would stay enabled with no row to act on.
    connect(m_results, &QAbstractItemModel::modelReset, this, [this] { enableRowCommands(false); });
    enableRowCommands(false);
    connect(m_table->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &StationDirectoryWindow::sayRowsShown);
}

void StationDirectoryWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    sayRowsShown();
}

// The rows are worked out when the event loop runs the lambda, not at the call, so they fit the
// scroll position and size of that later moment.
void StationDirectoryWindow::sayRowsShown() {
    // Queued: a page just put in is laid out by then.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_results->rowCount() == 0 || !m_table->isVisible())
                return;
            const int first = std::max(m_table->rowAt(0), 0);
            // rowAt() gives -1 where there is no row. Five rows of 28 pixels fill 140, so in a
            // viewport 400 high the bottom pixel has none and the last row, 4, is reported.
            const int bottom = m_table->rowAt(m_table->viewport()->height() - 1);
            emit rowsShown(first, bottom < 0 ? m_results->rowCount() - 1 : bottom);
        },
        Qt::QueuedConnection);
}

void StationDirectoryWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit hidden();
}

DirectorySearch StationDirectoryWindow::search() const {
    DirectorySearch search;
    search.name = m_name->text().trimmed();
    // The data, not the text: an entry shows ListEntryText() but carries the plain name that the
    // search needs.
    search.country = m_country->currentData().toString();
    search.language = m_language->currentData().toString();
    search.tag = m_tag->currentData().toString();
    search.order = DirectorySearch::Order(std::max(0, m_order->currentIndex()));
    return search;
}

// setText() sends no textEdited, so the search is requested here; stopping the timer drops a
// request still pending from earlier typing.
void StationDirectoryWindow::searchName(const QString& name) {
    m_name->setText(name);
    m_typing.stop();
    emit searchRequested();
}

void StationDirectoryWindow::setList(List list, const std::vector<DirectoryListEntry>& entries) {
    QComboBox* box = list == List::Countries   ? m_country
                     : list == List::Languages ? m_language
                                               : m_tag;
    // The choice is remembered by value, since its index may differ in the new list. If the new
    // list lacks it, findData() gives -1 and the box returns to "any".
    const QString chosen = box->currentData().toString();
    while (box->count() > 1)
        box->removeItem(1);
    for (const DirectoryListEntry& entry : entries)
        box->addItem(ListEntryText(entry), entry.name);
    box->setCurrentIndex(std::max(0, box->findData(chosen)));
}

void StationDirectoryWindow::showSearching() {
    // Stays off until showPage() or showUnreachable() sets it again, so a next page cannot be
    // asked for during a search.
    m_more->setEnabled(false);
    m_status->setText(tr("Searching..."));
}

void StationDirectoryWindow::showPage(std::vector<DirectoryStation> stations, bool next) {
    // Read before the vector is moved from. A full page means more may follow; if the last page
    // happens to be exactly full, the next comes empty, adds nothing and turns the button off.
    const bool full = stations.size() >= size_t(kDirectoryPageSize);
    if (next) {
        m_results->append(std::move(stations));
    } else {
        m_results->replace(std::move(stations));
        m_table->scrollToTop();
    }
    const int count = m_results->rowCount();
    // A search that finds more than anyone reads is to be narrowed, not
    // kept in memory page after page.
    const bool bounded = count >= kMostDirectoryResults;
    m_more->setEnabled(full && !bounded);
    if (count == 0)
        m_status->setText(tr("No station in the directory matches the search."));
    else if (full && bounded)
        m_status->setText(tr("%1 stations shown, the most a search shows: narrow the "
                             "search to find others.")
                              .arg(QLocale().toString(count)));
    else
        m_status->setText(count == 1 ? tr("1 station")
                                     : tr("%1 stations").arg(QLocale().toString(count)) +
                                           (full ? tr(", more to come") : QString()));
    // New rows can come into sight without the scroll bar moving, so its signal alone would miss
    // them.
    sayRowsShown();
}

void StationDirectoryWindow::showUnreachable(const QString& reason) {
    // Undoes the disabling by showSearching(), so a failed next page can be asked for again. If
    // pages held 50, 100 rows would allow it, while 130 would show that the last page was short.
    m_more->setEnabled(m_results->rowCount() > 0 &&
                       m_results->rowCount() % kDirectoryPageSize == 0 &&
                       m_results->rowCount() < kMostDirectoryResults);
    m_status->setText(tr("The station directory cannot be reached.") +
                      (reason.isEmpty() ? QString() : tr("\nReason: ") + reason));
}

void StationDirectoryWindow::showStatus(const QString& text) {
    // A word too long for a line cannot wrap: it is cut, and the tool tip has
    // the whole text.
    static const QRegularExpression longWord(QStringLiteral("\\S{%1,}").arg(kLongestShownWord + 1));
    QString shown = text;
    for (auto words = longWord.globalMatch(text); words.hasNext();) {
        const QRegularExpressionMatch word = words.next();
        // A word of 61 characters or more becomes its first 59 and an ellipsis, 60 in all.
        // Matching runs on the unchanged `text`, so cutting `shown` does not disturb it.
        shown.replace(word.captured(), word.captured().left(kLongestShownWord - 1) + u'…');
    }
    m_status->setText(shown);
    // Clears the tool tip when nothing was cut, so that of an earlier message does not linger.
    m_status->setToolTip(shown == text ? QString() : PlainToolTip(text));
}

void StationDirectoryWindow::playCurrent() {
    const QModelIndex current = m_table->currentIndex();
    if (current.isValid())
        emit playRequested(current.row());
}

// The button for more results is left out: it depends on the pages shown, not on the current row.
void StationDirectoryWindow::enableRowCommands(bool enabled) {
    for (QPushButton* button : {m_play, m_add, m_favourite, m_vote})
        button->setEnabled(enabled);
}
