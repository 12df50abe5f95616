#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;

// A command with an execute handler and, for most, an update handler that
// sets its enabled state and check mark. Menu items bound to it show that
// state. The update runs when a menu holding one of its items opens, and
// before the command runs from a menu, where a disabled command does not
// run.
class TAction : public QObject {
    Q_OBJECT
public:
    TAction(const QString& name, std::function<void()> execute, std::function<void()> update,
            QObject* parent);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool checked() const { return m_checked; }
    void setChecked(bool checked);

    // Runs the update handler, if there is one.
    void update();
    // Update, then execute when enabled. Returns whether it executed.
    bool executeFromMenu();

    // Adds an item bound to this command to `menu`, with its own caption.
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption, bool visible = true);

signals:
    void stateChanged();

private:
    std::function<void()> m_execute;
    std::function<void()> m_update;
    bool m_enabled = true;
    bool m_checked = false;
};
