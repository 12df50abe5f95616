// Playing and stopping the selected station, the status line from the
// players' states, and the station information labels.
#include "FillPanel.h"
#include "NowPlaying.h"
#include "PicturePanel.h"
#include "PlayerChoice.h"
#include "RealAudio.h"
#include "StationEntries.h"
#include "TAction.h"
#include "TCIPYButton.h"
#include "WebBrowser.h"
#include "WindowsMediaPlayer.h"
#include "uGlobals.h"
#include "uMain.h"
#include "uWebBrowserWrapper.h"

#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTreeWidget>

namespace {

const QString NoChannelPlaying = QStringLiteral("No channel currently playing");
const QString LoadingChannel = QStringLiteral("Please wait, loading channel...");

// A player call whose failure ends only its own step, without a message.
template <typename Step> void Guarded(Step step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

} // namespace

QTreeWidget* TfrmMain::shownTree() const {
    switch (Notebook->currentIndex()) {
    case 0:
        return tvStations;
    case 1:
        return channelsCountry;
    default:
        return nullptr;
    }
}

QTreeWidgetItem* TfrmMain::selectedStationNode() const {
    const QTreeWidget* tree = shownTree();
    QTreeWidgetItem* node = tree ? tree->selectedItems().value(0) : nullptr;
    return node && node->parent() ? node : nullptr; // group rows are no station
}

TItem* TfrmMain::SelectedStation() const {
    if (shownTree())
        return RecordOf(selectedStationNode());
    if (Notebook->currentIndex() == 2)
        return RecordOf(lsvFavorites->selectedItems().value(0));
    return nullptr;
}

void TfrmMain::actPlayExecute() {
    PlayRequested = true;
    btnFullScreen->hide();
    Guarded([this] {
        if (!WebBrowser->ShowsBlankPage())
            WebBrowser->Navigate(QStringLiteral("about:blank"));
        if (MediaPlayer)
            MediaPlayer->controlsStop();
        if (RealPlayer)
            RealPlayer->DoStop();
    });
    const TItem* station = SelectedStation();
    if (!station)
        return; // the Play button with no station selected: nothing to read
    const QString text = station->URL;
    try {
        PlayerKind = PlayerKindFor(text);
        PlayerWidget* source = PlayerKind == PlayerReal
                                   ? static_cast<PlayerWidget*>(RealPlayer.get())
                               : PlayerKind == PlayerWmp ? MediaPlayer.get()
                                                         : nullptr;
        Playing->start(station->StationID, station->Name, source);
        if (PlayerKind == PlayerWeb) {
            pnlControls->hide();
            WebBrowser->setVisible(true);
            WebBrowser->raise();
            TWebBrowserWrapper(*WebBrowser).LoadFromString(text);
            return;
        }
        FormResize();
        pnlControls->show();
        if (PlayerKind == PlayerReal && RealPlayer) {
            Guarded([this, &text] {
                RealPlayer->raise();
                RealPlayer->SetSource(text);
                RealPlayer->DoPlay();
                RealPlayer->setGeometry(pnlPlayer->rect());
                RealPlayer->show();
                connect(RealPlayer.get(), &TRealAudio::OnPlayStateChange, this,
                        &TfrmMain::RealPlayStateChange, Qt::UniqueConnection);
            });
        } else if (PlayerKind == PlayerWmp && MediaPlayer) {
            Guarded([this, &text] {
                btnFullScreen->show();
                MediaPlayer->show();
                MediaPlayer->raise();
                connect(MediaPlayer.get(), &TWindowsMediaPlayer::PlayStateChange, this,
                        &TfrmMain::WmpPlayStateChange, Qt::UniqueConnection);
                MediaPlayer->setURL(text);
                MediaPlayer->controlsPlay();
                lblStatus->setText(LoadingChannel);
            });
        }
        panelStatus->raise();
    } catch (const std::exception& error) {
        ShowError(QString::fromStdString(error.what()));
    }
}

void TfrmMain::actPlayUpdate() {
    actPlay->setEnabled(SelectedStation() != nullptr);
    if (!actPlay->enabled())
        PlayRequested = false;
}

void TfrmMain::actStopExecute() {
    StopRequested = true;
    switch (PlayerKind) {
    case PlayerReal:
        if (RealPlayer)
            Guarded([this] { RealPlayer->DoStop(); });
        break;
    case PlayerWmp:
        if (MediaPlayer)
            MediaPlayer->controlsStop();
        break;
    case PlayerWeb:
        WebBrowser->Stop();
        break;
    default:
        break;
    }
}

void TfrmMain::actStopUpdate() {
    switch (PlayerKind) {
    case PlayerReal:
        if (RealPlayer)
            Guarded([this] { actStop->setEnabled(RealPlayer->CanStop() != 0); });
        break;
    case PlayerWmp: {
        if (!MediaPlayer)
            break;
        const bool active = IsActiveMediaState(MediaPlayer->playState());
        actStop->setEnabled(active);
        if (active || !PlayRequested)
            break;
        PlayRequested = false;
        if (StopRequested)
            StopRequested = false;
        else
            ShowMessage(
                QStringLiteral("This channel is currently not available, please try again later"));
        break;
    }
    case PlayerWeb:
        actStop->setEnabled(true);
        break;
    default:
        actStop->setEnabled(false);
        break;
    }
}

void TfrmMain::tvStationsClick() {
    const TItem* station = SelectedStation();
    if (!station)
        return;
    lblName->setText(station->Name);
    lblCategory->setText(station->CategoryName);
    lblComment->setText(station->Comment);
    lblBitrate->setText(station->Bitrate);
}

void TfrmMain::tvStationsDblClick() {
    if (SelectedStation())
        actPlayExecute();
}

void TfrmMain::WmpPlayStateChange(int NewState) {
    switch (NewState) {
    // Connecting shows as transitioning, a stalled stream as buffering.
    case TWindowsMediaPlayer::wmppsTransitioning:
    case TWindowsMediaPlayer::wmppsBuffering:
        lblStatus->setText(LoadingChannel);
        break;
    case TWindowsMediaPlayer::wmppsPlaying: {
        FormResize(); // the picture takes the area's size
        lblStatus->setText(Playing->station().isEmpty() ? QStringLiteral("Channel is playing...")
                                                        : Playing->statusLine());
        break;
    }
    case TWindowsMediaPlayer::wmppsStopped:
        FormResize();
        lblStatus->setText(NoChannelPlaying);
        break;
    case TWindowsMediaPlayer::wmppsReady: // the address did not open
        lblStatus->setText(NoChannelPlaying);
        break;
    default:
        break;
    }
}

void TfrmMain::RealPlayStateChange(int NewState) {
    if (NewState == TRealAudio::Playing)
        lblStatus->setText(LoadingChannel);
}

void TfrmMain::showNowPlaying() {
    const QString song = Playing->song();
    lblSong->setText(song.isEmpty() ? QString() : Playing->station() + '\n' + song);
    // The whole of a long title; escaped, as tool tips read markup.
    lblSong->setToolTip(song.isEmpty() ? QString()
                                       : Playing->station().toHtmlEscaped() +
                                             QStringLiteral("<br>") + song.toHtmlEscaped());
    lblSong->setVisible(!song.isEmpty());
    GIF->resize(GIF->width(), song.isEmpty() ? 145 : 105);
    // Only while the channel plays; before, the status line says it is loading.
    if (PlayerKind == PlayerWmp && MediaPlayer &&
        MediaPlayer->playState() == TWindowsMediaPlayer::wmppsPlaying)
        lblStatus->setText(Playing->statusLine() +
                           (Recording ? QStringLiteral(" (Recording...)") : QString()));
}
