/*
 * Joins the directory window to the directory's servers and to the channel database. The window's
 * signals start the work here: searches, plays and votes go out through m_client, keeping goes to
 * m_shelf, and results return as window text or as signals to the rest of the program. Each fetch
 * takes a parser and a callback; the parser wraps its result in std::any, and an empty one tells
 * the callback that the request failed. The window is made at the first show(), so methods started
 * by its signals may rely on it, while showLogos() and updateKept() must work without it.
 */
#include "StationDirectory.h"

#include "Clock.h"
#include "Dialogs.h"
#include "DirectoryClient.h"
#include "DirectoryRecords.h"
#include "DirectoryResults.h"
#include "DirectorySearch.h"
#include "DirectoryServers.h"
#include "DirectoryShelf.h"
#include "IniFile.h"
#include "Settings.h"
#include "StationDirectoryWindow.h"
#include "WindowPlacement.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QWidget>

namespace {

// Asked for at each use: the translation is installed after this file's
// constants are made.
QString UpdateTitle() {
    return QCoreApplication::translate("StationDirectory", "Update from Directory");
}

// The directory counts one vote for a station from one address in so long.
constexpr qint64 kVoteIntervalSeconds = 10 * 60;

// A station id as the directory writes them: one path segment, nothing else.
bool IsStationId(const QString& id) {
    // One to 64 hex digits and hyphens. An empty id does not match, so play() reports no play for
    // such a station and vote() tells the user why it cannot vote.
    static const QRegularExpression uuid(QStringLiteral("^[0-9A-Fa-f-]{1,64}$"));
    return uuid.match(id).hasMatch();
}

// The callbacks take the value out with std::any_cast, which throws unless the type is exactly the
// one put in here; change both together.
std::any ParsedStations(const QByteArray& answer, QString* problem) {
    std::optional<std::vector<DirectoryStation>> stations = ParseStations(answer, problem);
    return stations ? std::any(std::move(*stations)) : std::any();
}

// Where the window was last closed, in the settings file.
const QString kPlaceSection = QStringLiteral("DirectoryWindow");

std::any ParsedList(const QByteArray& answer, QString* problem) {
    std::optional<std::vector<DirectoryListEntry>> entries = ParseListEntries(answer, problem);
    return entries ? std::any(std::move(*entries)) : std::any();
}

} // namespace

// m_client is built from *m_servers, and members are initialised in the order the class declares
// them, so m_servers has to be declared first.
StationDirectory::StationDirectory(QWidget* owner, std::function<QStringList()> servers,
                                   ChannelDatabase& database, const Clock& clock, Dialogs& dialogs)
    : QObject(owner), m_owner(owner), m_servers(new DirectoryServers(std::move(servers), this)),
      m_client(new DirectoryClient(*m_servers, this)),
      m_shelf(std::make_unique<DirectoryShelf>(database, clock)), m_dialogs(dialogs),
      m_clock(clock) {}

// Destroying m_shelf needs the complete DirectoryShelf type, which is included here.
StationDirectory::~StationDirectory() = default;

// Null until ensureWindow() has made the window.
StationDirectoryWindow* StationDirectory::window() const {
    return m_window;
}

StationDirectoryWindow* StationDirectory::ensureWindow() {
    // The window is made and connected once; connecting again at a later show() would run each
    // request twice.
    if (!m_window) {
        m_window = new StationDirectoryWindow(m_owner);
        connect(m_window, &StationDirectoryWindow::searchRequested, this,
                &StationDirectory::search);
        connect(m_window, &StationDirectoryWindow::moreRequested, this, &StationDirectory::more);
        connect(m_window, &StationDirectoryWindow::playRequested, this, &StationDirectory::play);
        connect(m_window, &StationDirectoryWindow::keepRequested, this, &StationDirectory::keep);
        connect(m_window, &StationDirectoryWindow::voteRequested, this, &StationDirectory::vote);
        connect(m_window, &StationDirectoryWindow::hidden, this,
                &StationDirectory::keepWindowPlace);
        connect(m_window, &StationDirectoryWindow::rowsShown, this, &StationDirectory::askLogos);
        placeWindow();
    }
    return m_window;
}

void StationDirectory::placeWindow() {
    const IniFile settings(Settings::filePath());
    const auto read = [&settings](const char* key) {
        // A missing key reads as 0, so without a stored place the rectangle is empty.
        return settings.ReadInteger(kPlaceSection, QLatin1String(key), 0);
    };
    const QRect place =
        PlaceOnScreens(QRect(read("Left"), read("Top"), read("Width"), read("Height")),
                       m_window->minimumSizeHint(), AvailableScreenAreas());
    if (!place.isNull()) {
        m_window->setGeometry(place);
        return;
    }
    // Beside the main window, where both can be seen.
    const QRect owner = m_owner->frameGeometry();
    // The screen holding the centre of the main window is used. If none does, the window is left
    // where the system puts it.
    for (const QRect& screen : AvailableScreenAreas())
        if (screen.contains(owner.center())) {
            m_window->move(BesideOwner(m_window->size(), owner, screen));
            return;
        }
}

void StationDirectory::keepWindowPlace() {
    // geometry() leaves out the window frame, as setGeometry() does in placeWindow(), so the
    // window does not creep by the frame's size at each opening.
    const QRect place = m_window->geometry();
    try {
        IniFile settings(Settings::filePath());
        settings.WriteStrings(kPlaceSection,
                              {{QStringLiteral("Left"), QString::number(place.left())},
                               {QStringLiteral("Top"), QString::number(place.top())},
                               {QStringLiteral("Width"), QString::number(place.width())},
                               {QStringLiteral("Height"), QString::number(place.height())}});
    } catch (const IniFileError&) {
        // The place is a comfort: the next opening goes beside the main window.
    }
}

void StationDirectory::show() {
    StationDirectoryWindow* window = ensureWindow();
    window->show();
    window->raise();
    window->activateWindow();
    // Comes after ensureWindow(), as the lists are delivered to m_window.
    fetchLists();
}

void StationDirectory::searchFor(const QString& name) {
    // Makes the window first, if need be; m_window is null before that.
    show();
    m_window->searchName(name);
}

void StationDirectory::fetchLists() {
    if (m_listsAsked)
        return;
    // Set before the answers come, so that a show() in the meantime does not ask a second time.
    m_listsAsked = true;
    using List = StationDirectoryWindow::List;
    for (const auto& [path, list] :
         {std::pair{"/json/countries", List::Countries},
          std::pair{"/json/languages", List::Languages}, std::pair{"/json/tags", List::Tags}}) {
        m_client->fetch(QLatin1String(path), ListQuery(list == List::Tags), ParsedList, m_window,
                        [this, list](std::any result, const QString&) {
                            // A list that did not come is asked again at the next show.
                            if (!result.has_value()) {
                                // One flag stands for all three lists: if only the tags fail, the
                                // next show() asks for countries and languages again too.
                                m_listsAsked = false;
                                return;
                            }
                            m_window->setList(
                                list, std::any_cast<std::vector<DirectoryListEntry>&>(result));
                        });
    }
}

void StationDirectory::search() {
    // The new number makes the answer to any search still running outdated, and the offset starts
    // again at the first page.
    ++m_searchId;
    m_offset = 0;
    fetchPage(false);
}

void StationDirectory::more() {
    // The offset moves only when a page arrives, so a second request before that would fetch the
    // same page twice.
    if (!m_fetching)
        fetchPage(true);
}

void StationDirectory::fetchPage(bool next) {
    // Copied into the callback, to be compared with the number current when the answer comes.
    const int id = m_searchId;
    m_fetching = true;
    m_window->showSearching();
    m_client->fetch(QStringLiteral("/json/stations/search"),
                    SearchQuery(m_window->search(), m_offset), ParsedStations, m_window,
                    [this, id, next](std::any result, const QString& problem) {
                        // If search 5 starts while 4 is running, the answer to 4 is dropped here.
                        // m_fetching is left set, because it now belongs to search 5.
                        if (id != m_searchId)
                            return; // the answer to a search replaced since
                        m_fetching = false;
                        if (!result.has_value()) {
                            m_window->showUnreachable(problem);
                            return;
                        }
                        auto& stations = std::any_cast<std::vector<DirectoryStation>&>(result);
                        // Counts the stations that came, not the page size: 100 and then 37 give
                        // 137. The size has to be read before the vector is moved away below.
                        m_offset += int(stations.size());
                        m_window->showPage(std::move(stations), next);
                    });
}

void StationDirectory::play(int row) {
    const std::vector<DirectoryStation>& stations = m_window->results().stations();
    // The row comes from the window and is checked against the results as they are now.
    if (row < 0 || row >= int(stations.size()))
        return;
    const DirectoryStation& station = stations[size_t(row)];
    // The same rule as in DirectoryShelf::keep(), so what cannot be played cannot be kept either.
    if (const QString refusal = PlayRefusal(PlayAddressOf(station)); !refusal.isEmpty()) {
        m_window->showStatus(tr("\"%1\" cannot be played: %2.").arg(station.name, refusal));
        return;
    }
    m_window->showStatus(tr("Playing \"%1\" in the main window.").arg(station.name));
    emit playRequested(DirectoryChannel(station));
    // Counted as the directory asks; what it answers does not matter here.
    if (IsStationId(station.uuid))
        m_client->fetch(
            QStringLiteral("/json/url/") + station.uuid, {},
            [](const QByteArray&, QString*) { return std::any(true); }, this,
            [](std::any, const QString&) {});
}

void StationDirectory::vote(int row) {
    const std::vector<DirectoryStation>& stations = m_window->results().stations();
    if (row < 0 || row >= int(stations.size()))
        return;
    const DirectoryStation& station = stations[size_t(row)];
    if (!IsStationId(station.uuid)) {
        m_window->showStatus(
            tr("\"%1\" cannot be voted for: the directory gives it no id.").arg(station.name));
        return;
    }
    const QDateTime now = m_clock.now().toUTC();
    // A station without an entry gives an invalid time and passes. After a vote at 12:00:00, one
    // at 12:09:59 is 599 seconds later and refused; at 12:10:00 it is 600 and goes out.
    if (const QDateTime last = m_votes.value(station.uuid);
        last.isValid() && last.secsTo(now) < kVoteIntervalSeconds) {
        m_window->showStatus(tr("You voted for \"%1\" less than %2 minutes ago; the "
                                "directory counts one vote for a station in %2 "
                                "minutes.")
                                 .arg(station.name)
                                 .arg(kVoteIntervalSeconds / 60));
        return;
    }
    // Entered before the answer is known, so that a second click while the vote is on its way is
    // refused.
    m_votes.insert(station.uuid, now);
    m_window->showStatus(tr("Voting for \"%1\"...").arg(station.name));
    m_client->fetch(
        QStringLiteral("/json/vote/") + station.uuid, {},
        [](const QByteArray& answer, QString* problem) {
            std::optional<DirectoryVoteAnswer> vote = ParseVoteAnswer(answer, problem);
            return vote ? std::any(*vote) : std::any();
        },
        m_window,
        [this, uuid = station.uuid, name = station.name](std::any result, const QString& problem) {
            if (!result.has_value()) {
                m_votes.remove(uuid); // not counted: it may be sent again
                m_window->showStatus(
                    tr("The vote for \"%1\" could not be sent: %2.").arg(name, problem));
                return;
            }
            const auto& vote = std::any_cast<const DirectoryVoteAnswer&>(result);
            // The entry in m_votes stays, unlike after a failed request: a vote the directory
            // turned down can be tried again only after the interval.
            if (!vote.counted) {
                m_window->showStatus(tr("The directory did not count the vote for \"%1\": %2.")
                                         .arg(name, vote.message.isEmpty() ? tr("it gave no reason")
                                                                           : vote.message));
                return;
            }
            // The row is looked up again: the results may have changed meanwhile.
            const std::vector<DirectoryStation>& shown = m_window->results().stations();
            // Goes through all rows without stopping at the first match. If the station is no
            // longer shown, no row changes and only the status line tells of the vote.
            for (int at = 0; at < int(shown.size()); ++at)
                if (shown[size_t(at)].uuid == uuid)
                    m_window->results().countVote(at);
            m_window->showStatus(tr("Your vote for \"%1\" was counted.").arg(name));
        });
}

void StationDirectory::keep(int row, bool favourite) {
    const std::vector<DirectoryStation>& stations = m_window->results().stations();
    if (row < 0 || row >= int(stations.size()))
        return;
    // DirectoryShelf::keep() throws when the database fails; the error ends here as a line of
    // status text.
    try {
        const KeepOutcome outcome = m_shelf->keep(stations[size_t(row)], favourite);
        m_window->showStatus(outcome.message);
        // A station already stored counts as a change too, as it may just have become a favourite.
        if (outcome.kind != KeepOutcome::Kind::Refused)
            emit channelsChanged();
    } catch (const std::exception& error) {
        m_window->showStatus(
            tr("The station could not be stored: %1").arg(QString::fromUtf8(error.what())));
    }
}

void StationDirectory::askLogos(int first, int last) {
    if (const QStringList wanted = m_window->results().logosWanted(first, last); !wanted.isEmpty())
        emit logosWanted(wanted);
}

void StationDirectory::showLogos(const QHash<QString, QImage>& logos) {
    // The results belong to the window, so logos that arrive before there is one are dropped.
    if (m_window)
        m_window->results().setLogos(logos);
}

void StationDirectory::updateKept() {
    const QStringList ids = m_shelf->keptIds();
    if (ids.isEmpty()) {
        m_dialogs.message(UpdateTitle(),
                          tr("None of your channels comes from the station directory."),
                          Dialogs::Icon::Information);
        return;
    }
    // Shared, because the run has to outlive this call: each callback holds it until the next
    // batch is asked for.
    auto run = std::make_shared<UpdateRun>();
    run->ids = ids;
    updateFrom(run);
}

// The ids are asked for a batch at a time, so that an address stays short.
void StationDirectory::updateFrom(std::shared_ptr<UpdateRun> run) {
    constexpr qsizetype kBatch = 100;
    // mid() gives an empty list once all ids are asked for, and that ends the run. With 250 ids
    // the batches are 100, 100 and 50, and the fourth call finishes.
    const QStringList batch = run->ids.mid(run->asked, kBatch);
    if (batch.isEmpty()) {
        finishUpdate(*run);
        return;
    }
    run->asked += batch.size();
    m_client->fetch(
        QStringLiteral("/json/stations/byuuid"),
        QUrlQuery{{QStringLiteral("uuids"), batch.join(u',')}}, ParsedStations, this,
        [this, run](std::any result, const QString& problem) {
            // One failed batch ends the whole run. The database has not been touched by then, as
            // only finishUpdate() writes, so the message holds even after earlier batches came in.
            if (!result.has_value()) {
                m_dialogs.message(UpdateTitle(),
                                  tr("The station directory cannot be reached.\nReason: "
                                     "%1\nNothing was changed.")
                                      .arg(problem),
                                  Dialogs::Icon::Error);
                return;
            }
            auto& stations = std::any_cast<std::vector<DirectoryStation>&>(result);
            run->answered.insert(run->answered.end(), std::make_move_iterator(stations.begin()),
                                 std::make_move_iterator(stations.end()));
            // Called from the callback, so a batch is asked for only after the one before it has
            // arrived.
            updateFrom(run);
        });
}

void StationDirectory::finishUpdate(const UpdateRun& run) {
    try {
        // Runs once, with the answers of all batches together: an id without an answer is reported
        // as gone, so a partial list would report stations that are still there.
        const DirectoryUpdate update = m_shelf->update(run.ids, run.answered);
        // Stations gone, broken or refused leave the channels as they were, so only new addresses
        // are announced.
        if (!update.readdressed.isEmpty())
            emit channelsChanged();
        m_dialogs.message(UpdateTitle(), update.text(), Dialogs::Icon::Information);
    } catch (const std::exception& error) {
        m_dialogs.message(
            UpdateTitle(),
            tr("The stations could not be updated: %1").arg(QString::fromUtf8(error.what())),
            Dialogs::Icon::Error);
    }
}
