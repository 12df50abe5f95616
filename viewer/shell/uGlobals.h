#pragma once

#include <QString>
#include <QStringList>

class Dialogs;

#include "MessageBoxes.h"

// The viewer's shared message boxes; `args` as SubstituteArgs() puts them in.

void ShowError(const QString& message, const QStringList& args = {});
void ShowInfo(const QString& message, const QStringList& args = {});
bool AskConfirm(const QString& message, const QStringList& args = {});
// The plain box: the text, an OK button and the title "Orvanta".
void ShowMessage(const QString& text);

// Where the boxes go: the screen, or a test's script.
void SetDialogs(Dialogs& dialogs);
Dialogs& CurrentDialogs();
