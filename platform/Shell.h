#pragma once

#include <QString>
#include <QStringList>

// Opening addresses in the user's browser and starting programs, given to the
// programs so tests can see what would have been opened.
class Shell {
public:
    virtual ~Shell() = default;
    // The result is not reported: a missing browser is not an error here.
    virtual void openUrl(const QString& address) = 0;
    // Starts a program of the program folder, detached; arguments are passed
    // as a list, never through a command interpreter.
    virtual bool startProgram(const QString& fileName, const QStringList& arguments) = 0;
};

class DesktopShell : public Shell {
public:
    void openUrl(const QString& address) override;
    bool startProgram(const QString& fileName, const QStringList& arguments) override;
};
