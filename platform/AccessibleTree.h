#pragma once

// What screen readers find from the application down, where Qt's own tree
// leaves gaps: a program's own top-level window is a frame (Qt gives a
// plain widget window the role of a filler), and a pop-up menu shown is a
// child of the application (Qt names the application as the menu's parent
// but leaves pop-ups out of its children, so a reader walking down never
// finds the menu), and a menu item pressed by a reader is chosen once the
// reader's call has returned. Once, before anything asks for the
// application's accessible interface.
void InstallAccessibleTree();
