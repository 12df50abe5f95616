#pragma once

#include "ScannerServices.h"

class Application;

// The scanner from taking the database lock to its end: the window, the
// message loop, the write-back, and, when the user asked for it, the viewer,
// started only once the database has been written back and the lock let go.
// Returns the program's exit code.
int RunScanner(Application& app, const ScannerServices& services);
