/*
 * Gives each kind of box its fixed title and icon and passes it to the caller's Dialogs, next to
 * two helpers that prepare texts: one fills places in a message, the other turns the exception in
 * flight into words for ReportFailures.
 */
#include "MessageBoxes.h"

#include "Dialogs.h"

#include <QCoreApplication>

QString SubstituteArgs(QString message, const QStringList& args) {
    for (const QString& text : args) {
        const qsizetype at = message.indexOf(QLatin1String("%s"));
        // The text in front gets no space: "No %s" with "x" and "y" becomes "No x", then "yNo x".
        if (at < 0)
            message.prepend(text);
        else
            message.replace(at, 2, text);
    }
    return message;
}

void ShowError(Dialogs& dialogs, const QString& message) {
    dialogs.message(QCoreApplication::translate("MessageBoxes", "Error"), message,
                    Dialogs::Icon::Error);
}

void ShowInfo(Dialogs& dialogs, const QString& message) {
    dialogs.message(QCoreApplication::translate("MessageBoxes", "Information"), message,
                    Dialogs::Icon::Information);
}

bool AskConfirm(Dialogs& dialogs, const QString& message) {
    return dialogs.confirm(QCoreApplication::translate("MessageBoxes", "Confirm"), message,
                           Dialogs::Icon::Question);
}

void ShowMessage(Dialogs& dialogs, const QString& text) {
    dialogs.message(QCoreApplication::translate("MessageBoxes", "Orvanta"), text,
                    Dialogs::Icon::None);
}

QString CurrentFailureText() {
    try {
        // Throws the current exception again to sort it by type; with none being handled this
        // would end the program.
        throw;
    } catch (const std::exception& error) {
        // UTF-8 matches the messages that FileError and IniFileError build with toStdString().
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QCoreApplication::translate("Application", "Unknown error");
    }
}
