#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Opening addresses in the user's browser and starting programs, given to the
// programs so tests can see what would have been opened.
class Shell {
public:
    virtual ~Shell() = default;
    // Why an address could not be opened, for the user.
    using OpenFailed = std::function<void(const QString& reason)>;
    // Opens the address in the user's browser without waiting for it;
    // `failed` runs later, with the reason, when no browser could be started.
    virtual void openUrl(const QString& address, OpenFailed failed) = 0;
    // Starts a program of the program folder, detached; arguments are passed
    // as a list, never through a command interpreter.
    virtual bool startProgram(const QString& fileName, const QStringList& arguments) = 0;
};

class DesktopShell : public Shell {
public:
    // Through the desktop's opener, xdg-open: its exit code tells whether a
    // browser took the address, which Qt's own opening does not.
    void openUrl(const QString& address, OpenFailed failed) override;
    bool startProgram(const QString& fileName, const QStringList& arguments) override;
};
