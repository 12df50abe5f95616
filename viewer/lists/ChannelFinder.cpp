/*
 * Keeps a flat overlay list of matches in step with two trees and a favourites list. A text change
 * goes through a zero-length timer to apply, which refreshes stale name indexes, marks entries as
 * left out, builds one row list per page and lets showPage put the current page's rows in the
 * overlay. Selection runs both ways between overlay and page, and the shared flag m_following
 * stops one direction from setting off the other. The row lists hold bare pointers to entries, so
 * a list that is about to lose entries has its rows dropped first.
 */
#include "ChannelFinder.h"

#include "ListPage.h"

#include "ChannelFilter.h"
#include "StationEntries.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <span>

namespace {

// This number serves both as the page's index in the stack and as its slot in m_rows, whose three
// slots allow 0 to 2.
constexpr int kFavouritesPage = int(ListPage::Favourites);

} // namespace

// The finder belongs to the window, while the overlay it builds is a child of the page stack.
// Signals are connected last, once the widgets and their models are in place.
ChannelFinder::ChannelFinder(QLineEdit* field, QStackedWidget* pages, QTreeWidget* categories,
                             QTreeWidget* countries, QListWidget* favourites, QWidget* window)
    : QObject(window), m_field(field), m_pages(pages), m_favourites(favourites), m_model() {
    // The position in m_trees is also the page number in the stack and in m_rows, so the two trees
    // can't be swapped here alone.
    m_trees[0].tree = categories;
    m_trees[1].tree = countries;

    // The found list lies over the pages, outside their stack.
    m_found = new QListView(pages);
    m_found->setObjectName(QStringLiteral("lsvFound"));
    m_found->setAccessibleName(tr("Channels found"));
    m_found->setModel(&m_model);
    new FoundChannelsDelegate(m_model, m_found);
    // The view may take one row's size for all of them, which keeps long lists quick to lay out
    // but requires rows of equal height.
    m_found->setUniformItemSizes(true);
    const int iconSize = categories->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr,
                                                          categories); // as the trees show them
    m_found->setIconSize({iconSize, iconSize});
    m_found->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_found->setContextMenuPolicy(Qt::CustomContextMenu);
    m_found->installEventFilter(this);
    m_found->hide();
    m_noMatch = new QLabel(tr("No channel matches"), m_found->viewport());
    m_noMatch->setObjectName(QStringLiteral("lblNoMatch"));
    m_noMatch->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The label and the button sit in a layout on the viewport, so they keep their place over the
    // empty list when it is resized.
    auto* placement = new QVBoxLayout(m_found->viewport());
    placement->setContentsMargins(8, 12, 8, 8);
    placement->addWidget(m_noMatch, 0, Qt::AlignTop);
    m_noMatch->hide();
    m_offer = new QPushButton(m_found->viewport());
    m_offer->setObjectName(QStringLiteral("btnSearchDirectory"));
    m_offer->setFlat(true);
    m_offer->setCursor(Qt::PointingHandCursor);
    placement->addWidget(m_offer, 0, Qt::AlignTop | Qt::AlignHCenter);
    placement->addStretch(1);
    m_offer->hide();
    connect(m_offer, &QPushButton::clicked, this, &ChannelFinder::offerDirectory);
    pages->installEventFilter(this);

    m_field->setPlaceholderText(tr("Find a channel"));
    // The clear button exists only once this is enabled, so it has to come before the loop that
    // names it.
    m_field->setClearButtonEnabled(true);
    // Qt's clear button has a picture and no name.
    for (QToolButton* clear : m_field->findChildren<QToolButton*>()) {
        clear->setAccessibleName(tr("Clear the search"));
        clear->setToolTip(clear->accessibleName());
    }
    m_field->installEventFilter(this);

    // Keys typed in one go are filtered once; the delay is the event loop's
    // own, so a single key is filtered at once.
    m_pending.setSingleShot(true);
    m_pending.setInterval(0);
    connect(&m_pending, &QTimer::timeout, this, &ChannelFinder::apply);
    connect(m_field, &QLineEdit::textChanged, &m_pending, qOverload<>(&QTimer::start));
    connect(m_field, &QLineEdit::returnPressed, this, &ChannelFinder::playFirstFound);

    connect(pages, &QStackedWidget::currentChanged, this, &ChannelFinder::showPage);
    // setModel gives the view a new selection model, so this connection must be made after it.
    connect(m_found->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { selectEntryOf(current); });
    connect(m_found, &QListView::clicked, this, [this] { emit stationClicked(); });
    connect(m_found, &QListView::activated, this, [this] { emit stationActivated(); });
    connect(m_found, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { emit contextMenuRequested(m_found->viewport()->mapToGlobal(at)); });
    for (int page = 0; page < 2; ++page) {
        watch(m_trees[size_t(page)].tree->model(), page);
        connect(m_trees[size_t(page)].tree, &QTreeWidget::currentItemChanged, this,
                &ChannelFinder::followSelection);
    }
    watch(favourites->model(), kFavouritesPage);
    connect(favourites, &QListWidget::currentItemChanged, this, &ChannelFinder::followSelection);
}

// The first three signals come while the old entries still exist, the others once the change is
// done. Insertion needs no early signal, since it leaves existing entry pointers valid.
void ChannelFinder::watch(QAbstractItemModel* model, int page) {
    const auto changing = [this, page] { listChanging(page); };
    const auto changed = [this, page] { listChanged(page); };
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, changing);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, changing);
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, changing);
    connect(model, &QAbstractItemModel::rowsInserted, this, changed);
    connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(model, &QAbstractItemModel::modelReset, this, changed);
    connect(model, &QAbstractItemModel::layoutChanged, this, changed);
    connect(model, &QAbstractItemModel::dataChanged, this, changed);
}

void ChannelFinder::listChanging(int page) {
    // The rows of a page in the background are dropped too, as a later page switch would show
    // them.
    m_rows[size_t(page)].clear();
    if (m_pages->currentIndex() == page)
        m_model.show({});
}

void ChannelFinder::listChanged(int page) {
    if (page == kFavouritesPage)
        m_favouritesStale = true;
    else
        m_trees[size_t(page)].stale = true;
    // With no filter set, the stale mark is enough: the list is read again at the next focus or
    // filtering. Otherwise each change restarts the single-shot timer, so a refill of many
    // insertions is filtered once, after control returns to the event loop.
    if (!m_filter.isEmpty())
        m_pending.start();
}

void ChannelFinder::focusField() {
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
}

// Runs from the timer, or directly for Enter and Escape, which can't wait for it. All three pages
// are filtered, so switching pages later only has to show rows that are ready.
void ChannelFinder::apply() {
    // On a direct call the timer may still be running and would do the same work a second time.
    m_pending.stop();
    m_filter = FoldForMatching(m_field->text());
    m_following = true; // the found rows are about to change
    for (size_t page = 0; page < m_trees.size(); ++page)
        filterTree(m_trees[page], m_rows[page]);
    filterFavourites(m_rows[kFavouritesPage]);
    // Must be reset before showPage, whose call to followSelection returns at once while the flag
    // is set.
    m_following = false;
    showPage();
    emit filterApplied();
}

namespace {

// Appends the folded `text` to `texts` and notes where it lies.
void addText(QString& texts, std::vector<std::pair<qsizetype, qsizetype>>& spans,
             const QString& text) {
    const qsizetype start = texts.size();
    // Folding can change the length ("ß" becomes "ss"), so the span is measured from the text's
    // growth and not from the size of the input.
    AppendFolded(texts, text);
    spans.emplace_back(start, texts.size() - start);
}

// Views of the texts at `spans` of `texts`, which is complete: appending
// again would move it.
std::vector<QStringView> viewsOf(const QString& texts,
                                 const std::vector<std::pair<qsizetype, qsizetype>>& spans) {
    std::vector<QStringView> views;
    views.reserve(spans.size());
    for (const auto& [start, size] : spans)
        views.push_back(QStringView(texts).mid(start, size));
    return views;
}

} // namespace

// Rebuilds the flat copy of a tree that the filter searches. The node pointers in it hold only
// until the tree changes, which is why filterTree checks the stale mark before using them.
void ChannelFinder::index(TreePage& page) {
    QTreeWidget* tree = page.tree;
    page.groups.clear();
    page.stations.clear();
    page.texts.clear();
    qsizetype length = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* node = tree->topLevelItem(i);
        for (int j = 0; j < node->childCount(); ++j)
            length += static_cast<const StationNode*>(node->child(j))->record->Name.size();
    }
    // For 800 characters of names this reserves 900. It is only an estimate: a longer result still
    // works, because the views are taken after the last append.
    page.texts.reserve(length + length / 8); // room for what folding adds
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        // A group records the number of stations stored so far as its start. Groups of 3 and 2
        // stations get first 0, count 3 and first 3, count 2.
        auto* node = static_cast<StationNode*>(tree->topLevelItem(i));
        // A group's name is read from the row: a rename changes it in place.
        page.groups.push_back({node, FoldForMatching(node->text(0)), page.stations.size(),
                               size_t(node->childCount())});
        for (int j = 0; j < node->childCount(); ++j) {
            auto* station = static_cast<StationNode*>(node->child(j));
            page.stations.push_back(station);
            addText(page.texts, spans, station->text(0));
        }
    }
    page.stationTexts = viewsOf(page.texts, spans);
    page.stale = false;
}

// Marks each entry of the tree and collects the overlay's rows. With the filter "berl", a group
// "Germany" holding "Berlin Jazz" and "Kiel" gives two rows, the group and "Berlin Jazz"; with
// "germ" it gives three, as the group's own name brings in both stations.
void ChannelFinder::filterTree(TreePage& page, std::vector<FoundChannels::Row>& rows) {
    QTreeWidget* tree = page.tree;
    if (page.stale)
        index(page);
    rows.clear();
    for (const Group& group : page.groups) {
        const std::span<StationNode* const> stations(page.stations.data() + group.first,
                                                     group.count);
        // An empty filter unmarks everything and leaves the rows empty, because the tree itself is
        // then visible.
        if (m_filter.isEmpty()) {
            group.node->filteredOut = false;
            for (StationNode* station : stations)
                station->filteredOut = false;
            continue;
        }
        const std::vector<int> shown =
            ShownStations(group.matchText,
                          std::span(page.stationTexts).subspan(group.first, group.count), m_filter);
        // The second test keeps a group without stations whose own name matches; ShownStations
        // returns nothing for it.
        const bool groupShown = !shown.empty() || MatchesFilter(group.matchText, m_filter);
        group.node->filteredOut = !groupShown;
        for (StationNode* station : stations)
            station->filteredOut = true;
        if (!groupShown)
            continue;
        rows.push_back({group.node, nullptr, true});
        // These positions count from the group's start, which fits the span cut above with the
        // same first and count.
        for (const int i : shown) {
            StationNode* station = stations[size_t(i)];
            station->filteredOut = false;
            rows.push_back({station, nullptr, false});
        }
    }
    // What is selected is what is shown: a selection the filter leaves out
    // would play a channel nobody sees.
    if (!IsShown(tree->currentItem()))
        tree->selectionModel()->clear();
    else if (m_filter.isEmpty() && tree->currentItem())
        tree->scrollToItem(tree->currentItem()); // back in the whole list: where it is
}

void ChannelFinder::indexFavourites() {
    m_favouriteEntries.clear();
    m_favouriteTexts.clear();
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    for (int i = 0; i < m_favourites->count(); ++i) {
        auto* entry = static_cast<FavouriteEntry*>(m_favourites->item(i));
        m_favouriteEntries.push_back(entry);
        addText(m_favouriteTexts, spans, entry->text());
    }
    m_favouriteViews = viewsOf(m_favouriteTexts, spans);
    m_favouritesStale = false;
}

// The favourites have no groups, so a row here carries an entry and no node. An empty filter
// matches each name, which clears the marks while adding no rows.
void ChannelFinder::filterFavourites(std::vector<FoundChannels::Row>& rows) {
    if (m_favouritesStale)
        indexFavourites();
    rows.clear();
    for (size_t i = 0; i < m_favouriteEntries.size(); ++i) {
        FavouriteEntry* entry = m_favouriteEntries[i];
        entry->filteredOut = !MatchesFilter(m_favouriteViews[i], m_filter);
        if (!m_filter.isEmpty() && !entry->filteredOut)
            rows.push_back({nullptr, entry, false});
    }
    if (!IsShown(m_favourites->currentItem()))
        m_favourites->selectionModel()->clear();
    else if (m_filter.isEmpty() && m_favourites->currentItem())
        m_favourites->scrollToItem(m_favourites->currentItem());
}

// Brings the overlay in line with the current page and the applied filter, without filtering
// again. It runs after each apply and at each page switch.
void ChannelFinder::showPage() {
    const int page = m_pages->currentIndex();
    // The stack's index is -1 when it has no page, hence the lower bound.
    const bool filtering = !m_filter.isEmpty() && page >= 0 && page < int(m_rows.size());
    // Replacing the rows can move the overlay's current row, which must not be taken for a choice
    // by the user.
    m_following = true;
    m_model.show(filtering ? m_rows[size_t(page)] : std::vector<FoundChannels::Row>{});
    m_following = false;
    const bool none = filtering && m_model.rows().empty();
    m_noMatch->setVisible(none);
    // A button reads a single & as the mark of a shortcut key, so "R&B" is passed as "R&&B" to
    // appear as typed.
    m_offer->setText(
        tr("Search the station directory for \"%1\"")
            .arg(QString(m_field->text().trimmed()).replace(u'&', QLatin1String("&&"))));
    // A field of spaces alone is still a filter and may match nothing, but it leaves no text to
    // search the directory for.
    m_offer->setVisible(none && !m_field->text().trimmed().isEmpty());
    if (filtering) {
        m_found->scrollToTop();
        m_found->setGeometry(m_pages->rect());
        m_found->show();
        m_found->raise();
        followSelection();
    } else {
        m_found->hide();
    }
}

// Carries a selection made in the page, by Next for instance, over to the overlay. If the selected
// entry has no row there, the overlay's selection is cleared.
void ChannelFinder::followSelection() {
    if (m_filter.isEmpty() || m_following)
        return;
    const int page = m_pages->currentIndex();
    const QTreeWidgetItem* node = page < 2 ? m_trees[size_t(page)].tree->currentItem() : nullptr;
    const QListWidgetItem* entry = page == kFavouritesPage ? m_favourites->currentItem() : nullptr;
    const std::vector<FoundChannels::Row>& rows = m_model.rows();
    QModelIndex found;
    if (node || entry) {
        for (size_t i = 0; i < rows.size(); ++i) {
            if ((node && rows[i].node == node) || (entry && rows[i].entry == entry)) {
                found = m_model.index(int(i));
                break;
            }
        }
    }
    // Setting the current row signals selectEntryOf, which would select the same entry in the page
    // again.
    m_following = true;
    if (found.isValid()) {
        m_found->selectionModel()->setCurrentIndex(found, QItemSelectionModel::ClearAndSelect);
        reveal(found);
    } else {
        m_found->selectionModel()->clear();
    }
    m_following = false;
}

void ChannelFinder::reveal(const QModelIndex& found) {
    // The station's group row first, where it fits, so one sees where it is.
    const std::vector<FoundChannels::Row>& rows = m_model.rows();
    // Walks back to the nearest group row: in the rows group, station, station, it goes from 2 to
    // 0. Among favourites it stops at row 0, which is no group, and only the last scroll is made.
    int group = found.row();
    while (group > 0 && !rows[size_t(group)].group)
        --group;
    if (rows[size_t(group)].group)
        m_found->scrollTo(m_model.index(group));
    // Scrolling to the found row comes last, so that it wins when both rows don't fit.
    m_found->scrollTo(found);
}

// The opposite of followSelection: a row chosen in the overlay selects its entry in the page, with
// the flag set so that the page's signal doesn't come back here.
void ChannelFinder::selectEntryOf(const QModelIndex& found) {
    if (m_following || !found.isValid() || found.row() >= int(m_model.rows().size()))
        return;
    const FoundChannels::Row& row = m_model.rows()[size_t(found.row())];
    m_following = true;
    if (row.node)
        row.node->treeWidget()->setCurrentItem(row.node);
    else if (row.entry)
        m_favourites->setCurrentItem(row.entry);
    m_following = false;
}

void ChannelFinder::playFirstFound() {
    // Enter can arrive before the timer has fired, and the rows would then still belong to the
    // previous text.
    if (m_pending.isActive())
        apply();
    // isHidden tells whether the button itself was hidden, whatever the state of its parents, so
    // it reflects what showPage decided.
    if (!m_offer->isHidden()) {
        offerDirectory();
        return;
    }
    const std::vector<FoundChannels::Row>& rows = m_model.rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Group rows are passed over, so Enter picks a station. Making its row current selects the
        // entry through selectEntryOf before the signal goes out.
        if (!rows[i].group) {
            m_found->selectionModel()->setCurrentIndex(m_model.index(int(i)),
                                                       QItemSelectionModel::ClearAndSelect);
            reveal(m_model.index(int(i)));
            emit stationActivated();
            return;
        }
    }
}

void ChannelFinder::offerDirectory() {
    const QString text = m_field->text().trimmed();
    if (!text.isEmpty())
        emit directorySearchRequested(text);
}

void ChannelFinder::clearAndReturn() {
    m_field->clear();
    // Applied at once, so the overlay is gone before the page's list takes the focus.
    apply();
    if (QWidget* list = m_pages->currentWidget())
        list->setFocus(Qt::OtherFocusReason);
}

bool ChannelFinder::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pages && event->type() == QEvent::Resize) {
        // The overlay is not in the stack's layout, so its size has to be kept equal by hand.
        m_found->setGeometry(m_pages->rect());
    } else if (watched == m_field && event->type() == QEvent::FocusIn) {
        // Read the lists while the user is about to type, not at the first key.
        for (TreePage& page : m_trees) {
            if (page.stale)
                index(page);
        }
        if (m_favouritesStale)
            indexFavourites();
    } else if ((watched == m_field || watched == m_found) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            clearAndReturn();
            return true;
        }
        // Without rows to enter, the key is left to the field.
        if (watched == m_field && key == Qt::Key_Down && m_found->isVisible() &&
            m_model.rowCount() > 0) {
            // A row matching the page's selection is kept as the starting point; otherwise it is
            // the first row, which in a tree page is a group.
            if (!m_found->currentIndex().isValid())
                m_found->setCurrentIndex(m_model.index(0));
            m_found->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
