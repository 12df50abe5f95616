#include "PlayerWidget.h"

#include "MpvVideoView.h"

#include <QKeyEvent>
#include <QScreen>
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

void PlayerWidget::enterFullScreen() {
    if (isFullScreenShown())
        return;
    m_fullScreen = true;
    m_home = parentWidget();
    m_homeGeometry = geometry();
    // The sibling just above, so the control goes back to its place in the
    // stack of the panel's children.
    m_siblingAbove = nullptr;
    if (m_home) {
        const QObjectList& siblings = m_home->children();
        for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size() && !m_siblingAbove; ++i)
            m_siblingAbove = qobject_cast<QWidget*>(siblings[i]);
    }
    QScreen* screen = this->screen();
    setParent(nullptr, Qt::Window);
    setCursor(Qt::BlankCursor);
    setGeometry(screen->geometry()); // also where no window manager does it
    showFullScreen();
    activateWindow();
    setFocus();
}

void PlayerWidget::leaveFullScreen() {
    if (!isFullScreenShown())
        return;
    m_fullScreen = false;
    unsetCursor();
    setParent(m_home, Qt::Widget);
    if (m_siblingAbove)
        stackUnder(m_siblingAbove);
    show();
    setGeometry(m_homeGeometry);
    // The keys go back to the window the picture came from.
    if (m_home)
        window()->activateWindow();
    emit fullScreenLeft();
}

void PlayerWidget::keyPressEvent(QKeyEvent* event) {
    // Escape, or a full-screen key again.
    const bool leaves =
        event->key() == Qt::Key_Escape || event->key() == Qt::Key_F11 || event->key() == Qt::Key_F;
    if (isFullScreenShown() && leaves && !(event->modifiers() & ~Qt::KeypadModifier)) {
        leaveFullScreen();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PlayerWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (isFullScreenShown()) {
        leaveFullScreen();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}
