#pragma once

#include "MpvPlayer.h"

#include <memory>

class PlayerWidget;
class QWidget;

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

    // A player in `parent` named `name` (its object name). Throws
    // std::runtime_error when it cannot be created.
    virtual std::unique_ptr<PlayerWidget> CreatePlayer(QWidget* parent, const QString& name);

private:
    MpvPlayer::Options m_options;
};
