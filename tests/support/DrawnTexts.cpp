/*
 * Finds out which texts a widget draws, in what colour, on what background and where. DrawnTexts()
 * renders the window onto a NotingDevice, whose engine passes shapes and pictures on to an image
 * but only writes down the texts. As no glyph reaches the image, the pixels in a text's box show
 * purely what lies behind it. After rendering, that background is measured, the colours are
 * blended to opaque ones and each text gets the name of its widget.
 */
#include "DrawnTexts.h"

#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace {

// Paints everything but text onto an image, and notes each text instead.
class TextNoting : public QPaintEngine {
public:
    // AllFeatures tells QPainter that the engine copes with everything itself, so painting isn't
    // split up or emulated before it gets here.
    explicit TextNoting(QImage& image) : QPaintEngine(AllFeatures), m_image(image) {}

    QList<DrawnText> texts;

    // Ignores the device it is given and opens the inner painter on the image, which stays open
    // until end().
    bool begin(QPaintDevice*) override { return m_painter.begin(&m_image); }
    bool end() override { return m_painter.end(); }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override {
        // Only what has changed is carried over, so m_painter mirrors the outer painter's state.
        // drawTextItem() relies on this for pen, opacity and transform.
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyPen)
            m_painter.setPen(state.pen());
        if (dirty & DirtyBrush)
            m_painter.setBrush(state.brush());
        if (dirty & DirtyBrushOrigin)
            m_painter.setBrushOrigin(state.brushOrigin());
        if (dirty & DirtyFont)
            m_painter.setFont(state.font());
        if (dirty & DirtyHints)
            m_painter.setRenderHints(state.renderHints());
        if (dirty & DirtyCompositionMode)
            m_painter.setCompositionMode(state.compositionMode());
        if (dirty & DirtyOpacity)
            m_painter.setOpacity(state.opacity());
        // The transform first: a clip is set in the coordinates of the
        // transform of its time.
        if (dirty & DirtyTransform)
            m_painter.setTransform(state.transform());
        if (dirty & DirtyClipRegion)
            m_painter.setClipRegion(state.clipRegion(), state.clipOperation());
        if (dirty & DirtyClipPath)
            m_painter.setClipPath(state.clipPath(), state.clipOperation());
        // This comes after the clips because setting a clip region or path turns clipping on by
        // itself.
        if (dirty & DirtyClipEnabled)
            m_painter.setClipping(state.isClipEnabled());
    }

    void drawPath(const QPainterPath& path) override { m_painter.drawPath(path); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        if (mode == PolylineMode)
            m_painter.drawPolyline(points, count);
        else
            m_painter.drawPolygon(points, count,
                                  mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
    void drawRects(const QRectF* rects, int count) override { m_painter.drawRects(rects, count); }
    void drawLines(const QLineF* lines, int count) override { m_painter.drawLines(lines, count); }
    void drawEllipse(const QRectF& rect) override { m_painter.drawEllipse(rect); }
    void drawPoints(const QPointF* points, int count) override {
        m_painter.drawPoints(points, count);
    }
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override {
        m_painter.drawPixmap(target, pixmap, source);
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override {
        m_painter.drawImage(target, image, source, flags);
    }
    void drawTiledPixmap(const QRectF& target, const QPixmap& pixmap, const QPointF& at) override {
        m_painter.drawTiledPixmap(target, pixmap, at);
    }

    // The given point lies on the baseline, so the box begins one ascent above it: at (10, 30)
    // with ascent 12, descent 3 and width 40, it starts at (10, 18) and is 40 by 15. Background
    // and widget stay empty until DrawnTexts() fills them in.
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        QColor colour = m_painter.pen().color();
        colour.setAlphaF(colour.alphaF() * float(m_painter.opacity()));
        const QRectF box(at.x(), at.y() - item.ascent(), item.width(),
                         item.ascent() + item.descent());
        // Maps the box to image pixels, rounds it outwards and crops it to the image. Texts that
        // are left with no pixel, or are fully transparent, aren't noted.
        const QRect where = m_painter.transform().mapRect(box).toAlignedRect() & m_image.rect();
        if (colour.alpha() > 0 && !where.isEmpty())
            texts << DrawnText{item.text(), {}, colour, {}, where};
    }

private:
    QImage& m_image;
    QPainter m_painter;
};

// An image that paints through TextNoting.
class NotingDevice : public QPaintDevice {
public:
    explicit NotingDevice(QSize size, int dpi)
        : m_image(size, QImage::Format_ARGB32_Premultiplied), m_engine(m_image), m_dpi(dpi) {
        // Unpainted pixels keep an alpha of 0, by which DrawnTexts() can tell them from painted
        // ones.
        m_image.fill(Qt::transparent);
    }
    ~NotingDevice() override = default;

    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QImage& image() const { return m_image; }
    QList<DrawnText>& texts() { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return m_image.width();
        case PdmHeight:
            return m_image.height();
        case PdmWidthMM:
            // An inch is 25.4 mm, kept in whole numbers: 960 pixels at 96 dpi give 960 * 254 / 960
            // = 254 mm.
            return m_image.width() * 254 / (10 * m_dpi);
        case PdmHeightMM:
            return m_image.height() * 254 / (10 * m_dpi);
        case PdmNumColors:
            return 0;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDevicePixelRatio:
            // With a ratio of 1, an image pixel is one widget coordinate, so WidgetAt() can take
            // the boxes as they are.
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    // Declared before m_engine, which refers to it and must be destroyed first.
    QImage m_image;
    mutable TextNoting m_engine;
    int m_dpi;
};

// The colour found most often in `area` of `image`.
QColor MostCommon(const QImage& image, QRect area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb most = 0;
    int mostCount = -1;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        if (count.value() > mostCount) {
            most = count.key();
            mostCount = count.value();
        }
    }
    return QColor::fromRgba(most);
}

// `colour` as it shows over the opaque `behind`.
QColor Over(const QColor& colour, const QColor& behind) {
    const float alpha = colour.alphaF();
    return QColor::fromRgbF(colour.redF() * alpha + behind.redF() * (1 - alpha),
                            colour.greenF() * alpha + behind.greenF() * (1 - alpha),
                            colour.blueF() * alpha + behind.blueF() * (1 - alpha));
}

// The name the widget at `where` goes by, for the messages of the tests.
QString WidgetAt(QWidget* window, QPoint where) {
    QWidget* widget = window->childAt(where);
    if (!widget)
        widget = window;
    return widget->objectName().isEmpty() ? QLatin1String(widget->metaObject()->className())
                                          : widget->objectName();
}

} // namespace

QList<DrawnText> DrawnTexts(QWidget* window) {
    NotingDevice device(window->size(), window->logicalDpiY());
    {
        // The inner block ends the painter, and with it the one on the image, before the pixels
        // are read.
        QPainter painter(&device);
        window->render(&painter, {}, {}, QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    QList<DrawnText> texts = device.texts();
    for (DrawnText& text : texts) {
        text.behind = MostCommon(device.image(), text.where);
        // What shows through an unpainted spot is the window's own colour.
        if (text.behind.alpha() < 255)
            text.behind = Over(text.behind, window->palette().color(QPalette::Window));
        // Must follow the step above, since Over() needs an opaque background.
        text.colour = Over(text.colour, text.behind);
        text.widget = WidgetAt(window, text.where.center());
    }
    return texts;
}
