#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CentreOnScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

QRect PlaceOnScreens(QRect remembered, QSize minimum, const QList<QRect>& screens) {
    if (remembered.width() <= 0 || remembered.height() <= 0)
        return {};
    remembered.setSize(remembered.size().expandedTo(minimum));
    // The strip a title bar takes: enough of it to grab and drag the window.
    constexpr int kGrabWidth = 100;
    constexpr int kGrabHeight = 30;
    const QRect topEdge(remembered.topLeft(), QSize(remembered.width(), kGrabHeight));
    for (const QRect& screen : screens) {
        const QRect shown = topEdge.intersected(screen);
        if (shown.width() >= kGrabWidth && shown.height() >= kGrabHeight)
            return remembered;
    }
    return {};
}

QList<QRect> AvailableScreenAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}
