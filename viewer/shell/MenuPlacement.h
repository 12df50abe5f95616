#pragma once

#include <QPoint>

// Where a menu button's popup opens: right of the button's left edge and
// below the top bar. Every button uses the File button's top (5) and
// height (29) for the height, so all menus open 84 pixels below the
// window's top edge.
inline QPoint MenuPopupPoint(QPoint windowTopLeft, int buttonLeft) {
    constexpr int fileButtonTop = 5;
    constexpr int fileButtonHeight = 29;
    return {windowTopLeft.x() + buttonLeft + 6,
            windowTopLeft.y() + fileButtonTop + fileButtonHeight + 50};
}
