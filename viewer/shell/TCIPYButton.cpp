#include "TCIPYButton.h"

#include <QPainter>

TCIPYButton::TCIPYButton(const QString& name, const QString& hint, QWidget* parent)
    : QAbstractButton(parent) {
    setObjectName(name);
    setToolTip(hint);
    setAccessibleName(hint);
    setCursor(Qt::PointingHandCursor);
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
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
}
