#include "uMain.h"

#include "Clock.h"
#include "DatabaseFiles.h"
#include "NowPlaying.h"
#include "RealAudio.h"
#include "RecurseDir.h"
#include "SessionKeeper.h"
#include "WindowPlacement.h"
#include "WindowsMediaPlayer.h"
#include "uGlobals.h"
#include "uSplash.h"

#include <QCloseEvent>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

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
    : QWidget(parent), ADOConnection(QStringLiteral("ADOConnection")),
      tblCategories(ADOConnection, QStringLiteral("categories")),
      tblStations(ADOConnection, QStringLiteral("stations")), m_services(services),
      m_workingCopy(DatabaseFilePath(services.programFolder), services.tempFolder) {
    InitViewerResources();
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Orvanta"));
    setWindowIcon(QIcon(QStringLiteral(":/images/orvanta.svg")));
    SetDialogs(m_services.dialogs);
    for (const char* picture :
         {"list-play", "list-player", "list-heart", "list-globe", "list-emblem"})
        imglistIcons << QIcon(QStringLiteral(":/images/art/%1.svg").arg(QLatin1String(picture)));
    buildLayout();
    buildActions();
    buildMenus();
    connectControls();
    buildShortcuts();
    buildTrayIcon();
    buildRecording();
    Playing = new NowPlaying(this);
    connect(Playing, &NowPlaying::changed, this, &TfrmMain::showNowPlaying);
    RecurseDir = std::make_unique<TRecurseDir>();
    RecurseDir->OnFileFound = [this](const QString& fileName) { RecurseDirFileFound(fileName); };
    resize(950, 600);
    CentreOnScreen(this);
    try {
        FormCreate();
    } catch (const std::exception& error) {
        ShowMessage(QString::fromUtf8(error.what()));
    }
    buildDesktopControls();
}

TfrmMain::~TfrmMain() {
    // The players go before the panel that holds them.
    MediaPlayer.reset();
    RealPlayer.reset();
}

const Clock& TfrmMain::clock() const {
    static const SystemClock system;
    if (m_services.clock)
        return *m_services.clock;
    return system;
}

void TfrmMain::buildTrayIcon() {
    CoolTrayIcon = new QSystemTrayIcon(windowIcon(), this);
    CoolTrayIcon->setObjectName(QStringLiteral("CoolTrayIcon"));
    CoolTrayIcon->setToolTip(QStringLiteral("Orvanta"));
    // StatusNotifierItem trays (most Linux desktops) report a click on the
    // icon only as Trigger, never as a double click.
    connect(CoolTrayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                    CoolTrayIconDblClick();
            });
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("TrayMenu"));
    menu->addAction(QStringLiteral("Show Orvanta"), this, &TfrmMain::CoolTrayIconDblClick);
    menu->addAction(QStringLiteral("Exit"), this, &TfrmMain::actExitExecute);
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

QString TfrmMain::iniPath(const QString& fileName) const {
    return DataFolder(m_services.programFolder) + fileName;
}
