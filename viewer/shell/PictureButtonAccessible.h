#pragma once

#include <QAccessibleWidget>

class TCIPYButton;

// What screen readers see of a picture button: a push button, a toggle
// (checkable) only where it stays down, whose action does what a click
// does. Qt's own interface for a checkable button is a check box whose
// action only flips its mark.
class PictureButtonAccessible : public QAccessibleWidget {
public:
    explicit PictureButtonAccessible(TCIPYButton* button);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    TCIPYButton* button() const;
    // The actions that press the button.
    QStringList pressActions() const;
};

// Makes the interface above the one for every picture button; once.
void InstallPictureButtonAccessible();
