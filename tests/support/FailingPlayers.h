#pragma once

#include "PlayerFactory.h"
#include "PlayerWidget.h"

#include <stdexcept>

// Players that cannot be made, as on a system without them: the RealMedia
// player never, the media player when asked to fail.
class FailingPlayers : public PlayerFactory {
public:
    explicit FailingPlayers(bool mediaFails)
        : PlayerFactory({"null", "null"}), m_mediaFails(mediaFails) {}
    std::unique_ptr<PlayerWidget> CreatePlayer(QWidget* parent, const QString& name) override {
        if (name != QLatin1String("MediaPlayer") || m_mediaFails)
            throw std::runtime_error("no player");
        return PlayerFactory::CreatePlayer(parent, name);
    }

private:
    bool m_mediaFails;
};
