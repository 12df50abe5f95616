/*
 * Fills gaps in the tree that Qt shows to screen readers. Once the factory is registered, Qt hands
 * TreeFactory an object whenever it needs an interface for it, and a null answer leaves the object
 * to Qt's other providers. The application's interface builds its child list afresh from the open
 * windows on every call, and menu items lead down into their submenus, so a reader can walk from
 * the application to an open menu and its entries. Nothing here caches the tree; state is read
 * from the live windows, menus and actions.
 */
#include "AccessibleTree.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QWindow>

namespace {

// Qt's application interface, with the pop-up menus shown.
class ApplicationAccessible : public QAccessibleObject {
public:
    ApplicationAccessible() : QAccessibleObject(qApp) {}

    QWindow* window() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return nullptr; }
    int childCount() const override { return int(children().size()); }
    // The list may have changed since the reader asked for the count, so the index is checked
    // against a fresh one and a stale index gives null.
    QAccessibleInterface* child(int index) const override {
        const QObjectList shown = children();
        return index >= 0 && index < shown.size()
                   ? QAccessible::queryAccessibleInterface(shown[index])
                   : nullptr;
    }
    // Compares the objects behind the interfaces, not the interface pointers; a child that is not
    // listed gives -1, as null does.
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(children().indexOf(child->object())) : -1;
    }
    // Gives the root of the focused window, not the widget inside it; null while no window of the
    // program has the focus.
    QAccessibleInterface* focusChild() const override {
        const QWindow* focused = QGuiApplication::focusWindow();
        return focused ? focused->accessibleRoot() : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return QGuiApplication::applicationName();
        if (t == QAccessible::Description)
            return QGuiApplication::applicationFilePath();
        return {};
    }
    QAccessible::Role role() const override { return QAccessible::Application; }
    QAccessible::State state() const override { return {}; }

private:
    // The top-level windows, as Qt lists them, and the pop-up menus shown
    // that name the application as their parent (a submenu's is its item).
    static QObjectList children() {
        QObjectList result;
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (window->type() == Qt::Desktop)
                continue;
            QAccessibleInterface* root = window->accessibleRoot();
            // A window without an accessible root or an object behind it is left out, so the
            // result holds no null pointers.
            if (!root || !root->object())
                continue;
            // Other pop-ups, such as a combo box's list, are no QMenu and drop out here. An open
            // submenu drops out too, as its parent is an item; it is reached through that item.
            if (window->type() == Qt::Popup) {
                const QAccessibleInterface* above = root->parent();
                if (!window->isVisible() || !qobject_cast<QMenu*>(root->object()) || !above ||
                    above->object() != qApp)
                    continue;
            }
            result << root->object();
        }
        return result;
    }
};

// An item of a pop-up menu, as Qt's own, but pressed once the reader's
// call has returned: a box the item opens would otherwise hold the reader
// up until the box closed.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QAction* item, QMenu* menu) : m_item(item), m_menu(menu) {}

    bool isValid() const override { return m_item && m_menu; }
    QObject* object() const override { return m_item; }
    QWindow* window() const override { return m_menu ? m_menu->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_menu);
    }
    int childCount() const override { return m_item->menu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && m_item->menu() ? QAccessible::queryAccessibleInterface(m_item->menu())
                                            : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && m_item->menu() && child->object() == m_item->menu() ? 0 : -1;
    }
    // Both the point and the submenu's rectangle are in screen coordinates. Without a submenu
    // child(0) is null.
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* submenu = child(0);
        return submenu && submenu->rect().contains(x, y) ? submenu : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return QString(m_item->text()).remove(QLatin1Char('&'));
        // An explicit shortcut wins; otherwise the marked letter counts, so "&Open" gives Alt+O.
        if (t == QAccessible::Accelerator)
            return m_item->shortcut().isEmpty() ? QKeySequence::mnemonic(m_item->text()).toString()
                                                : m_item->shortcut().toString();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    // actionGeometry() is relative to the menu, so it is moved by the menu's place on the screen:
    // an item at (0, 20) in a menu at (200, 100) is reported at (200, 120).
    QRect rect() const override {
        return m_menu->actionGeometry(m_item).translated(m_menu->mapToGlobal(QPoint()));
    }
    QAccessible::Role role() const override {
        return m_item->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !m_menu->isVisible() || !m_item->isVisible();
        state.focused = m_menu->activeAction() == m_item;
        state.disabled = m_item->isSeparator() || !m_item->isEnabled();
        state.checkable = m_item->isCheckable();
        state.checked = m_item->isChecked();
        return state;
    }
    // The cast matters: the action interface is a second base with its own address inside the
    // object, and a plain `this` passed through void* would point at the wrong base.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        if (m_item->isSeparator())
            return {};
        return {m_item->menu() ? showMenuAction() : pressAction()};
    }
    // An item offers one action at most, so a name that passes this check also tells whether there
    // is a submenu: past the press branch, m_item->menu() is not null.
    void doAction(const QString& actionName) override {
        if (!m_item->isEnabled() || !actionNames().contains(actionName))
            return;
        // The queued call runs from the event loop, after this method has returned, and is dropped
        // if the item is destroyed first. For a submenu the action works as a switch: it hides an
        // open one, and otherwise makes the item active in its menu, which opens it.
        if (actionName == pressAction())
            QMetaObject::invokeMethod(m_item, &QAction::trigger, Qt::QueuedConnection);
        else if (m_item->menu()->isVisible())
            m_item->menu()->hide();
        else
            m_menu->setActiveAction(m_item);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Both become null when Qt deletes the item or the menu, which is what isValid() tests. Most
    // other methods use them unchecked, so they need isValid() to hold.
    QPointer<QAction> m_item;
    QPointer<QMenu> m_menu;
};

// Qt takes ownership of the interface returned. An action is answered for only if some menu lists
// it, and the first such menu becomes its parent; one found only on tool bars or buttons gets
// null.
QAccessibleInterface* TreeFactory(const QString& className, QObject* object) {
    if (object && object == qApp)
        return new ApplicationAccessible;
    if (auto* item = qobject_cast<QAction*>(object)) {
        for (QObject* holder : item->associatedObjects()) {
            auto* menu = qobject_cast<QMenu*>(holder);
            if (menu && menu->actions().contains(item))
                return new MenuItemAccessible(item, menu);
        }
    }
    // A widget with no interface of its own falls to the one of QWidget.
    if (className == QLatin1String("QWidget") && object && object->isWidgetType()) {
        // Only real top-level windows become frames: child widgets, dialogs, tool windows and
        // pop-ups have another window type or are no window, and fall through to null.
        auto* widget = static_cast<QWidget*>(object);
        if (widget->isWindow() && widget->windowType() == Qt::Window)
            return new QAccessibleWidget(widget, QAccessible::Window);
    }
    return nullptr;
}

} // namespace

// The static is initialised on the first call only, so further calls register nothing.
void InstallAccessibleTree() {
    static const bool installed = [] {
        QAccessible::installFactory(TreeFactory);
        return true;
    }();
    (void)installed;
}
