#include "PlayerWidget.h"

#include "MpvVideoView.h"

#include <QVBoxLayout>

PlayerWidget::PlayerWidget(const MpvPlayer::Options& options, QWidget* parent)
    : QWidget(parent), m_player(new MpvPlayer(options, this)) {
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_player->drawsIntoView()) {
        m_view = new MpvVideoView(*m_player, this);
        layout->addWidget(m_view);
    }
}

PlayerWidget::~PlayerWidget() {
    // The drawing context must go before the player it draws.
    delete m_view;
    delete m_player;
}
