/*
 * Filters the drag and drop events of the whole program and takes those aimed at one window before
 * the widget under the pointer gets them. DroppedPlaylist() judges the data both while dragging
 * and at the drop, so the pointer shows what a drop would do. An accepted playlist goes to the
 * menu's import once the drop event is over.
 */
#include "PlaylistDrop.h"

#include "PlaylistMenu.h"
#include "PlaylistParser.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

PlaylistDrop::PlaylistDrop(PlaylistMenu& playlists, QWidget& window)
    : QObject(&window), m_playlists(playlists), m_window(window) {
    window.setAcceptDrops(true);
    // Seen before whichever widget of the window the pointer is over: the
    // web pages take drops themselves, in widgets they make as they load.
    qApp->installEventFilter(this);
}

PlaylistDrop::~PlaylistDrop() {
    qApp->removeEventFilter(this);
}

QString PlaylistDrop::DroppedPlaylist(const QMimeData& data) {
    // Two files dropped together count as no playlist; neither is picked.
    if (!data.hasUrls() || data.urls().size() != 1)
        return {};
    const QUrl url = data.urls().first();
    if (url.isLocalFile()) {
        const QString path = url.toLocalFile();
        // The suffix is what follows the last dot, so "Radio.M3U8" gives "m3u8".
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix == QLatin1String("m3u") || suffix == QLatin1String("m3u8") ||
            suffix == QLatin1String("pls"))
            return path;
        return {};
    }
    const QString address = url.toString();
    // A web address is not judged by its ending, since a server may hand out a playlist under any
    // path.
    return IsPlaylistAddress(address) ? address : QString();
}

bool PlaylistDrop::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter sees the events of each object in the program. Those for objects that are no
    // widgets, and for other windows such as dialogs, go on untouched.
    if (!widget || widget->window() != &m_window)
        return false;
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->mimeData() && !DroppedPlaylist(*drag->mimeData()).isEmpty())
            drag->acceptProposedAction();
        else
            drag->ignore();
        // Handled even when refused: passed on, the event could still be accepted by a web page
        // under the pointer.
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString playlist = drop->mimeData() ? DroppedPlaylist(*drop->mimeData()) : QString();
        if (playlist.isEmpty()) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        // Not inside the drop: the source waits for it to end, and the
        // import shows boxes.
        QTimer::singleShot(0, &m_playlists, [this, playlist] { m_playlists.importFrom(playlist); });
        return true;
    }
    return QObject::eventFilter(watched, event);
}
