#pragma once

#include <QString>
#include <QStringList>

class Dialogs;

// The viewer's shared message boxes. Each text of `args` in turn replaces the
// first "%s" left in the message; with none left it goes in front.
QString SubstituteArgs(QString message, const QStringList& args);

void ShowError(const QString& message, const QStringList& args = {});
void ShowInfo(const QString& message, const QStringList& args = {});
bool AskConfirm(const QString& message, const QStringList& args = {});
// The plain box: the text, an OK button and the title "Orvanta".
void ShowMessage(const QString& text);

// Where the boxes go: the screen, or a test's script.
void SetDialogs(Dialogs& dialogs);
Dialogs& CurrentDialogs();
