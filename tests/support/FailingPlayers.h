#pragma once

#include "PlayerFactory.h"
#include "RealAudio.h"
#include "WindowsMediaPlayer.h"

#include <stdexcept>

// Players that cannot be made, as on a system without them: the second
// player never, the media player when asked to fail.
class FailingPlayers : public PlayerFactory {
public:
    explicit FailingPlayers(bool mediaFails)
        : PlayerFactory({"null", "null"}), m_mediaFails(mediaFails) {}
    std::unique_ptr<TWindowsMediaPlayer> CreateMediaPlayer(QWidget* parent) override {
        if (m_mediaFails)
            throw std::runtime_error("no media player");
        return PlayerFactory::CreateMediaPlayer(parent);
    }
    std::unique_ptr<TRealAudio> CreateRealPlayer(QWidget*) override {
        throw std::runtime_error("no real player");
    }

private:
    bool m_mediaFails;
};
