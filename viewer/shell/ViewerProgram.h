#pragma once

#include "DeveloperCommands.h"
#include "ViewerServices.h"

class Application;

// The viewer from taking the database lock to its end: the main window, the
// message loop, the shutdown, and, when the user chose a scan, the scanner,
// started only once the database has been written back and the lock let go.
// `command`, when given, runs once the window is shown. Returns the
// program's exit code.
int RunViewer(Application& app, const ViewerServices& services, WindowCommand command = nullptr);
