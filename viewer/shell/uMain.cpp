#include "uMain.h"

#include "ChannelDatabase.h"
#include "ChannelFinder.h"
#include "DatabaseFiles.h"
#include "DeveloperImports.h"
#include "Editing.h"
#include "MessageBoxes.h"
#include "NowPlaying.h"
#include "PicturePanel.h"
#include "PlainToolTip.h"
#include "Playback.h"
#include "PlaylistMenu.h"
#include "Recordings.h"
#include "SessionKeeper.h"
#include "Skin.h"
#include "SongHistoryWindow.h"
#include "StationLists.h"
#include "ViewerParts.h"
#include "WindowPlacement.h"
#include "uSplash.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMovie>
#include <QSystemTrayIcon>
#include <QTimer>
#include <algorithm>
#include <utility>

// The pictures live in a static library: they are registered by hand, once,
// by whatever makes a window first (the program or a test).
static void InitViewerResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(viewer);
        return true;
    }();
    (void)registered;
}

TfrmMain::TfrmMain(const ViewerServices& services, QWidget* parent)
    : QWidget(parent), m_services(services) {
    InitViewerResources();
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(tr("Orvanta"));
    setWindowIcon(QIcon(QStringLiteral(":/images/orvanta.svg")));
    for (const char* picture :
         {"list-play", "list-player", "list-heart", "list-globe", "list-emblem"})
        imglistIcons << QIcon(QStringLiteral(":/images/art/%1.svg").arg(QLatin1String(picture)));
    buildLayout();
    buildActions();
    m_parts = std::make_unique<ViewerParts>(*this, m_services);
    buildMenus();
    connectControls();
    buildShortcuts();
    buildTrayIcon();
    resize(950, 600);
    CentreOnScreen(this);
    try {
        FormCreate();
    } catch (const std::exception& error) {
        ShowMessage(m_services.dialogs, QString::fromUtf8(error.what()));
    }
    m_parts->publishDesktopControls(*this);
}

// The parts go before the widgets they drive: the players before the panel
// that holds them.
TfrmMain::~TfrmMain() {
    // The finder watches the lists' models, which are reset as the widgets
    // go; it goes first, while the pages it reads still stand.
    delete std::exchange(m_finder, nullptr);
}

ChannelDatabase& TfrmMain::database() const {
    return *m_parts->database;
}

StationLists& TfrmMain::lists() const {
    return *m_parts->lists;
}

Playback& TfrmMain::playback() const {
    return *m_parts->playback;
}

Recordings& TfrmMain::recording() const {
    return *m_parts->recording;
}

Editing& TfrmMain::editing() const {
    return *m_parts->editing;
}

DeveloperImports& TfrmMain::imports() const {
    return *m_parts->imports;
}

PlaylistMenu& TfrmMain::playlists() const {
    return *m_parts->playlists;
}

StationDirectory& TfrmMain::directory() const {
    return *m_parts->directory;
}

TvGuide& TfrmMain::guide() const {
    return *m_parts->guide;
}

SongHistory& TfrmMain::songHistory() const {
    return *m_parts->songs;
}

SleepTimer& TfrmMain::sleepTimer() const {
    return *m_parts->sleep;
}

void TfrmMain::buildTrayIcon() {
    CoolTrayIcon = new QSystemTrayIcon(windowIcon(), this);
    CoolTrayIcon->setObjectName(QStringLiteral("CoolTrayIcon"));
    CoolTrayIcon->setToolTip(tr("Orvanta"));
    // StatusNotifierItem trays (most Linux desktops) report a click on the
    // icon only as Trigger, never as a double click.
    connect(CoolTrayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                    CoolTrayIconDblClick();
            });
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("TrayMenu"));
    menu->setStyleSheet(MenuStyleSheet());
    menu->setAccessibleName(tr("Orvanta"));
    menu->addAction(tr("Show Orvanta"), this, &TfrmMain::CoolTrayIconDblClick);
    menu->addAction(tr("Exit"), this, &TfrmMain::actExitExecute);
    CoolTrayIcon->setContextMenu(menu);
    CoolTrayIcon->show();
}

void TfrmMain::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Minimise to the tray: only where there is a tray to come back from.
    if (event->type() == QEvent::WindowStateChange && isMinimized() &&
        QSystemTrayIcon::isSystemTrayAvailable())
        QTimer::singleShot(0, this, &QWidget::hide);
}

void TfrmMain::CoolTrayIconDblClick() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TfrmMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
        Session->restore(); // the first time only
    }
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    FormCloseQuery();
    event->accept();
    emit closed();
}

void TfrmMain::actExitExecute() {
    close();
}

std::function<void()> TfrmMain::guarded(std::function<void()> handler) {
    return [this, handler = std::move(handler)] { ReportFailures(m_services.dialogs, handler); };
}

QString TfrmMain::iniPath(const QString& fileName) const {
    return DataFolder(m_services.programFolder) + fileName;
}

void TfrmMain::showNowPlaying() {
    const NowPlaying& playing = *playback().nowPlaying();
    const QString song = playing.song();
    lblSong->setText(song.isEmpty() ? QString() : playing.station() + '\n' + song);
    // The whole of a long title; escaped, as tool tips read markup.
    lblSong->setToolTip(song.isEmpty() ? QString()
                                       : playing.station().toHtmlEscaped() +
                                             QStringLiteral("<br>") + song.toHtmlEscaped());
    lblSong->setVisible(!song.isEmpty());
    placeStationPicture();
}

void TfrmMain::showSleepLeft(const QString& left) {
    lblSleep->setText(left);
    lblSleep->setVisible(!left.isEmpty());
    CoolTrayIcon->setToolTip(left.isEmpty() ? windowTitle() : windowTitle() + u'\n' + left);
}

void TfrmMain::showSongHistory() {
    auto* shown = findChild<SongHistoryWindow*>();
    if (!shown)
        shown = new SongHistoryWindow(songHistory(), m_services.shell, m_services.dialogs, this);
    shown->show();
    shown->raise();
    shown->activateWindow();
}

void TfrmMain::showGuide(const QString& nowAndNext) {
    lblGuide->setText(nowAndNext);
    lblGuide->setToolTip(PlainToolTip(nowAndNext));
    lblGuide->setVisible(!nowAndNext.isEmpty());
    // As tall as its lines need, up to three, so the picture below keeps
    // some room; the tool tip has the whole text.
    const int width = lblGuide->width();
    lblGuide->resize(width, std::min(lblGuide->heightForWidth(width),
                                     3 * lblGuide->fontMetrics().lineSpacing()));
    placeStationPicture();
}

void TfrmMain::placeStationPicture() {
    // Below the details, or the guide's lines; down to the panel's frame, or
    // to the song below it.
    const int top = lblGuide->isHidden() ? lblGuide->y() : lblGuide->geometry().bottom() + 2;
    const int bottom = lblSong->isHidden() ? pnlStationInfo->height() - 3 : lblSong->y() - 2;
    GIF->setGeometry(GIF->x(), top, GIF->width(), bottom - top);
}

void TfrmMain::showStationLogo(const QImage& logo) {
    if (logo.isNull()) {
        // The panel's own picture again.
        if (auto* movie = GIF->findChild<QMovie*>(); movie && GIF->movie() != movie)
            GIF->setMovie(movie);
        else if (!movie)
            GIF->clear();
        return;
    }
    GIF->setPixmap(QPixmap::fromImage(
        logo.scaled(GIF->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}
