/*
 * Carries out the playlist import and export commands, from the questions put to the user to the
 * closing message. Chosen files and typed addresses meet in importFrom, which opens the source,
 * stores it through a ChannelImport made for that run, then marks the database and signals the
 * lists. An export settles scope and path before it reads channels and writes the file. Both paths
 * need an open database and show a std::exception as an error box.
 */
#include "PlaylistMenu.h"

#include "ChannelDatabase.h"
#include "ChannelImport.h"
#include "Dialogs.h"
#include "ExportScopeDialog.h"
#include "PlaylistExport.h"
#include "PlaylistFile.h"
#include "PlaylistImport.h"
#include "PlaylistMapping.h"
#include "PlaylistWriter.h"
#include "SafeFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>
#include <QWidget>

namespace {

// Asked for each time, so the translation installed at start-up is used.
QString importTitle() {
    return QCoreApplication::translate("PlaylistMenu", "Import Playlist");
}

QString exportTitle() {
    return QCoreApplication::translate("PlaylistMenu", "Export Playlist");
}

} // namespace

QString PlaylistMenu::filter() {
    return tr("Playlists (*.m3u *.m3u8 *.pls)");
}

// The window becomes the QObject parent. Database, dialogs and clock are held by reference, so
// they must outlive this object.
PlaylistMenu::PlaylistMenu(ChannelDatabase& database, QWidget& window,
                           std::function<int()> shownPage, Dialogs& dialogs, const Clock& clock)
    : QObject(&window), m_database(database), m_window(window), m_shownPage(std::move(shownPage)),
      m_dialogs(dialogs), m_clock(clock) {}

void PlaylistMenu::error(const QString& text) {
    m_dialogs.message(importTitle(), text, Dialogs::Icon::Error);
}

void PlaylistMenu::importPlaylist() {
    // Three answers are possible: no value for cancel, true for a file, false for an address. The
    // test for no value must come before the dereference.
    const std::optional<bool> fromFile = m_dialogs.chooseOrCancel(
        importTitle(),
        tr("Import a playlist file from this computer, or download one from an address?"),
        tr("From a File..."), tr("From an Address..."));
    if (!fromFile)
        return;
    if (*fromFile) {
        const QString path = m_dialogs.chooseFile(&m_window, importTitle(), filter(), false);
        if (!path.isEmpty())
            importFrom(path);
        return;
    }
    QString address;
    if (!m_dialogs.input(importTitle(), tr("The playlist's address (http:// or https://):"),
                         address))
        return;
    address = address.trimmed();
    if (address.isEmpty())
        return;
    // importFrom takes whatever is not http(s) for a file path, so without this check a path typed
    // here would be opened as a local file.
    if (!IsPlaylistAddress(address)) {
        error(tr("\"%1\" is no http:// or https:// address.").arg(address));
        return;
    }
    importFrom(address);
}

void PlaylistMenu::importFrom(const QString& fileOrAddress) {
    // Checked here rather than in importPlaylist because this method is public and can be called
    // without the dialogs.
    if (!m_database.isOpen()) {
        error(tr("No channel database is open."));
        return;
    }
    PlaylistSummary summary;
    try {
        // Any download ends here, before ImportPlaylist begins its transaction, so none is held
        // open while waiting for the network.
        const PlaylistText playlist = open(fileOrAddress);
        ChannelImport import(m_database.connection(), m_database.stations(), m_clock);
        summary = ImportPlaylist(import, playlist, PlaylistGenre(fileOrAddress));
    } catch (const std::exception& failure) {
        error(QString::fromUtf8(failure.what()));
        return;
    }
    // Entries that were all listed already add no rows and leave the database unmarked, though the
    // signal below is still sent.
    if (summary.added > 0)
        m_database.markChanged();
    emit channelsChanged();
    m_dialogs.report(importTitle(), summary.text(), summary.details(),
                     summary.skippedCount() == 0 ? Dialogs::Icon::Information
                                                 : Dialogs::Icon::None);
}

PlaylistText PlaylistMenu::open(const QString& fileOrAddress) {
    if (!IsPlaylistAddress(fileOrAddress))
        return PlaylistText::file(fileOrAddress);
    // A range of 0 to 0 shows a busy bar until a total is known. The dialog is local, so it closes
    // when this method returns or throws.
    QProgressDialog progress(tr("Downloading %1 ...").arg(fileOrAddress), tr("Cancel"), 0, 0,
                             &m_window);
    progress.setWindowTitle(importTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setStyleSheet(DialogStyleSheet());
    return PlaylistText::open(fileOrAddress, downloadLimits, [&](qint64 received, qint64 total) {
        // Counted in units of 1024 bytes to fit the dialog's int range: a total of 3,000,000 bytes
        // gives a maximum of 2929. An unknown total keeps the busy bar.
        progress.setMaximum(total > 0 ? int(total / 1024) : 0);
        // For a modal dialog setValue() also processes events, which is how a click on Cancel gets
        // noticed during the download.
        progress.setValue(int(received / 1024));
        return !progress.wasCanceled();
    });
}

void PlaylistMenu::exportPlaylist() {
    if (!m_database.isOpen()) {
        m_dialogs.message(exportTitle(), tr("No channel database is open."), Dialogs::Icon::Error);
        return;
    }
    // The order must match the page numbers shownPage returns; a number outside 0 to 2 falls back
    // to Genres.
    static const ExportScope kPages[] = {ExportScope::Genres, ExportScope::Countries,
                                         ExportScope::Favourites};
    const int page = m_shownPage();
    ExportScopeDialog choice(kPages[page >= 0 && page < 3 ? page : 0], &m_window);
    if (m_dialogs.showModal(choice) != QDialog::Accepted)
        return;
    QString path =
        m_dialogs.chooseFile(&m_window, exportTitle(), tr("M3U8 playlists (*.m3u8)"), true);
    // Must come before the extension is added, or a cancelled dialog would yield the name ".m3u8".
    // A typed "list" becomes "list.m3u8", while "list.txt" stays as typed.
    if (path.isEmpty())
        return;
    // What the chosen type writes, when the name was typed without it.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".m3u8");
    try {
        // The channels are read and the whole text is built before the write begins, so a failure
        // in either leaves an existing file untouched.
        const QList<PlaylistChannel> channels = ChannelsToExport(m_database.sql(), choice.scope());
        WriteFileAtomically(path, WritePlaylist(channels));
        m_dialogs.message(exportTitle(), tr("%1 exported.").arg(ChannelCount(channels.size())),
                          Dialogs::Icon::Information);
    } catch (const std::exception& failure) {
        m_dialogs.message(exportTitle(), QString::fromUtf8(failure.what()), Dialogs::Icon::Error);
    }
}
