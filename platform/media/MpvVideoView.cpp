/*
 * Draws libmpv's video into a Qt OpenGL widget. Qt calls initializeGL() once a drawing context
 * exists, which ties a render context to the player and then lets waiting playback start. From
 * then on a new frame only requests a repaint, and paintGL() does the drawing. The render context
 * must be freed while its OpenGL context still exists and before the player's handle goes.
 */
#include "MpvVideoView.h"

#include "MpvPlayer.h"

#include <mpv/render_gl.h>

#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace {

void* procAddress(void*, const char* name) {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
}

} // namespace

MpvVideoView::MpvVideoView(MpvPlayer& player, QWidget* parent)
    : QOpenGLWidget(parent), m_player(player) {
    // A new address or a stop clears the picture of the one before, also
    // when no new frame follows (sound only).
    connect(&player, &MpvPlayer::stateChanged, this, qOverload<>(&QWidget::update));
}

// Freed here because the base class destroys the OpenGL context after this part of the object is
// gone.
MpvVideoView::~MpvVideoView() {
    freeRenderContext();
}

void MpvVideoView::freeRenderContext() {
    // Both the dying OpenGL context and the destructor come here; whichever is second finds null
    // and does nothing.
    if (!m_render)
        return;
    // mpv deletes its OpenGL objects in the free call, so their context has to be current.
    makeCurrent();
    mpv_render_context_free(m_render);
    m_render = nullptr;
    doneCurrent();
}

void MpvVideoView::initializeGL() {
    // A widget moved to another window gets a new context; mpv's objects
    // belong to the old one.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &MpvVideoView::freeRenderContext,
            Qt::UniqueConnection);
    mpv_opengl_init_params glInit{&procAddress, nullptr};
    // A writable array, since the parameter takes a plain void pointer.
    char apiType[] = MPV_RENDER_API_TYPE_OPENGL;
    mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, apiType},
                                 {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (mpv_render_context_create(&m_render, m_player.handle(), params) < 0) {
        m_render = nullptr; // no picture, but sound still plays
    } else {
        mpv_render_context_set_update_callback(
            m_render,
            [](void* view) {
                // mpv may call this on a thread of its own, where widgets must not be touched, so
                // the repaint is queued to the GUI thread.
                QMetaObject::invokeMethod(static_cast<MpvVideoView*>(view), "update",
                                          Qt::QueuedConnection);
            },
            this);
    }
    // Also reached when creation failed; otherwise a play waiting for the view would never start,
    // not even its sound.
    m_player.setRenderReady();
}

void MpvVideoView::paintGL() {
    QOpenGLFunctions* gl = context()->functions();
    gl->glClearColor(0, 0, 0, 1);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    if (!m_render)
        return;
    // mpv wants device pixels: a view of 800 by 450 at ratio 1.5 is drawn as 1200 by 675.
    const qreal ratio = devicePixelRatioF();
    mpv_opengl_fbo fbo{static_cast<int>(defaultFramebufferObject()),
                       static_cast<int>(width() * ratio), static_cast<int>(height() * ratio), 0};
    // OpenGL counts rows from the bottom, so without the flip the picture would stand on its head.
    int flipY = 1;
    mpv_render_param params[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
                                 {MPV_RENDER_PARAM_FLIP_Y, &flipY},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    mpv_render_context_render(m_render, params);
}
