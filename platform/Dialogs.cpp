/*
 * Puts messages, questions and choosers to the user, or answers them itself when no one is at the
 * screen. DefaultDialogs picks between the two on each call from an environment variable, and
 * callers see only the common interface. The on-screen methods open a modal box over the active
 * window or the given parent and return once it is closed. The unattended ones write the question
 * and its answer to standard error and return at once, with a refusal, a cancel or the answer the
 * caller named for that case.
 */
#include "Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

namespace {

// There is no default case, so a compiler that checks switches can point out a new icon left
// unhandled. None ends at NoIcon.
QMessageBox::Icon boxIcon(Dialogs::Icon icon) {
    switch (icon) {
    case Dialogs::Icon::Information:
        return QMessageBox::Information;
    case Dialogs::Icon::Error:
        return QMessageBox::Critical;
    case Dialogs::Icon::Question:
        return QMessageBox::Question;
    case Dialogs::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Texts of boxes name stations and songs from outside: never markup.
void prepareBox(QMessageBox& box) {
    box.setStyleSheet(DialogStyleSheet());
    box.setTextFormat(Qt::PlainText);
}

// Returns the standard button that was pressed. exec() runs its own event loop, so timers and
// other events of the program go on while the box is open.
int showBox(const QString& title, const QString& text, Dialogs::Icon icon,
            QMessageBox::StandardButtons buttons) {
    QMessageBox box(boxIcon(icon), title, text, buttons, QApplication::activeWindow());
    prepareBox(box);
    return box.exec();
}

// Writes a line such as "[Delete] Remove it? -> No". The texts are passed as arguments, never as
// the format, so a percent sign in a song title is printed as it stands.
void writeUnattended(const QString& title, const QString& text, const char* answer) {
    std::fprintf(stderr, "[%s] %s -> %s\n", qPrintable(title), qPrintable(text), answer);
    std::fflush(stderr);
}

} // namespace

// Built on the first call and kept until the program ends, so the reference stays valid for
// callers.
const QString& DialogStyleSheet() {
    static const QString look = QStringLiteral(
        "QDialog, QMessageBox, QInputDialog { background: rgb(14, 69, 110); }"
        "QLabel, QRadioButton, QCheckBox { color: white; background: transparent; }"
        "QRadioButton::indicator, QCheckBox::indicator { width: 11px; height: 11px; "
        "  border: 1px solid rgb(128, 255, 255); background: white; }"
        "QRadioButton::indicator { border-radius: 6px; }"
        "QRadioButton::indicator:checked, QCheckBox::indicator:checked { "
        "  background: rgb(20, 160, 220); border: 2px solid white; }"
        "QLineEdit, QComboBox, QDateEdit { color: black; background: white; }"
        // The drop-down lists open outside the window's ground.
        "QComboBox QAbstractItemView { color: black; background: white;"
        "  selection-color: white; selection-background-color: rgb(14, 69, 110); }"
        "QPushButton { color: white; background: rgb(8, 40, 64); border: 1px solid "
        "  rgb(128, 255, 255); border-radius: 3px; padding: 3px 12px; min-width: 60px; }"
        "QPushButton:hover, QPushButton:focus { background: rgb(20, 90, 140); }");
    return look;
}

void WidgetDialogs::message(const QString& title, const QString& text, Icon icon) {
    showBox(title, text, icon, QMessageBox::Ok);
}

// Escape and closing the box count as No, since No is the only button with a declining role; just
// a pressed Yes gives true.
bool WidgetDialogs::confirm(const QString& title, const QString& text, Icon icon) {
    return showBox(title, text, icon, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// With buttons of one's own the value of exec() does not tell which was pressed, so
// clickedButton() is compared with both. If it is neither, the caller's `unanswered` is the
// result.
bool WidgetDialogs::choose(const QString& title, const QString& text, const QString& first,
                           const QString& second, bool unanswered) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    prepareBox(box);
    QPushButton* firstButton = box.addButton(first, QMessageBox::AcceptRole);
    // No reject role: closing the box is no answer, not the second one.
    QPushButton* secondButton = box.addButton(second, QMessageBox::DestructiveRole);
    box.setDefaultButton(firstButton);
    box.exec();
    if (box.clickedButton() == firstButton)
        return true;
    return box.clickedButton() == secondButton ? false : unanswered;
}

// A pressed Cancel matches neither named button and so ends at nullopt. Callers must tell an empty
// result from one that holds false: the first means stop, the second is the other answer.
std::optional<bool> WidgetDialogs::chooseOrCancel(const QString& title, const QString& text,
                                                  const QString& first, const QString& second) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    prepareBox(box);
    QPushButton* firstButton = box.addButton(first, QMessageBox::AcceptRole);
    QPushButton* secondButton = box.addButton(second, QMessageBox::ActionRole);
    // Escape and the window's close press Cancel.
    box.setEscapeButton(box.addButton(QMessageBox::Cancel));
    box.setDefaultButton(firstButton);
    box.exec();
    if (box.clickedButton() == firstButton)
        return true;
    if (box.clickedButton() == secondButton)
        return false;
    return std::nullopt;
}

// `text` fills the field at the start and is written only after OK. The user may clear the field
// and press OK, so true can come with an empty text.
bool WidgetDialogs::input(const QString& caption, const QString& prompt, QString& text) {
    QInputDialog box(QApplication::activeWindow());
    box.setStyleSheet(DialogStyleSheet());
    box.setWindowTitle(caption);
    box.setLabelText(prompt);
    box.setTextValue(text);
    if (box.exec() != QDialog::Accepted)
        return false;
    text = box.textValue();
    return true;
}

// The value is the dialog's own result code, QDialog::Accepted or Rejected unless it ends with
// another. The dialog remains the caller's.
int WidgetDialogs::showModal(QDialog& dialog) {
    return dialog.exec();
}

QString WidgetDialogs::chooseFolder(QWidget* parent, const QString& caption, const QString& start) {
    return QFileDialog::getExistingDirectory(parent, caption, start);
}

// The save chooser accepts a name that does not exist yet and asks before an existing file is
// replaced; the open chooser takes existing files only.
QString WidgetDialogs::chooseFile(QWidget* parent, const QString& caption, const QString& filter,
                                  bool save) {
    return save ? QFileDialog::getSaveFileName(parent, caption, QString(), filter)
                : QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

// Builds its own box instead of calling showBox, because the details have to be set before exec().
void WidgetDialogs::report(const QString& title, const QString& text, const QString& details,
                           Icon icon) {
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, QApplication::activeWindow());
    prepareBox(box);
    box.setDetailedText(details); // no "Details" button when empty
    box.exec();
}

void UnattendedDialogs::message(const QString& title, const QString& text, Icon) {
    writeUnattended(title, text, "OK");
}

// No one has agreed, so the answer is No, whatever the question.
bool UnattendedDialogs::confirm(const QString& title, const QString& text, Icon) {
    writeUnattended(title, text, "No");
    return false;
}

// Writes the label of the answer taken: with "Keep", "Replace" and `unanswered` false, the line
// ends in "-> Replace" and the result is false, the second answer.
bool UnattendedDialogs::choose(const QString& title, const QString& text, const QString& first,
                               const QString& second, bool unanswered) {
    writeUnattended(title, text, qPrintable(unanswered ? first : second));
    return unanswered;
}

std::optional<bool> UnattendedDialogs::chooseOrCancel(const QString& title, const QString& text,
                                                      const QString&, const QString&) {
    writeUnattended(title, text, "Cancel");
    return std::nullopt;
}

// The caller's text is not even named here, so it stays as it was, as after Cancel on the screen.
bool UnattendedDialogs::input(const QString& caption, const QString& prompt, QString&) {
    writeUnattended(caption, prompt, "Cancel");
    return false;
}

// The dialog is never shown, but reject() still runs, with any override and the signals of a
// cancelled dialog. It has to come before result(), which it sets to Rejected.
int UnattendedDialogs::showModal(QDialog& dialog) {
    writeUnattended(dialog.windowTitle(), QStringLiteral("(window)"), "Cancel");
    dialog.reject();
    return dialog.result();
}

// An empty path is what the on-screen choosers return on cancel, so callers need no separate case
// for unattended runs.
QString UnattendedDialogs::chooseFolder(QWidget*, const QString& caption, const QString&) {
    writeUnattended(caption, QStringLiteral("(folder)"), "Cancel");
    return {};
}

QString UnattendedDialogs::chooseFile(QWidget*, const QString& caption, const QString&, bool) {
    writeUnattended(caption, QStringLiteral("(file)"), "Cancel");
    return {};
}

// Details follow the text on a new line, so one report can take several lines, with "-> OK" after
// the last.
void UnattendedDialogs::report(const QString& title, const QString& text, const QString& details,
                               Icon) {
    writeUnattended(title, details.isEmpty() ? text : text + u'\n' + details, "OK");
}

// The variable is read on each call, so a change counts from the next call on. It must be a whole
// number other than 0: with 1 the run is unattended, while unset, 0 or a word such as "yes" gives
// the boxes on the screen. Both objects live until the program ends, so the reference may be kept.
Dialogs& DefaultDialogs() {
    static WidgetDialogs onScreen;
    static UnattendedDialogs unattended;
    if (qEnvironmentVariableIntValue("ORVANTA_UNATTENDED") != 0)
        return unattended;
    return onScreen;
}
