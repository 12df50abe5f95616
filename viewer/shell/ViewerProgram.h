#pragma once

#include "ViewerServices.h"

#include <QString>
#include <functional>

class Application;
class TfrmMain;

// The viewer from taking the database lock to its end: the main window, the
// message loop, the shutdown, and, when the user chose a scan, the scanner,
// started only once the database has been written back and the lock let go.
// `atStart`, when given, runs once the window is shown. A `playlist` to
// import is handed to the viewer that already uses the database, when one
// does and answers on the session bus. Returns the program's exit code.
int RunViewer(Application& app, const ViewerServices& services,
              std::function<void(TfrmMain&)> atStart = {}, const QString& playlist = {});
