// The volume slider, the mute button and full screen.
#include "PlayerChoice.h"
#include "RealAudio.h"
#include "TCIPYButton.h"
#include "WindowsMediaPlayer.h"
#include "uGlobals.h"
#include "uMain.h"

#include <QSignalBlocker>
#include <QSlider>

// Brings the mute button in line with the slider, then passes the volume to the serving player.
// The button changes only when its state disagrees with the value, so a drag from 30 to 40 leaves
// its picture alone.
void TfrmMain::trbVolume1ChangedValue(int value) {
    if (value == 0 && !btnVolume->staysDown()) {
        btnVolume->setDownPicture(VolumeImageList[1]);
        btnVolume->setStaysDown(true);
    } else if (value != 0 && btnVolume->staysDown()) {
        btnVolume->setDownPicture(VolumeImageList[0]);
        btnVolume->setStaysDown(false);
    }
    btnVolume->repaint();
    if (PlayerKind == PlayerReal && RealPlayer) {
        // A throw from the player is swallowed, so volumeChanged is still emitted.
        try {
            RealPlayer->SetVolume(static_cast<qint16>(PlayerVolume(value)));
        } catch (const std::exception&) {
        }
    } else if (PlayerKind == PlayerWmp && MediaPlayer) {
        MediaPlayer->setVolume(PlayerVolume(value));
    }
    emit volumeChanged();
}

void TfrmMain::btnVolumeClick() {
    // The state before the click decides: a raised button mutes, a pressed one unmutes.
    const bool muted = !btnVolume->staysDown();
    btnVolume->setStaysDown(muted);
    btnVolume->setDownPicture(VolumeImageList[muted ? 1 : 0]);
    const int value = muted ? 0 : 80; // the volume before muting is not kept
    {
        // With its signals blocked the slider reports nothing, and the direct call below handles
        // the value once, even when the slider already stood there.
        const QSignalBlocker quiet(trbVolume1);
        trbVolume1->setValue(value);
    }
    trbVolume1ChangedValue(value);
    btnVolume->repaint();
}

void TfrmMain::btnFullScreenClick() {
    if (PlayerKind != PlayerWmp)
        return;
    try {
        // A missing player and a thrown refusal both end at the message below.
        if (MediaPlayer) {
            MediaPlayer->setFullScreen(true);
            return;
        }
    } catch (const std::exception&) {
        // refused: not playing now
    }
    ShowMessage(QStringLiteral("Cannot go to full screen mode at the moment, please use this "
                               "function when the channel is playing."));
}
