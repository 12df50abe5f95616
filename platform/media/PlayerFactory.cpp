/*
 * Picks the outputs for new players and builds player widgets from the stored options. A video
 * output named in the environment wins without OpenGL being tried.
 */
#include "PlayerFactory.h"

#include "PlayerWidget.h"

#include <QOpenGLContext>

namespace {

bool openGLAvailable() {
    QOpenGLContext context;
    return context.create();
}

} // namespace

MpvPlayer::Options PlayerFactory::DefaultOptions() {
    MpvPlayer::Options options;
    const QString video = qEnvironmentVariable("ORVANTA_VIDEO_OUTPUT");
    if (!video.isEmpty())
        options.videoOutput = video;
    else if (!openGLAvailable())
        options.videoOutput = QStringLiteral("null"); // sound only
    options.audioOutput = qEnvironmentVariable("ORVANTA_AUDIO_OUTPUT");
    return options;
}

// A given parent owns the widget too, so the returned pointer must be released or destroyed before
// that parent.
std::unique_ptr<PlayerWidget> PlayerFactory::CreatePlayer(QWidget* parent, const QString& name) {
    auto player = std::make_unique<PlayerWidget>(m_options, parent);
    player->setObjectName(name);
    return player;
}
