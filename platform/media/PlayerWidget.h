#pragma once

#include "MpvPlayer.h"

#include <QWidget>

// A libmpv player as a window control: a black area filling its parent that
// shows the player's video when it draws into a view.
class PlayerWidget : public QWidget {
    Q_OBJECT
public:
    PlayerWidget(const MpvPlayer::Options& options, QWidget* parent);
    ~PlayerWidget() override;

protected:
    MpvPlayer& player() { return *m_player; }
    const MpvPlayer& player() const { return *m_player; }

private:
    MpvPlayer* m_player; // owned through the QObject tree
    QWidget* m_view = nullptr;
};
