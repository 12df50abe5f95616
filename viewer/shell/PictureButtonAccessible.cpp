/*
 * Gives screen readers their view of a picture button. Once the factory is installed, Qt asks it
 * for an interface and it answers for TCIPYButton widgets only. State, key text and actions are
 * read from the button at each call, and pressActions() decides which requests become a click and
 * which go on to QAccessibleWidget.
 */
#include "PictureButtonAccessible.h"

#include "TCIPYButton.h"

namespace {

QAccessibleInterface* PictureButtonFactory(const QString& className, QObject* object) {
    // The cast relies on the name check before it; a null answer lets Qt try its other factories.
    if (className == QLatin1String("TCIPYButton") && object && object->isWidgetType())
        return new PictureButtonAccessible(static_cast<TCIPYButton*>(object));
    return nullptr;
}

} // namespace

void InstallPictureButtonAccessible() {
    // The static's initialiser runs a single time, so repeated calls add no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(PictureButtonFactory);
        return true;
    }();
    (void)installed;
}

PictureButtonAccessible::PictureButtonAccessible(TCIPYButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

TCIPYButton* PictureButtonAccessible::button() const {
    return static_cast<TCIPYButton*>(widget());
}

QAccessible::State PictureButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button()->isDown();
    if (button()->isCheckable()) {
        state.checkable = true;
        state.checked = button()->isChecked();
    }
    return state;
}

QString PictureButtonAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Accelerator)
        return button()->keyText();
    return QAccessibleWidget::text(t);
}

QStringList PictureButtonAccessible::pressActions() const {
    // An empty list here means doAction makes no click on a disabled button.
    if (!button()->isEnabled())
        return {};
    // A reader's default action is the first.
    if (button()->isCheckable())
        return {toggleAction(), pressAction()};
    return {pressAction()};
}

QStringList PictureButtonAccessible::actionNames() const {
    return pressActions() + QAccessibleWidget::actionNames();
}

void PictureButtonAccessible::doAction(const QString& actionName) {
    if (!pressActions().contains(actionName)) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // Clicked after the reader's call has returned, so a box the click
    // opens does not hold the reader up.
    button()->animateClick();
}

QStringList PictureButtonAccessible::keyBindingsForAction(const QString& actionName) const {
    // Key text such as "Ctrl+P, F5" becomes two bindings.
    if (pressActions().contains(actionName) && !button()->keyText().isEmpty())
        return button()->keyText().split(QStringLiteral(", "));
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
