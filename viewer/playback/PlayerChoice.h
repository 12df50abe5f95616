#pragma once

#include <QString>

// Which embedded player serves a station's address text.

// The kind of player for the text: 2 web page, 1 RealMedia, 0 the media
// player (Playback's PlayerWeb, PlayerReal, PlayerWmp).
int PlayerKindFor(const QString& text);

// Media player states in which a channel counts as on its way or playing.
bool IsActiveMediaState(int playState);

// The player volume for a slider value: the slider's 0 to 100 become 0 to 500.
constexpr int PlayerVolume(int sliderValue) {
    return 5 * sliderValue;
}
