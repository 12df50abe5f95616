// One command that plays or stops, whichever fits what the player does now.
#include "PlayerChoice.h"
#include "RealAudio.h"
#include "WindowsMediaPlayer.h"
#include "uMain.h"

bool TfrmMain::channelPlays() const {
    switch (PlayerKind) {
    case PlayerWmp:
        return MediaPlayer && IsActiveMediaState(MediaPlayer->playState());
    case PlayerReal:
        try {
            return RealPlayer && RealPlayer->CanStop() != 0;
        } catch (const std::exception&) {
            return false;
        }
    default:
        return false; // a web page shows, it does not play
    }
}

void TfrmMain::playOrStop() {
    if (channelPlays())
        actStopExecute();
    else
        playSelection();
}

void TfrmMain::playSelectedOrFirst() {
    if (SelectedStation() || selectFirstStation())
        playSelection();
}
