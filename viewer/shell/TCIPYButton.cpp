#include "TCIPYButton.h"

#include "PictureButtonAccessible.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

namespace {

// The keys a focused button takes for itself, before any shortcut of the
// window sees them.
bool PressesButton(const QKeyEvent& key) {
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    return key.key() == Qt::Key_Space || key.key() == Qt::Key_Return ||
           key.key() == Qt::Key_Enter || key.key() == Qt::Key_Select;
}

} // namespace

TCIPYButton::TCIPYButton(const QString& name, const QString& hint, QWidget* parent)
    : QAbstractButton(parent), m_hint(QString(hint).remove(QLatin1Char('&'))),
      m_mnemonic(QKeySequence::mnemonic(hint)) {
    InstallPictureButtonAccessible();
    setObjectName(name);
    setToolTip(m_hint);
    setAccessibleName(m_hint);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches it; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

void TCIPYButton::setPictures(ButtonPictures pictures) {
    m_pictures = std::move(pictures);
    update();
}

void TCIPYButton::setDownPicture(QPixmap picture) {
    m_pictures.down = std::move(picture);
    update();
}

void TCIPYButton::setStaysDown(bool down) {
    Q_ASSERT(isCheckable());
    setChecked(down);
}

void TCIPYButton::setKeyText(const QString& keys) {
    m_keyText = keys;
    setToolTip(keys.isEmpty() ? m_hint : QStringLiteral("%1 (%2)").arg(m_hint, keys));
}

const QColor& TCIPYButton::focusColour() {
    static const QColor amber(255, 200, 40);
    return amber;
}

bool TCIPYButton::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        PressesButton(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QAbstractButton::event(event);
}

void TCIPYButton::keyPressEvent(QKeyEvent* event) {
    // Space is the base class's (pressed on the key, clicked on its release).
    if (PressesButton(*event) && event->key() != Qt::Key_Space && event->key() != Qt::Key_Select) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void TCIPYButton::popup(QMenu* menu, QPoint at) {
    m_openMenu = menu;
    connect(menu, &QMenu::aboutToHide, this, &TCIPYButton::menuClosed, Qt::UniqueConnection);
    update();
    menu->popup(at);
}

void TCIPYButton::menuClosed() {
    m_openMenu = nullptr;
    // The menu held the pointer: the pointer may have left this button
    // without a word, or have come back to it. Qt tells the widget the
    // pointer goes to next, not this one, so until the pointer leaves, the
    // button follows it itself.
    setPointerOver(isVisible() && rect().contains(mapFromGlobal(QCursor::pos())));
    if (m_pointerOver && !m_following) {
        qApp->installEventFilter(this);
        m_following = true;
    }
}

void TCIPYButton::setPointerOver(bool over) {
    m_pointerOver = over;
    if (!over && m_following) {
        qApp->removeEventFilter(this);
        m_following = false;
    }
    update();
}

bool TCIPYButton::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseMove)
        setPointerOver(rect().contains(
            mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint())));
    return false;
}

void TCIPYButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    setPointerOver(true);
}

void TCIPYButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    setPointerOver(false);
}

TCIPYButton::Shown TCIPYButton::shown() const {
    if (!isEnabled())
        return Shown::Disabled;
    if (isDown())
        return Shown::Pressed;
    if (isChecked())
        return Shown::Down;
    if (m_pointerOver || (m_openMenu && m_openMenu->isVisible()))
        return Shown::Highlighted;
    return Shown::Normal;
}

void TCIPYButton::paintEvent(QPaintEvent*) {
    const QPixmap* pictures[] = {&m_pictures.normal, &m_pictures.highlighted, &m_pictures.pressed,
                                 &m_pictures.down, &m_pictures.disabled};
    QPainter painter(this);
    painter.drawPixmap(rect(), *pictures[int(shown())]);
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(focusColour(), 2));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }
}
