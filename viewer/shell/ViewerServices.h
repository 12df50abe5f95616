#pragma once

#include <QString>

class Clock;
class Dialogs;
class PlayerFactory;
class Shell;

// What the viewer is given at start: the real services in the program, scripted
// ones in tests.
struct ViewerServices {
    Dialogs& dialogs;
    Shell& shell;
    PlayerFactory& players;
    QString programFolder;  // ends with a separator
    QString tempFolder;     // ends with a separator
    Clock* clock = nullptr; // the system clock when none is given
};
