/*
 * Gives Qt's accessibility layer its own interfaces for two kinds of widgets: labels that carry a
 * caption property and drop-down lists that cannot be edited. ReadWithCaption() sets the property
 * and discards an interface made too early; at the next query the factory sees the property and
 * makes the fitting one. Names are put together when asked for, so they follow the widget's
 * current text.
 */
#include "ReaderNames.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>

namespace {

// Holds the caption and also marks the label for the factory.
const char* const kCaptionProperty = "readerCaption";

class CaptionedValueAccessible : public QAccessibleWidget {
public:
    explicit CaptionedValueAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const auto* label = static_cast<const QLabel*>(widget());
        // Line breaks become spaces: "Name:" with "Das Erste\nHD" reads "Name: Das Erste HD".
        if (t == QAccessible::Name)
            return label->property(kCaptionProperty).toString() + u' ' +
                   QString(label->text()).replace(u'\n', u' ');
        // The tool tip is markup: the text says it all.
        if (t == QAccessible::Description)
            return {};
        return QAccessibleWidget::text(t);
    }
};

// Built on the plain widget interface, so value, child and actions are all supplied here.
class NamedComboBoxAccessible : public QAccessibleWidget {
public:
    explicit NamedComboBoxAccessible(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return box()->currentText();
        const QString text = QAccessibleWidget::text(t);
        // Only an empty name falls back to the current choice; a given name stays, with the choice
        // read as the value.
        return t == QAccessible::Name && text.isEmpty() ? box()->currentText() : text;
    }
    // The popup's view is the one child; child() and indexOfChild() must agree with this count,
    // both using index 0.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == box()->view() ? 0 : -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        // Both actions open the list.
        if (action == showMenuAction() || action == pressAction())
            box()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

// Qt asks with the object's own class name and then those of its base classes, so a subclass of
// QLabel also gets here as "QLabel".
QAccessibleInterface* ReaderNamesFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    // A label without the property is left to Qt.
    if (className == QLatin1String("QLabel") && object->property(kCaptionProperty).isValid())
        return new CaptionedValueAccessible(static_cast<QLabel*>(object));
    // Every list, named or not yet: with a reader running, Qt makes the
    // interface as the list is made, before its name is given.
    if (className == QLatin1String("QComboBox") &&
        !static_cast<QComboBox*>(object)->isEditable())
        return new NamedComboBoxAccessible(static_cast<QComboBox*>(object));
    // Null tells Qt to look further, down to its own interfaces.
    return nullptr;
}

} // namespace

void ReadWithCaption(QLabel* value, const QString& caption) {
    InstallReaderNames();
    // Set before the query below, which makes an interface if there is none: the factory then
    // finds the property and returns the captioned one, which is kept. A later call with another
    // caption just changes the property.
    value->setProperty(kCaptionProperty, caption);
    // Qt makes a widget's interface as the widget is made; that one would
    // read the label without its caption.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(value);
        made && !dynamic_cast<CaptionedValueAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void InstallReaderNames() {
    // The static's initialiser runs once, so repeated calls add no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(ReaderNamesFactory);
        return true;
    }();
    (void)installed;
}
