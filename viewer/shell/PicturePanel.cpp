/*
 * Loads up to three SVG pictures and paints them side by side over the panel's full height. An
 * empty resource name leaves its slot null, which takes no width and is skipped when painting.
 */
#include "PicturePanel.h"

#include <QPainter>

namespace {

std::unique_ptr<QSvgRenderer> loadPicture(const QString& resource) {
    if (resource.isEmpty())
        return nullptr;
    return std::make_unique<QSvgRenderer>(resource);
}

int naturalWidth(const std::unique_ptr<QSvgRenderer>& picture) {
    return picture ? picture->defaultSize().width() : 0;
}

} // namespace

PicturePanel::PicturePanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_StyledBackground);
}

void PicturePanel::setPictures(const QString& left, const QString& middle, const QString& right) {
    m_left = loadPicture(left);
    m_middle = loadPicture(middle);
    m_right = loadPicture(right);
    update();
}

void PicturePanel::setPicture(const QString& stretched) {
    setPictures({}, stretched, {});
}

void PicturePanel::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event); // the style sheet's background first
    QPainter painter(this);
    // The left picture takes its width first and the right one what remains. Natural widths of 80
    // and 60 in a panel 100 wide become 80 and 20, with 0 left for the middle, so no width turns
    // negative.
    const int leftWidth = std::min(naturalWidth(m_left), width());
    const int rightWidth = std::min(naturalWidth(m_right), width() - leftWidth);
    if (m_middle)
        m_middle->render(&painter,
                         QRectF(leftWidth, 0, width() - leftWidth - rightWidth, height()));
    if (m_left)
        m_left->render(&painter, QRectF(0, 0, leftWidth, height()));
    if (m_right)
        m_right->render(&painter, QRectF(width() - rightWidth, 0, rightWidth, height()));
}
