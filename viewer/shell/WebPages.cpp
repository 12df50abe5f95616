// Web content in the window and the pages opened in the user's browser.
#include "FillPanel.h"
#include "MessageBoxes.h"
#include "PicturePanel.h"
#include "Playback.h"
#include "Settings.h"
#include "Shell.h"
#include "TCIPYButton.h"
#include "WebBrowser.h"
#include "uMain.h"
#include "uabout.h"

#include <QMenu>

void TfrmMain::openInBrowser(const QString& address) {
    // The address is captured by copy, so the failure message doesn't depend on the caller's
    // string, which is a temporary in the handlers below.
    m_services.shell.openUrl(address, [this, address](const QString& reason) {
        ShowError(m_services.dialogs,
                  tr("The page \"%1\" could not be opened: %2.").arg(address, reason));
    });
}

void TfrmMain::CheckForUpdates1Click() {
    openInBrowser(Settings(m_services.programFolder).updatesPageUrl());
}

void TfrmMain::DownloadBonusSoftware1Click() {
    openInBrowser(Settings(m_services.programFolder).bonusSoftwareUrl());
}

void TfrmMain::GIFClick() {
    openInBrowser(Settings(m_services.programFolder).pictureClickUrl());
}

void TfrmMain::About1Click() {
    TAboutForm AboutForm(this);
    AboutForm.exec();
}

void TfrmMain::NowPlaying1Click() {
    // Found by object name: the action must be a child of HelpMenu and keep the name "OnDemand1".
    const auto* onDemandItem = HelpMenu->findChild<QAction*>(QStringLiteral("OnDemand1"));
    // The status strip's pictures are its background: nothing to raise.
    showOnDemand(onDemandItem->isChecked());
}

void TfrmMain::btnOnDemandClick() {
    showOnDemand(true);
    btnOnDemand->setStaysDown(true);
}

void TfrmMain::btnNowPlayingClick() {
    btnNowPlaying->setStaysDown(true);
    showOnDemand(false);
    // Called after showOnDemand(false) has made the player's panel visible again.
    playback().showMediaPlayer();
}

// The on-demand panel and the status and player panels take turns. Each call with true loads the
// page anew, even when it is already showing; false only hides it.
void TfrmMain::showOnDemand(bool onDemand) {
    if (onDemand)
        OnDemandWB->Navigate(Settings(m_services.programFolder).onDemandPageUrl());
    panelOnDemand->setVisible(onDemand);
    panelStatus->setVisible(!onDemand);
    pnlPlayer->setVisible(!onDemand);
}

void TfrmMain::mnuLinksClick() {
    WebBrowser->Navigate(QStringLiteral("file://") + m_services.programFolder +
                         QStringLiteral("links.htm"));
    WebBrowser->setVisible(true);
    WebBrowser->raise();
}
