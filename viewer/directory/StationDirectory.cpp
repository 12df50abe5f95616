#include "StationDirectory.h"

#include "DirectoryClient.h"
#include "DirectoryRecords.h"
#include "DirectoryResults.h"
#include "DirectorySearch.h"
#include "DirectoryServers.h"
#include "StationDirectoryWindow.h"

#include <QRegularExpression>
#include <QWidget>

namespace {

std::any ParsedStations(const QByteArray& answer, QString* problem) {
    std::optional<std::vector<DirectoryStation>> stations = ParseStations(answer, problem);
    return stations ? std::any(std::move(*stations)) : std::any();
}

std::any ParsedList(const QByteArray& answer, QString* problem) {
    std::optional<std::vector<DirectoryListEntry>> entries = ParseListEntries(answer, problem);
    return entries ? std::any(std::move(*entries)) : std::any();
}

} // namespace

StationDirectory::StationDirectory(QWidget* owner, const QStringList& servers)
    : QObject(owner), m_owner(owner), m_servers(new DirectoryServers(servers, this)),
      m_client(new DirectoryClient(*m_servers, this)) {}

StationDirectory::~StationDirectory() = default;

StationDirectoryWindow* StationDirectory::window() const {
    return m_window;
}

StationDirectoryWindow* StationDirectory::ensureWindow() {
    if (!m_window) {
        m_window = new StationDirectoryWindow(m_owner);
        connect(m_window, &StationDirectoryWindow::searchRequested, this,
                &StationDirectory::search);
        connect(m_window, &StationDirectoryWindow::moreRequested, this, &StationDirectory::more);
        connect(m_window, &StationDirectoryWindow::playRequested, this, &StationDirectory::play);
    }
    return m_window;
}

void StationDirectory::show() {
    StationDirectoryWindow* window = ensureWindow();
    window->show();
    window->raise();
    window->activateWindow();
    fetchLists();
}

void StationDirectory::searchFor(const QString& name) {
    show();
    m_window->searchName(name);
}

void StationDirectory::fetchLists() {
    if (m_listsAsked)
        return;
    m_listsAsked = true;
    using List = StationDirectoryWindow::List;
    for (const auto& [path, list] :
         {std::pair{"/json/countries", List::Countries},
          std::pair{"/json/languages", List::Languages}, std::pair{"/json/tags", List::Tags}}) {
        m_client->fetch(QLatin1String(path), ListQuery(list == List::Tags), ParsedList, m_window,
                        [this, list](std::any result, const QString&) {
                            // A list that did not come is asked again at the next show.
                            if (!result.has_value()) {
                                m_listsAsked = false;
                                return;
                            }
                            m_window->setList(
                                list, std::any_cast<std::vector<DirectoryListEntry>&>(result));
                        });
    }
}

void StationDirectory::search() {
    const int id = ++m_searchId;
    m_offset = 0;
    m_fetching = true;
    m_window->showSearching();
    m_client->fetch(QStringLiteral("/json/stations/search"), SearchQuery(m_window->search(), 0),
                    ParsedStations, m_window, [this, id](std::any result, const QString& problem) {
                        if (id != m_searchId)
                            return;
                        m_fetching = false;
                        if (!result.has_value()) {
                            m_window->showUnreachable(problem);
                            return;
                        }
                        auto& stations = std::any_cast<std::vector<DirectoryStation>&>(result);
                        m_offset = int(stations.size());
                        m_window->showPage(std::move(stations), false);
                    });
}

void StationDirectory::more() {
    if (m_fetching)
        return;
    const int id = m_searchId;
    m_fetching = true;
    m_window->showSearching();
    m_client->fetch(QStringLiteral("/json/stations/search"),
                    SearchQuery(m_window->search(), m_offset), ParsedStations, m_window,
                    [this, id](std::any result, const QString& problem) {
                        if (id != m_searchId)
                            return;
                        m_fetching = false;
                        if (!result.has_value()) {
                            m_window->showUnreachable(problem);
                            return;
                        }
                        auto& stations = std::any_cast<std::vector<DirectoryStation>&>(result);
                        m_offset += int(stations.size());
                        m_window->showPage(std::move(stations), true);
                    });
}

void StationDirectory::play(int row) {
    const std::vector<DirectoryStation>& stations = m_window->results().stations();
    if (row < 0 || row >= int(stations.size()))
        return;
    const DirectoryStation& station = stations[size_t(row)];
    if (const QString refusal = PlayRefusal(PlayAddressOf(station)); !refusal.isEmpty()) {
        m_window->showStatus(
            QStringLiteral("\"%1\" cannot be played: %2.").arg(station.name, refusal));
        return;
    }
    m_window->showStatus(QStringLiteral("Playing \"%1\" in the main window.").arg(station.name));
    emit playRequested(DirectoryChannel(station));
    // Counted as the directory asks; what it answers does not matter here.
    static const QRegularExpression uuid(QStringLiteral("^[0-9A-Fa-f-]{1,64}$"));
    if (uuid.match(station.uuid).hasMatch())
        m_client->fetch(
            QStringLiteral("/json/url/") + station.uuid, {},
            [](const QByteArray&, QString*) { return std::any(true); }, this,
            [](std::any, const QString&) {});
}
