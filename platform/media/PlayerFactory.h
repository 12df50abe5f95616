#pragma once

#include "MpvPlayer.h"

#include <memory>

class QWidget;
class TRealAudio;
class TWindowsMediaPlayer;

// Makes the embedded players, so tests choose real players with null outputs
// (or a factory that fails) and the programs the ones that draw and sound.
class PlayerFactory {
public:
    explicit PlayerFactory(MpvPlayer::Options options) : m_options(std::move(options)) {}
    virtual ~PlayerFactory() = default;

    // Video drawn in the window when OpenGL is there, libmpv's choice of
    // sound; ORVANTA_VIDEO_OUTPUT and ORVANTA_AUDIO_OUTPUT override them
    // ("null" for runs without a screen or sound card).
    static MpvPlayer::Options DefaultOptions();

    // Both throw std::runtime_error when the player cannot be created.
    virtual std::unique_ptr<TWindowsMediaPlayer> CreateMediaPlayer(QWidget* parent);
    virtual std::unique_ptr<TRealAudio> CreateRealPlayer(QWidget* parent);

private:
    MpvPlayer::Options m_options;
};
