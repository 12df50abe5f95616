// Filling the three channel lists, switching between their pages and what
// is selected on them.
#include "StationLists.h"

#include "ChannelDatabase.h"
#include "ChannelLists.h"
#include "FramePacer.h"
#include "FullNameTips.h"
#include "MessageBoxes.h"
#include "StationEntries.h"
#include "TCIPYButton.h"
#include "uLoadStations.h"

#include <QLabel>
#include <QListWidget>
#include <QSet>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

namespace {

// Returns an empty icon for a number below 0 or past the end; with 5 pictures, 4 is the last that
// yields one.
QIcon pictureOf(const QList<QIcon>& pictures, int index) {
    return index >= 0 && index < pictures.size() ? pictures[index] : QIcon();
}

// The nodes are put together outside the widget and added in one go. They keep bare pointers to
// the records, so the records must stay in place for as long as the nodes are in the tree.
void showTree(QTreeWidget* tree, const std::vector<ChannelLists::Node>& nodes,
              const QList<QIcon>& pictures) {
    QList<QTreeWidgetItem*> topLevel;
    topLevel.reserve(qsizetype(nodes.size()));
    for (const ChannelLists::Node& node : nodes) {
        auto* item = new StationNode(node.entry.text, pictureOf(pictures, node.entry.picture),
                                     node.entry.record);
        QList<QTreeWidgetItem*> children;
        children.reserve(qsizetype(node.children.size()));
        for (const ChannelLists::Entry& child : node.children)
            children << new StationNode(child.text, pictureOf(pictures, child.picture),
                                        child.record);
        item->addChildren(children);
        topLevel << item;
    }
    tree->addTopLevelItems(topLevel);
}

// Each entry carries the same record pointer as the station's tree row; removeEntry relies on this
// to find the favourites of a removed row.
void showFavourites(QListWidget* list, const std::vector<ChannelLists::Entry>& entries,
                    const QList<QIcon>& pictures) {
    for (const ChannelLists::Entry& entry : entries)
        list->addItem(
            new FavouriteEntry(entry.text, pictureOf(pictures, entry.picture), entry.record));
}

// The first top-level node, in display order, whose record has `id`.
QTreeWidgetItem* firstRootWith(const QTreeWidget* tree, qint32 TItem::*field, int id) {
    // Children are not searched, so a station that carries the same genre or country id cannot be
    // taken for the group.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* node = tree->topLevelItem(i);
        if (const TItem* record = RecordOf(node); record && record->*field == id)
            return node;
    }
    return nullptr;
}

} // namespace

// A fill under way: what it has read so far and its progress window.
struct StationLists::Fill {
    // Declared before the reader, which refers to it: members are destroyed in reverse order, so
    // the reader goes first.
    ChannelLists lists;
    std::unique_ptr<ChannelListsReader> reader; // none once read or failed
    std::unique_ptr<TfrmLoadStations> progress;
    FramePacer frames;
    // Empty as long as nothing has failed; finishFill shows it last.
    QString failure;
};

StationLists::StationLists(const Widgets& widgets, ChannelDatabase& database, Dialogs& dialogs,
                           QObject* parent)
    : QObject(parent), m_widgets(widgets), m_database(database), m_dialogs(dialogs) {
    // An interval of 0 fires whenever the event loop has dealt with its waiting events, so
    // painting and input get their turn between two pieces.
    m_fillSteps.setInterval(0);
    connect(&m_fillSteps, &QTimer::timeout, this, &StationLists::fillStep);
}

// Defined here because destroying the Fill needs its full type, which only this source has.
StationLists::~StationLists() = default;

// Starts a fill and, without a progress window, also completes it before returning. With the
// window it returns after the first piece unless that was all; the lists are then empty until
// finishFill, and callers learn of the end through filled().
void StationLists::LoadStations(bool ShowProgress) {
    stopFill(); // a fill under way gives way: this one reads what is there now
    m_widgets.tvStations->clear();
    m_widgets.lsvFavorites->clear();
    m_widgets.channelsCountry->clear();
    // Logos that come while the fill runs must not reach the entries just
    // cleared.
    m_logoIndexed = false;

    m_fill = std::make_unique<Fill>();
    if (ShowProgress) {
        m_fill->progress = std::make_unique<TfrmLoadStations>(m_widgets.window);
        m_fill->progress->show();
    }
    try {
        m_fill->reader = std::make_unique<ChannelListsReader>(m_database.sql(), m_fill->lists);
    } catch (const std::exception& error) {
        // The reader stays null, so readStations reports the end at once and finishFill shows the
        // roots read so far along with the error.
        m_fill->failure = QString::fromUtf8(error.what());
    }
    if (!ShowProgress) {
        // Nothing to show meanwhile: read at once.
        readStations([](int) { return true; });
        finishFill();
        return;
    }
    // With the progress window, the stations are read a frame at a time
    // from the event loop, which paints the count and handles the window
    // between pieces; the first piece is read now.
    fillStep();
}

// Needs a fill under way and its progress window. The timer can call this only while m_fill is
// set, because stopFill and finishFill stop it before they let go of the fill.
void StationLists::fillStep() {
    Fill& fill = *m_fill;
    const bool done = readStations([&fill](int count) {
        // Stations pass without a pause until a frame is due. If that happens at station 41, the
        // window gets the count 41, station 41 is still added, and the next piece begins with 42.
        if (!fill.frames.due())
            return true;
        fill.progress->ShowCount(count);
        return false; // the event loop shows it before the next piece
    });
    if (!done) {
        // Starts the timer after the first piece; after later ones it merely begins its interval
        // of 0 anew.
        m_fillSteps.start();
        return;
    }
    finishFill();
}

// True means there is nothing more to read, whether the stations ran out, an error ended the
// reading or the reader could not be made. False means a pause, with the reader kept for the next
// call.
bool StationLists::readStations(const std::function<bool(int)>& onStation) {
    Fill& fill = *m_fill;
    if (!fill.reader)
        return true;
    try {
        if (!fill.reader->readStations(onStation))
            return false;
        // Done only once all stations are placed: the reader finds its roots by position, and
        // removing one earlier would shift the rest. After an error the empty rows stay.
        RemoveEmptyRoots(fill.lists.categoryTree);
        RemoveEmptyRoots(fill.lists.countryTree);
    } catch (const std::exception& error) {
        fill.failure = QString::fromUtf8(error.what());
    }
    // Closes the station query along with the reader, before the widgets are filled.
    fill.reader.reset();
    return true;
}

// Drops a fill without showing any of it. The timer stops first, since a step without a fill would
// have nothing to work on. Harmless when no fill is running.
void StationLists::stopFill() {
    m_fillSteps.stop();
    m_fill.reset();
}

void StationLists::finishFill() {
    m_fillSteps.stop();
    // Taken out of the member first, so a slot that answers one of the signals below by calling
    // LoadStations starts a fill of its own and leaves this one intact.
    const std::unique_ptr<Fill> fill = std::move(m_fill);
    ChannelLists& lists = fill->lists;
    const QString failure = fill->failure;
    if (fill->progress)
        fill->progress->hide();
    fill->progress.reset();

    // What was read before an error stays shown. An entry a command added
    // while the fill ran points at the old records: it goes before them.
    m_widgets.tvStations->clear();
    m_widgets.lsvFavorites->clear();
    m_widgets.channelsCountry->clear();
    showTree(m_widgets.tvStations, lists.categoryTree, m_widgets.pictures);
    showTree(m_widgets.channelsCountry, lists.countryTree, m_widgets.pictures);
    showFavourites(m_widgets.lsvFavorites, lists.favourites, m_widgets.pictures);
    // The old records go all together, once no entry points at them.
    m_listRecords = std::move(lists.records);
    // The index holds pointers to the entries just deleted, so it must be built anew before it is
    // used again.
    m_logoIndexed = false;
    QStringList logos;
    // Stations may share a logo: three records with the same new one ask for it once.
    QSet<QString> seen;
    // Only those not shown yet: the rest are kept here.
    for (const TItem& record : m_listRecords)
        if (!record.Logo.isEmpty() && !m_logoIcons.contains(record.Logo) &&
            !seen.contains(record.Logo)) {
            seen.insert(record.Logo);
            logos << record.Logo;
        }
    // The new entries start with their plain pictures; logos kept from earlier fills are put on at
    // once, without being asked for again.
    if (!m_logoIcons.isEmpty())
        applyLogos(m_logoIcons);
    if (!logos.isEmpty())
        emit logosWanted(logos);
    // The panel shows the station as read now (an edit may have changed it).
    if (m_shown) {
        // The selection is used only if it is the station shown before; otherwise that station is
        // looked up by its id. If it no longer exists, the panel keeps what it had.
        const TItem* again = SelectedStation();
        if (!again || again->StationID != m_shown->StationID)
            again = record(m_shown->StationID);
        if (again)
            showStation(*again);
    }
    // Also sent after a failed fill. The entries and records are in place by now, so a slot may
    // look up and select stations.
    emit filled();

    if (!failure.isEmpty())
        ShowError(m_dialogs, failure);
}

QTreeWidgetItem* StationLists::FindCountryNode(int id) const {
    return firstRootWith(m_widgets.channelsCountry, &TItem::CountryID, id);
}

QTreeWidgetItem* StationLists::FindCategoryNode(int id) const {
    return firstRootWith(m_widgets.tvStations, &TItem::CategoryID, id);
}

// Brings the buttons and the page stack in line even when the page stays the same, but reports
// only a real change.
void StationLists::showPage(ListPage page) {
    const TCIPYButton* pressed = page == ListPage::Favourites  ? m_widgets.btnFavorites
                                 : page == ListPage::Countries ? m_widgets.btnCountry
                                                               : m_widgets.btnCategory;
    for (TCIPYButton* button :
         {m_widgets.btnCategory, m_widgets.btnCountry, m_widgets.btnFavorites}) {
        button->setStaysDown(button == pressed);
        button->repaint();
    }
    // The order of the enumerators is the order of the stack: Genres 0, Countries 1, Favourites 2.
    m_widgets.Notebook->setCurrentIndex(int(page));
    const bool changed = page != m_page;
    // Set before the signal, so that slots asking for the shown tree or the selected station get
    // the new page.
    m_page = page;
    if (changed)
        emit pageChanged(page);
}

void StationLists::btnCategoryClick() {
    showPage(ListPage::Genres);
}

void StationLists::btnCountryClick() {
    showPage(ListPage::Countries);
}

void StationLists::btnFavoritesClick() {
    showPage(ListPage::Favourites);
}

// Null means the favourites are shown; callers take it as the sign to use the list widget instead.
QTreeWidget* StationLists::shownTree() const {
    switch (m_page) {
    case ListPage::Genres:
        return m_widgets.tvStations;
    case ListPage::Countries:
        return m_widgets.channelsCountry;
    case ListPage::Favourites:
        break;
    }
    return nullptr;
}

QTreeWidgetItem* StationLists::selectedStationNode() const {
    const QTreeWidget* tree = shownTree();
    QTreeWidgetItem* node = tree ? tree->selectedItems().value(0) : nullptr;
    return node && node->parent() ? node : nullptr; // group rows are no station
}

QListWidgetItem* StationLists::selectedFavourite() const {
    return m_widgets.lsvFavorites->selectedItems().value(0);
}

// Answers for the visible page alone: a selection left on a hidden page does not count. Null for a
// group row or no selection.
TItem* StationLists::SelectedStation() const {
    if (shownTree())
        return RecordOf(selectedStationNode());
    if (m_page == ListPage::Favourites)
        return RecordOf(selectedFavourite());
    return nullptr;
}

// The selected country row itself, not a station in it; null on the other pages.
QTreeWidgetItem* StationLists::countryTarget() const {
    if (m_page != ListPage::Countries)
        return nullptr;
    QTreeWidgetItem* node = m_widgets.channelsCountry->selectedItems().value(0);
    return node && !node->parent() && RecordOf(node) ? node : nullptr;
}

bool StationLists::hasGenres() const {
    return m_widgets.tvStations->topLevelItemCount() > 0;
}

// The favourite takes over the text and current picture of the row and shares its record, which
// must therefore belong to the present fill. The logo index lacks the new entry, so it is marked
// stale.
void StationLists::addFavourite(const QTreeWidgetItem* node, TItem* station) {
    m_logoIndexed = false;
    m_widgets.lsvFavorites->addItem(new FavouriteEntry(node->text(0), node->icon(0), station));
}

void StationLists::showLogos(const QHash<QString, QImage>& logos) {
    QHash<QString, QIcon> icons;
    for (auto logo = logos.cbegin(); logo != logos.cend(); ++logo)
        icons.insert(logo.key(), QIcon(QPixmap::fromImage(logo.value())));
    // Kept beyond this fill, so that the next one need not ask for these logos again. A logo that
    // comes a second time replaces its icon.
    m_logoIcons.insert(icons);
    applyLogos(icons);
}

// Works through an index from logo to entries, built on the first call after the entries changed.
// Further batches then touch only the entries that use their logos, instead of walking both trees
// each time.
void StationLists::applyLogos(const QHash<QString, QIcon>& icons) {
    if (!m_logoIndexed) {
        m_logoNodes.clear();
        m_logoFavourites.clear();
        for (QTreeWidget* tree : {m_widgets.tvStations, m_widgets.channelsCountry})
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                QTreeWidgetItem* root = tree->topLevelItem(i);
                // Top-level rows are included, since a station without an existing group can stand
                // there after a failed fill.
                if (const TItem* record = RecordOf(root); record && !record->Logo.isEmpty())
                    m_logoNodes[record->Logo] << root;
                for (int j = 0; j < root->childCount(); ++j)
                    if (const TItem* record = RecordOf(root->child(j));
                        record && !record->Logo.isEmpty())
                        m_logoNodes[record->Logo] << root->child(j);
            }
        for (int row = 0; row < m_widgets.lsvFavorites->count(); ++row)
            if (const TItem* record = RecordOf(m_widgets.lsvFavorites->item(row));
                record && !record->Logo.isEmpty())
                m_logoFavourites[record->Logo] << m_widgets.lsvFavorites->item(row);
        m_logoIndexed = true;
    }
    // A logo used by two tree rows and one favourite sets three icons; one that no entry uses
    // finds empty lists and sets none.
    for (auto icon = icons.cbegin(); icon != icons.cend(); ++icon) {
        for (QTreeWidgetItem* node : m_logoNodes.value(icon.key()))
            node->setIcon(0, icon.value());
        for (QListWidgetItem* entry : m_logoFavourites.value(icon.key()))
            entry->setIcon(icon.value());
    }
}

void StationLists::removeEntry(QTreeWidgetItem* node) {
    m_logoIndexed = false; // the index would name entries that are gone
    // Its stations' favourites go with it: their rows are gone.
    QSet<const TItem*> gone{RecordOf(node)};
    // Records are compared by address, which works because a favourite and its tree row share one.
    for (int i = 0; i < node->childCount(); ++i)
        gone << RecordOf(node->child(i));
    // Runs from the last row up, as deleting a row moves the later ones: with row 3 gone, the old
    // row 4 becomes 3, and it has been checked already.
    for (int row = m_widgets.lsvFavorites->count() - 1; row >= 0; --row) {
        if (gone.contains(RecordOf(m_widgets.lsvFavorites->item(row))))
            delete m_widgets.lsvFavorites->item(row);
    }
    // Takes the children along and leaves the tree by itself. The records remain in m_listRecords
    // until the next fill.
    delete node;
}

// Deleting the entry also takes it off its list; the station's tree row and record are untouched.
void StationLists::removeFavourite(QListWidgetItem* entry) {
    m_logoIndexed = false;
    delete entry;
}

// Changes the row's text alone: the CategoryName in the records keeps the former name until the
// next fill.
void StationLists::renameGroup(QTreeWidgetItem* node, const QString& name) {
    node->setText(0, name);
}

// Searches the records one by one, so it finds stations whatever page or filter is in use. The
// pointer is good only until the next fill replaces the records.
const TItem* StationLists::record(int stationId) const {
    const auto found =
        std::find_if(m_listRecords.cbegin(), m_listRecords.cend(),
                     [stationId](const TItem& each) { return each.StationID == stationId; });
    return found == m_listRecords.cend() ? nullptr : &*found;
}

// The callback is kept and asked anew for each tool tip, so whatever it refers to must live as
// long as the lists. It also gets the records of genre and country rows, which hold little more
// than an id, and has to cope with them.
void StationLists::setEntryNotes(const std::function<QString(const TItem&)>& note) {
    const auto noteOf = [note](const TItem* station) {
        return station ? note(*station) : QString();
    };
    // A view with some other delegate is passed over. A point with no entry under it gives a null
    // record and so an empty note.
    for (QTreeWidget* tree : {m_widgets.tvStations, m_widgets.channelsCountry})
        if (auto* tips = dynamic_cast<FullNameTips*>(tree->itemDelegate()))
            tips->setNote(
                [tree, noteOf](const QPoint& at) { return noteOf(RecordOf(tree->itemAt(at))); });
    QListWidget* favourites = m_widgets.lsvFavorites;
    if (auto* tips = dynamic_cast<FullNameTips*>(favourites->itemDelegate()))
        tips->setNote([favourites, noteOf](const QPoint& at) {
            return noteOf(RecordOf(favourites->itemAt(at)));
        });
}

// A click on a group row finds no station and leaves the panel as it was.
void StationLists::tvStationsClick() {
    if (const TItem* station = SelectedStation())
        showStation(*station);
}

void StationLists::showStation(const TItem& station) {
    // finishFill reads this after the old records are gone, so it has to hold the station itself
    // and not a pointer into them.
    m_shown = station;
    m_widgets.lblName->setText(station.Name);
    m_widgets.lblCategory->setText(station.CategoryName);
    m_widgets.lblComment->setText(station.Comment);
    m_widgets.lblBitrate->setText(station.Bitrate);
    // Sent for a station without a logo as well, with an empty text, so the receiver can tell that
    // there is none.
    emit stationShown(station.Logo);
}

// The signal does not say which station: the receiver has to ask for the selection. Nothing is
// sent for a group row.
void StationLists::tvStationsDblClick() {
    if (SelectedStation())
        emit playRequested();
}
