#pragma once

#include <QOpenGLWidget>

class MpvPlayer;
struct mpv_render_context;

// Draws a player's video with libmpv's render API, so the picture stays
// inside the window on X11 and Wayland alike.
class MpvVideoView : public QOpenGLWidget {
    Q_OBJECT
public:
    MpvVideoView(MpvPlayer& player, QWidget* parent);
    ~MpvVideoView() override;

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    void freeRenderContext();

    MpvPlayer& m_player;
    mpv_render_context* m_render = nullptr;
};
