// Stations from saved web pages: the two channel-directory lists, a folder
// of pages with their index, and a folder of pages that embed a player.
#include "ChannelDatabase.h"
#include "ChannelImport.h"
#include "DeveloperImports.h"
#include "Dialogs.h"
#include "ImportTransaction.h"
#include "MessageBoxes.h"
#include "RecurseDir.h"
#include "SavedPages.h"
#include "Settings.h"
#include "StationForm.h"
#include "TextLines.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace {

// An input box whose Cancel keeps the text it opened with.
QString Ask(Dialogs& dialogs, const QString& caption, const QString& prompt,
            const QString& defaultText) {
    // The box writes its answer into this copy, so on Cancel the default is still in it and is
    // what the caller gets.
    QString text = defaultText;
    dialogs.input(caption, prompt, text);
    return text;
}

StationFields PageStation(const QString& name, const QString& address) {
    StationFields station;
    station.name = name;
    station.url = address;
    return station;
}

} // namespace

DeveloperImports::DeveloperImports(ChannelDatabase& database, Dialogs& dialogs, const Clock& clock,
                                   const QString& programFolder, QObject* parent)
    : QObject(parent), m_database(database), m_dialogs(dialogs), m_clock(clock),
      m_programFolder(programFolder), RecurseDir(std::make_unique<TRecurseDir>()) {
    // The search hands over its results only through this callback, one file at a time, so
    // FoundFiles has to exist before the search starts.
    RecurseDir->OnFileFound = [this](const QString& fileName) { RecurseDirFileFound(fileName); };
}

DeveloperImports::~DeveloperImports() = default;

void DeveloperImports::Parse2htmlClick() {
    importDirectoryPage(QStringLiteral("HTML/1.html"), DirectoryLayout::Table);
}

void DeveloperImports::Parse2html2Click() {
    importDirectoryPage(QStringLiteral("HTML/2.html"), DirectoryLayout::Links);
}

void DeveloperImports::importDirectoryPage(const QString& path, DirectoryLayout layout) {
    const QStringList lines = ReadTextLines(path);
    ChannelImport import(m_database.connection(), m_database.stations(), m_clock);
    // No question is asked while the page is stored, so the whole run fits in one transaction. An
    // exception on the way to commit() rolls back each row, new countries included.
    ImportTransaction transaction(import.database());
    for (const QString& line : lines) {
        // The layout decides which lines of the page hold a channel; the rest of the markup is
        // passed over and not counted.
        if (!ListsChannel(layout, line))
            continue;
        const DirectoryEntry entry = CutDirectoryLine(layout, line);
        import.countStation();
        // A country missing from the list is created for both layouts,
        // so no listed channel is lost.
        const int country = import.CountryId(entry.country);
        StationFields station = PageStation(entry.name, entry.address);
        station.website = entry.website;
        station.comment = entry.comment;
        station.bitrate = entry.bitrate;
        station.format = entry.format();
        import.InsertPageStation(station, country);
    }
    // The commit comes before the marking: if it throws, nothing was stored, and the database is
    // not marked as changed for it.
    transaction.commit();
    markImported(import);
    ShowMessage(m_dialogs, QString::number(import.count()));
}

void DeveloperImports::markImported(const ChannelImport& import) {
    // A run that wrote nothing leaves the database's changed state as it was.
    if (import.wroteAnything())
        m_database.markChanged();
}

void DeveloperImports::RecurseDirFileFound(const QString& fileName) {
    FoundFiles->append(fileName);
}

void DeveloperImports::searchPages(const QString& folder, const QString& mask) {
    // A list that is already there is added to, not emptied, so callers release it when their run
    // ends.
    if (!FoundFiles)
        FoundFiles = std::make_unique<QStringList>();
    RecurseDir->Directory = folder;
    RecurseDir->FileMask = mask;
    RecurseDir->Start();
}

void DeveloperImports::Parse3html1Click() {
    const QString pageFolder = Settings::pageFolder();
    // The index is the file named "!". Names are joined without a separator: a page folder of
    // "Pages/" gives "Pages/!".
    const QStringList index = ReadTextLines(pageFolder + QStringLiteral("!"));
    ChannelImport import(m_database.connection(), m_database.stations(), m_clock);
    // Runs on every way out, exceptions included. This import opens no ImportTransaction, so
    // stations stored before a failure may remain and the database still has to be marked. It is
    // declared after `import`, which it uses, and so runs before that is destroyed.
    const auto mark = qScopeGuard([&] { markImported(import); });
    // Without this the next run would find the list in place and go through this run's files
    // again.
    const auto release = qScopeGuard([this] { FoundFiles.reset(); });
    QString country;
    searchPages(m_programFolder + pageFolder, QStringLiteral("*.html"));
    for (const QString& file : *FoundFiles) {
        // Pages are matched to the index by file name alone, without the folder. A page the index
        // does not list is left out, and no box is shown for it.
        const std::optional<qsizetype> line = IndexLineOf(index, QFileInfo(file).fileName());
        if (!line)
            continue;
        const QStringList page = ReadTextLines(file);
        // An empty page has no address to play: it is left out unasked.
        if (page.isEmpty())
            continue;
        const QString name = IndexedName(index[*line]);
        // The country above the station in the index comes first; failing that, the last answer.
        // After "Norway" was entered for one station, the next without a heading is offered
        // "Norway" too.
        const QString suggestion = CountryHeading(index, *line).value_or(country);
        // Cancel accepts the suggestion and does not skip the station. The answer is kept outside
        // the loop as the fallback for the next page.
        country =
            Ask(m_dialogs, tr("Country"), tr("Enter country for station: ") + name, suggestion);
        import.refreshLists(); // events went through while the box was open
        import.InsertPageStation(PageStation(name, page.first()), import.CountryId(country));
    }
}

void DeveloperImports::Parseadditional1Click() {
    const QString folder = m_programFolder + Settings::pageFolder() + QStringLiteral("More");
    ChannelImport import(m_database.connection(), m_database.stations(), m_clock);
    const auto mark = qScopeGuard([&] { markImported(import); });
    const auto release = qScopeGuard([this] { FoundFiles.reset(); });
    // Both are declared outside the loop, so each box opens with the answer given for the file
    // before, and Cancel uses that answer again. For the first file both are empty.
    QString name;
    QString country;
    searchPages(folder, QStringLiteral("*.xxx"));
    for (const QString& file : *FoundFiles) {
        // Here the address is cut out of the page's markup, where the indexed pages simply have it
        // on their first line.
        const QString address = EmbeddedPageAddress(ReadTextLines(file));
        name = Ask(m_dialogs, tr("Station name"),
                   tr("Enter station name for file: ") + QFileInfo(file).fileName(), name);
        country = Ask(m_dialogs, tr("Country"), tr("Enter country for station: ") + name, country);
        import.refreshLists();
        import.InsertPageStation(PageStation(name, address), import.CountryId(country));
    }
}
