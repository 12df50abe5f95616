#include "TCIPYButton.h"

#include "PictureButtonAccessible.h"

#include <QKeyEvent>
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
    setAttribute(Qt::WA_Hover); // repaint as the mouse enters and leaves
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

void TCIPYButton::paintEvent(QPaintEvent*) {
    const QPixmap* picture = &m_pictures.normal;
    if (!isEnabled())
        picture = &m_pictures.disabled;
    else if (isDown())
        picture = &m_pictures.pressed;
    else if (isChecked())
        picture = &m_pictures.down;
    else if (underMouse())
        picture = &m_pictures.highlighted;
    QPainter painter(this);
    painter.drawPixmap(rect(), *picture);
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(focusColour(), 2));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }
}
