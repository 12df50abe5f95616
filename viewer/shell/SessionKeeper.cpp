/*
 * Carries the viewer's state from one run to the next. The constructor reads the file, restore()
 * applies what was read to the window a single time, capture() collects the current state and
 * save() writes it. Restoring goes through the window's own toggles and handlers, so their side
 * effects take place as well.
 */
#include "SessionKeeper.h"

#include "IniFile.h"
#include "PicturePanel.h"
#include "Playback.h"
#include "StationEntries.h"
#include "StationLists.h"
#include "TCIPYButton.h"
#include "WindowPlacement.h"
#include "uMain.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QSlider>
#include <QTimer>
#include <QTreeWidget>

namespace {

bool isStation(const TItem* record, int id) {
    return record && record->StationID == id;
}

} // namespace

SessionKeeper::SessionKeeper(TfrmMain& window, QString filePath, QMenu* viewMenu)
    : QObject(&window), m_window(window), m_filePath(std::move(filePath)),
      m_remembered(ReadViewerSession(IniFile(m_filePath))) {
    m_resume = viewMenu->addAction(tr("Resume Last Channel at Start"));
    m_resume->setObjectName(QStringLiteral("ResumeLastChannel1"));
    m_resume->setCheckable(true);
    m_resume->setChecked(m_remembered.resumeLastChannel);
}

void SessionKeeper::restore() {
    if (m_restored)
        return;
    m_restored = true;
    const ViewerSession& session = m_remembered;

    const QRect place =
        PlaceOnScreens(session.window, m_window.minimumSize(), AvailableScreenAreas());
    // A null rectangle leaves the window where it is. The geometry is set before maximizing, so it
    // is what the window returns to afterwards.
    if (!place.isNull())
        m_window.setGeometry(place);
    if (session.maximized)
        m_window.setWindowState(m_window.windowState() | Qt::WindowMaximized);
    // Equal values mean a mismatch: saved as shown but now hidden, or the reverse. The toggle goes
    // by isVisible, so the window has to be on screen by now.
    if (session.stationListShown == m_window.pnlLeft->isHidden())
        m_window.actViewStationsExecute();
    if (session.stationInformationShown == m_window.pnlStationInfo->isHidden())
        m_window.actViewStationInformationExecute();

    // The page comes first, because selectStation searches only the list of the current page.
    m_window.lists().showPage(session.page);
    if (session.station)
        selectStation(*session.station);

    m_window.playback().setVolume(session.volume);
    if (session.muted && !m_window.playback().model().muted())
        m_window.playback().toggleMute();

    // Deferred to the event loop, so playing starts after restore() has returned.
    if (m_resume->isChecked() && m_window.lists().SelectedStation())
        QTimer::singleShot(0, &m_window, [this] { m_window.lists().tvStationsDblClick(); });
}

void SessionKeeper::selectStation(int id) {
    const ListPage page = m_window.lists().page();
    if (page == ListPage::Favourites) {
        QListWidget* list = m_window.lsvFavorites;
        for (int row = 0; row < list->count(); ++row) {
            if (isStation(RecordOf(list->item(row)), id)) {
                list->setCurrentRow(row);
                list->scrollToItem(list->item(row));
                m_window.lists().tvStationsClick();
                return;
            }
        }
        return; // gone: nothing is selected
    }
    QTreeWidget* tree =
        page == ListPage::Countries ? m_window.channelsCountry : m_window.tvStations;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        // Items with children are groups and are passed over; the first match wins, and without
        // one the selection stays as it was.
        if ((*it)->childCount() == 0 && isStation(RecordOf(*it), id)) {
            tree->setCurrentItem(*it);
            tree->scrollToItem(*it); // opens its group
            m_window.lists().tvStationsClick();
            return;
        }
    }
}

ViewerSession SessionKeeper::capture() const {
    ViewerSession session;
    session.page = m_window.lists().page();
    if (const TItem* station = m_window.lists().SelectedStation())
        session.station = station->StationID;
    session.volume = m_window.playback().model().volume();
    session.muted = m_window.playback().model().muted();
    session.maximized = m_window.isMaximized();
    // A maximized window's geometry is the full screen area, so the size to return to is saved
    // instead.
    session.window = session.maximized ? m_window.normalGeometry() : m_window.geometry();
    // Hidden by the user, not because the window is in the tray.
    session.stationListShown = !m_window.pnlLeft->isHidden();
    session.stationInformationShown = !m_window.pnlStationInfo->isHidden();
    session.resumeLastChannel = m_resume->isChecked();
    return session;
}

void SessionKeeper::save(const ViewerSession& session) const {
    IniFile file(m_filePath);
    WriteViewerSession(file, session);
}
