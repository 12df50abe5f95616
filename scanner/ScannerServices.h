#pragma once

#include <QString>
#include <chrono>

class Dialogs;
class Shell;

// What the scanner is given at start: the real services in the program,
// scripted ones in tests.
struct ScannerServices {
    Dialogs& dialogs;
    Shell& shell;
    QString programFolder; // ends with a separator
    QString tempFolder;    // ends with a separator
    // How long one probe may run before it is ended.
    std::chrono::milliseconds probeLimit{20000};
    // How many probes run at once; 1 probes one address after the other.
    int parallelProbes = 1;
};
