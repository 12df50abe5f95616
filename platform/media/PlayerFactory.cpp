#include "PlayerFactory.h"

#include "RealAudio.h"
#include "WindowsMediaPlayer.h"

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

std::unique_ptr<TWindowsMediaPlayer> PlayerFactory::CreateMediaPlayer(QWidget* parent) {
    return std::make_unique<TWindowsMediaPlayer>(m_options, parent);
}

std::unique_ptr<TRealAudio> PlayerFactory::CreateRealPlayer(QWidget* parent) {
    return std::make_unique<TRealAudio>(m_options, parent);
}
