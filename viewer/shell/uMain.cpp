#include "uMain.h"

#include "FillPanel.h"
#include "RealAudio.h"
#include "WebBrowser.h"
#include "WindowsMediaPlayer.h"
#include "uGlobals.h"
#include "uSplash.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QWidget* panel(const QString& name, QWidget* parent) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    widget->setAttribute(Qt::WA_StyledBackground);
    return widget;
}

} // namespace

TfrmMain::TfrmMain(const ViewerServices& services, QWidget* parent)
    : QWidget(parent), ADOConnection(QStringLiteral("ADOConnection")),
      tblCategories(ADOConnection, QStringLiteral("categories")),
      tblStations(ADOConnection, QStringLiteral("stations")), m_services(services) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Orvanta"));
    setWindowIcon(QIcon(QStringLiteral(":/images/orvanta.svg")));
    SetDialogs(m_services.dialogs);
    buildLayout();
    buildTrayIcon();
    try {
        FormCreate();
    } catch (const std::exception& error) {
        ShowMessage(QString::fromUtf8(error.what()));
    }
}

TfrmMain::~TfrmMain() {
    // The players go before the panel that holds them.
    MediaPlayer.reset();
    RealPlayer.reset();
}

void TfrmMain::buildLayout() {
    setStyleSheet(
        QStringLiteral("#frmMain { background: black; }"
                       "#pnlLeft, #pnlStationInfo { background: rgb(14, 69, 110); color: white; }"
                       "#panelStatus, #pnlControls { background: black; }"
                       "#panelStatus QLabel { color: white; }"
                       "#pnlBlack, #pnlPlayer { background: black; }"));

    pnlLeft = panel(QStringLiteral("pnlLeft"), this);
    pnlLeft->setFixedWidth(250);
    pnlStationInfo = panel(QStringLiteral("pnlStationInfo"), pnlLeft);
    GIF = new QLabel(pnlStationInfo);
    GIF->setObjectName(QStringLiteral("GIF"));
    GIF->setAccessibleName(QStringLiteral("Station information"));
    GIF->setAlignment(Qt::AlignCenter);
    auto* infoLayout = new QVBoxLayout(pnlStationInfo);
    infoLayout->addWidget(GIF);
    auto* leftLayout = new QVBoxLayout(pnlLeft);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addStretch(1);
    leftLayout->addWidget(pnlStationInfo);

    panelStatus = panel(QStringLiteral("panelStatus"), this);
    lblStatus = new QLabel(QStringLiteral("No channel currently playing"), panelStatus);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    QFont bold = lblStatus->font();
    bold.setBold(true);
    lblStatus->setFont(bold);
    auto* statusLayout = new QHBoxLayout(panelStatus);
    statusLayout->addWidget(lblStatus);

    pnlPlayer = new FillPanel(this);
    pnlPlayer->setObjectName(QStringLiteral("pnlPlayer"));
    pnlPlayer->setAttribute(Qt::WA_StyledBackground);
    pnlBlack = panel(QStringLiteral("pnlBlack"), pnlPlayer);
    WebBrowser = new TWebBrowser(pnlPlayer);
    WebBrowser->setObjectName(QStringLiteral("WebBrowser"));

    pnlControls = panel(QStringLiteral("pnlControls"), this);
    trbVolume1 = new QSlider(Qt::Horizontal, pnlControls);
    trbVolume1->setObjectName(QStringLiteral("trbVolume1"));
    trbVolume1->setAccessibleName(QStringLiteral("Volume"));
    trbVolume1->setRange(0, 100);
    trbVolume1->setFixedWidth(120);
    auto* controlsLayout = new QHBoxLayout(pnlControls);
    controlsLayout->addStretch(1);
    controlsLayout->addWidget(trbVolume1);

    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    right->addWidget(panelStatus);
    right->addWidget(pnlPlayer, 1);
    right->addWidget(pnlControls);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlLeft);
    layout->addLayout(right, 1);
}

void TfrmMain::buildTrayIcon() {
    CoolTrayIcon = new QSystemTrayIcon(windowIcon(), this);
    CoolTrayIcon->setObjectName(QStringLiteral("CoolTrayIcon"));
    CoolTrayIcon->setToolTip(QStringLiteral("Orvanta"));
    connect(CoolTrayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick)
                    CoolTrayIconDblClick();
            });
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
    if (!event->spontaneous())
        FormShow();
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
    return m_services.programFolder + fileName;
}
