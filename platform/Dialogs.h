#pragma once

#include <QString>
#include <optional>

class QDialog;
class QWidget;

// Everything that asks or tells the user something goes through this, so
// tests can answer in place of a person.
class Dialogs {
public:
    enum class Icon { None, Information, Error, Question };

    virtual ~Dialogs() = default;

    // A box with an OK button.
    virtual void message(const QString& title, const QString& text, Icon icon) = 0;
    // A Yes/No box; true for Yes.
    virtual bool confirm(const QString& title, const QString& text, Icon icon) = 0;
    // A question with two named answers; true for the first. `unanswered`
    // is the answer when no one is at the screen.
    virtual bool choose(const QString& title, const QString& text, const QString& first,
                        const QString& second, bool unanswered) = 0;
    // A question with two named answers and Cancel: true for the first,
    // false for the second, none when the user cancels (the button, Escape
    // or closing the box) or no one is at the screen.
    virtual std::optional<bool> chooseOrCancel(const QString& title, const QString& text,
                                               const QString& first, const QString& second) = 0;
    // A box with a prompt and an editable text; false on Cancel, and then
    // `text` is left as it was.
    virtual bool input(const QString& caption, const QString& prompt, QString& text) = 0;
    // Shows one of the program's own windows modally; its result.
    virtual int showModal(QDialog& dialog) = 0;
    // The platform's folder chooser; empty when the user cancels.
    virtual QString chooseFolder(QWidget* parent, const QString& caption, const QString& start) = 0;
    // The platform's file chooser, for a file to read (`save` false) or to
    // write; `filter` as Qt's file dialogs take it. Empty when the user
    // cancels.
    virtual QString chooseFile(QWidget* parent, const QString& caption, const QString& filter,
                               bool save) = 0;
    // A box with an OK button whose "Details" button shows `details`, when
    // there are any.
    virtual void report(const QString& title, const QString& text, const QString& details,
                        Icon icon) = 0;
};

// The look of the boxes and of the programs' own windows, so the skin of the
// window they open over cannot leave their text unreadable.
const QString& DialogStyleSheet();

// Modal message boxes on the screen.
class WidgetDialogs : public Dialogs {
public:
    void message(const QString& title, const QString& text, Icon icon) override;
    bool confirm(const QString& title, const QString& text, Icon icon) override;
    bool choose(const QString& title, const QString& text, const QString& first,
                const QString& second, bool unanswered) override;
    std::optional<bool> chooseOrCancel(const QString& title, const QString& text,
                                       const QString& first, const QString& second) override;
    bool input(const QString& caption, const QString& prompt, QString& text) override;
    int showModal(QDialog& dialog) override;
    QString chooseFolder(QWidget* parent, const QString& caption, const QString& start) override;
    QString chooseFile(QWidget* parent, const QString& caption, const QString& filter,
                       bool save) override;
    void report(const QString& title, const QString& text, const QString& details,
                Icon icon) override;
};

// For runs without anyone at the screen (ORVANTA_UNATTENDED=1): each box is
// written to standard error and answered with OK, No or Cancel, and each
// question with two named answers with its answer for that case.
class UnattendedDialogs : public Dialogs {
public:
    void message(const QString& title, const QString& text, Icon icon) override;
    bool confirm(const QString& title, const QString& text, Icon icon) override;
    bool choose(const QString& title, const QString& text, const QString& first,
                const QString& second, bool unanswered) override;
    std::optional<bool> chooseOrCancel(const QString& title, const QString& text,
                                       const QString& first, const QString& second) override;
    bool input(const QString& caption, const QString& prompt, QString& text) override;
    int showModal(QDialog& dialog) override;
    QString chooseFolder(QWidget* parent, const QString& caption, const QString& start) override;
    QString chooseFile(QWidget* parent, const QString& caption, const QString& filter,
                       bool save) override;
    void report(const QString& title, const QString& text, const QString& details,
                Icon icon) override;
};

// The real boxes, or the unattended ones when ORVANTA_UNATTENDED is set.
Dialogs& DefaultDialogs();
