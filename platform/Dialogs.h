#pragma once

#include <QString>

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
};

// Modal message boxes on the screen.
class WidgetDialogs : public Dialogs {
public:
    void message(const QString& title, const QString& text, Icon icon) override;
    bool confirm(const QString& title, const QString& text, Icon icon) override;
};

// For runs without anyone at the screen (ORVANTA_UNATTENDED=1): each box is
// written to standard error and answered with OK or No.
class UnattendedDialogs : public Dialogs {
public:
    void message(const QString& title, const QString& text, Icon icon) override;
    bool confirm(const QString& title, const QString& text, Icon icon) override;
};

// The real boxes, or the unattended ones when ORVANTA_UNATTENDED is set.
Dialogs& DefaultDialogs();
