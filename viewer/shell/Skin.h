#pragma once

#include <QString>

// The dark skin of the main window. Its rules name the window's own panels,
// so they never reach the boxes, choosers and windows opened over it, which
// are children of the window and would otherwise take its white text on
// their own light ground.
const QString& WindowStyleSheet();

// The look of the window's own menus (the menu buttons', the lists' and the
// tray's); a submenu takes its menu's look.
const QString& MenuStyleSheet();
