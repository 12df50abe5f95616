#pragma once

#include "MpvPlayer.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

// The player as a window control: a black area filling its parent that
// shows the player's video when it draws into a view, and fills the screen
// with it on request.
class PlayerWidget : public QWidget {
    Q_OBJECT
public:
    // Throws std::runtime_error when the player cannot be made.
    PlayerWidget(const MpvPlayer::Options& options, QWidget* parent);
    ~PlayerWidget() override;

    MpvPlayer& player() { return *m_player; }
    const MpvPlayer& player() const { return *m_player; }

    // Fills the screen in a window of its own; Escape or a double click
    // puts it back where it was.
    void enterFullScreen();
    void leaveFullScreen();
    bool isFullScreenShown() const { return m_fullScreen; }

signals:
    // Back in its place, at the size it had; its owner may have resized
    // the place meanwhile.
    void fullScreenLeft();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    MpvPlayer* m_player; // owned through the QObject tree
    QWidget* m_view = nullptr;
    bool m_fullScreen = false;
    // Where the control sits while it fills the screen.
    QPointer<QWidget> m_home;
    QPointer<QWidget> m_siblingAbove;
    QRect m_homeGeometry;
};
