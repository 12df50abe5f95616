/*
 * Message boxes that need no Dialogs passed in: each goes through CurrentDialogs(), which picks
 * the one set last or else the default. Error, information and confirm texts get their args filled
 * in first; the plain box shows its text as given.
 */
#include "uGlobals.h"

#include "Dialogs.h"

#include <QCoreApplication>

namespace {

// Not owned: whatever is set here must outlive the last box shown through it.
Dialogs* g_dialogs = nullptr;

} // namespace

void SetDialogs(Dialogs& dialogs) {
    g_dialogs = &dialogs;
}

Dialogs& CurrentDialogs() {
    return g_dialogs ? *g_dialogs : DefaultDialogs();
}

void ShowError(const QString& message, const QStringList& args) {
    CurrentDialogs().message(QCoreApplication::translate("MessageBoxes", "Error"),
                             SubstituteArgs(message, args), Dialogs::Icon::Error);
}

void ShowInfo(const QString& message, const QStringList& args) {
    CurrentDialogs().message(QCoreApplication::translate("MessageBoxes", "Information"),
                             SubstituteArgs(message, args), Dialogs::Icon::Information);
}

bool AskConfirm(const QString& message, const QStringList& args) {
    return CurrentDialogs().confirm(QCoreApplication::translate("MessageBoxes", "Confirm"),
                                    SubstituteArgs(message, args), Dialogs::Icon::Question);
}

void ShowMessage(const QString& text) {
    CurrentDialogs().message(QCoreApplication::translate("MessageBoxes", "Orvanta"), text,
                             Dialogs::Icon::None);
}
