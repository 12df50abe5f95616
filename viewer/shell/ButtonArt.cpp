/*
 * Paints button pictures in code. Each public picture function passes a small content painter to
 * drawAllFaces, which runs it once per face; drawFace paints the background and border and picks
 * the ink, and the content painter adds the glyph or caption in that ink.
 */
#include "ButtonArt.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <functional>

namespace {

const QColor kAccent(128, 255, 255);
const QColor kListBlue(14, 69, 110);

enum class Face { Normal, Highlighted, Pressed, Down, Disabled };

// Draws the face, then the content; `drawContent` gets the rectangle and
// the colour to draw in.
QPixmap drawFace(QSize size, Face face,
                 const std::function<void(QPainter&, QRectF, QColor)>& drawContent) {
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // The pixmap holds device pixels while the painting below stays in logical ones: at a ratio of
    // 2, a 58 by 50 button gets 116 by 100 pixels.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    // Inset by a pixel on each side, so the border's stroke isn't cut off at the pixmap's edge.
    const QRectF outline = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
    QPainterPath shape;
    shape.addRoundedRect(outline, 4, 4);
    QLinearGradient fill(outline.topLeft(), outline.bottomLeft());
    switch (face) {
    case Face::Highlighted:
        fill.setColorAt(0, kListBlue.lighter(170));
        fill.setColorAt(1, kListBlue);
        break;
    case Face::Pressed:
    case Face::Down:
        fill.setColorAt(0, Qt::black);
        fill.setColorAt(1, kListBlue.darker(120));
        break;
    default:
        fill.setColorAt(0, kListBlue.darker(140));
        fill.setColorAt(1, QColor(0, 0, 0, 200));
        break;
    }
    painter.fillPath(shape, fill);
    painter.setPen(QPen(face == Face::Down ? kAccent : QColor(255, 255, 255, 40), 1));
    painter.drawPath(shape);

    QColor ink = Qt::white;
    if (face == Face::Highlighted || face == Face::Down)
        ink = kAccent;
    else if (face == Face::Disabled)
        ink = QColor(128, 128, 128);
    // Only the content moves while pressed, a pixel right and down; the face stays put.
    const QRectF content = face == Face::Pressed ? outline.translated(1, 1) : outline;
    drawContent(painter, content, ink);
    return pixmap;
}

ButtonPictures drawAllFaces(QSize size,
                            const std::function<void(QPainter&, QRectF, QColor)>& drawContent) {
    return {drawFace(size, Face::Normal, drawContent),
            drawFace(size, Face::Highlighted, drawContent),
            drawFace(size, Face::Pressed, drawContent), drawFace(size, Face::Down, drawContent),
            drawFace(size, Face::Disabled, drawContent)};
}

} // namespace

ButtonPictures GlyphButtonPictures(QSize size, const QString& glyph) {
    auto renderer = std::make_shared<QSvgRenderer>(glyph);
    return drawAllFaces(size, [renderer](QPainter& painter, QRectF area, QColor ink) {
        // The glyph is drawn white; tint it by painting the colour through it.
        const qreal side = std::min(area.width(), area.height()) * 0.62;
        // For a 58 by 50 button the outline is 56 by 48, so the glyph is a square of 48 * 0.62 =
        // 29.76, centred.
        const QRectF box(area.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
        // Twice the logical size, here 60 by 60, so the glyph stays sharp on dense screens.
        QImage glyphImage((box.size() * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
        glyphImage.fill(Qt::transparent);
        {
            QPainter glyphPainter(&glyphImage);
            renderer->render(&glyphPainter);
            if (ink != Qt::white) {
                // SourceAtop colours only where the glyph has already painted, and an alpha of 160
                // lets some white show through.
                glyphPainter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
                glyphPainter.fillRect(glyphImage.rect(),
                                      QColor(ink.red(), ink.green(), ink.blue(), 160));
            }
        }
        painter.drawImage(box, glyphImage);
    });
}

namespace {

QFont CaptionFont() {
    QFont font = QApplication::font();
    font.setBold(true);
    return font;
}

} // namespace

int CaptionWidth(const QString& caption) {
    // As tight as the artwork sets its own captions.
    return QFontMetrics(CaptionFont()).size(Qt::TextShowMnemonic, caption).width();
}

ButtonPictures CaptionButtonPictures(QSize size, const QString& caption, QColor textColour) {
    return drawAllFaces(size, [caption, textColour](QPainter& painter, QRectF area, QColor ink) {
        painter.setFont(CaptionFont());
        // White ink marks the faces without a colour of their own, Normal and Pressed; the others
        // override the caller's colour.
        painter.setPen(ink == Qt::white ? textColour : ink);
        painter.drawText(area, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
    });
}
