/*
 * Works out where windows go, with plain rectangle arithmetic kept apart from the calls that ask
 * Qt for the screens. PlaceOnScreens and BesideOwner take the areas as arguments, which
 * AvailableScreenAreas can supply, and so depend on no real display.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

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
        // A window at x = 1850 on a screen 1920 wide shows 70 pixels of its top strip, under the
        // 100 needed, so that screen does not count.
        const QRect shown = topEdge.intersected(screen);
        if (shown.width() >= kGrabWidth && shown.height() >= kGrabHeight)
            return remembered;
    }
    return {};
}

QPoint BesideOwner(QSize size, const QRect& owner, const QRect& screen) {
    constexpr int kGap = 8;
    int x = owner.right() + 1 + kGap;
    if (x + size.width() > screen.right() + 1) {
        x = owner.left() - kGap - size.width();
        if (x < screen.left())
            x = screen.right() + 1 - size.width();
    }
    x = std::max(x, screen.left());
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires, when the window is taller than the screen.
    const int y = std::clamp(owner.top(), screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - size.height()));
    return {x, y};
}

QList<QRect> AvailableScreenAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}
