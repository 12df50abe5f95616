#pragma once

#include <QString>
#include <QStringList>
#include <exception>

class Dialogs;

// Each text of `args` in turn replaces the first "%s" left in the message;
// with none left it goes in front.
QString SubstituteArgs(QString message, const QStringList& args);

// The plain boxes of the programs, each kind with its title, through the
// dialogs service a part was given.
void ShowError(Dialogs& dialogs, const QString& message);
void ShowInfo(Dialogs& dialogs, const QString& message);
bool AskConfirm(Dialogs& dialogs, const QString& message);
// The text, an OK button and the title "Orvanta".
void ShowMessage(Dialogs& dialogs, const QString& text);

// What an exception says, for a box; call inside a catch block.
QString CurrentFailureText();

// Runs `step` where an exception must not go on: in a slot, an event
// handler or a command. What it throws becomes a plain box, and the program
// goes on.
template <typename Step> void ReportFailures(Dialogs& dialogs, Step&& step) noexcept {
    try {
        step();
    } catch (...) {
        ShowMessage(dialogs, CurrentFailureText());
    }
}
