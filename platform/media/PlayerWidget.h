#pragma once

#include "MpvPlayer.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

// A libmpv player as a window control: a black area filling its parent that
// shows the player's video when it draws into a view.
class PlayerWidget : public QWidget {
    Q_OBJECT
public:
    // The controls' volume scale: 0 to 500 (five times the viewer's slider).
    static constexpr int MaxVolume = 500;
    // The loudness in percent for a volume on that scale: 0 is silent, the
    // start volume 50 half loud, 500 full; the whole scale stays of use.
    static double LoudnessFor(int volume);

    PlayerWidget(const MpvPlayer::Options& options, QWidget* parent);
    ~PlayerWidget() override;

    // The player's loudness in percent, as libmpv has it now.
    double loudness() const { return m_player->volume(); }
    // The headers the next address is opened with (see MpvPlayer).
    void setStreamHeaders(const StreamHeaders& headers) { m_player->setStreamHeaders(headers); }
    const StreamHeaders& streamHeaders() const { return m_player->streamHeaders(); }
    // Whether what is open shows moving pictures.
    bool hasVideo() const { return m_player->hasVideo(); }
    // The song the stream names now; empty while none is known.
    const QString& streamTitle() const { return m_player->streamTitle(); }

    // Fills the screen in a window of its own; Escape or a double click
    // puts it back where it was.
    void enterFullScreen();
    void leaveFullScreen();
    bool isFullScreenShown() const { return m_fullScreen; }

signals:
    // Back in its place, at the size it had; its owner may have resized
    // the place meanwhile.
    void fullScreenLeft();
    void streamTitleChanged(const QString& title);

protected:
    MpvPlayer& player() { return *m_player; }
    const MpvPlayer& player() const { return *m_player; }
    // A volume on the controls' scale.
    void setScaledVolume(int volume);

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
