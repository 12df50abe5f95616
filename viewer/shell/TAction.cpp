/*
 * Keeps a command's state in step with its menu items. Opening a menu runs the update handler; a
 * setter that changes something emits stateChanged, and the items copy the state from there. A
 * click updates again before it decides whether to run.
 */
#include "TAction.h"

#include <QAction>
#include <QMenu>

TAction::TAction(const QString& name, std::function<void()> execute, std::function<void()> update,
                 QObject* parent)
    : QObject(parent), m_execute(std::move(execute)), m_update(std::move(update)) {
    setObjectName(name);
}

void TAction::setEnabled(bool enabled) {
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit stateChanged();
}

void TAction::setChecked(bool checked) {
    if (m_checked == checked)
        return;
    m_checked = checked;
    emit stateChanged();
}

void TAction::update() {
    if (m_update)
        m_update();
}

bool TAction::executeFromMenu() {
    update();
    if (!m_enabled)
        return false;
    m_execute();
    return true;
}

QAction* TAction::addItem(QMenu* menu, const QString& name, const QString& caption, bool visible) {
    auto* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setVisible(visible);
    const auto mirror = [this, item] {
        item->setEnabled(m_enabled);
        // Checkable only while checked, so Qt does not toggle an unchecked item when it is
        // clicked.
        item->setCheckable(m_checked);
        item->setChecked(m_checked);
    };
    mirror();
    // The item is the context, so the connection ends with it.
    connect(this, &TAction::stateChanged, item, mirror);
    connect(menu, &QMenu::aboutToShow, this, &TAction::update);
    connect(item, &QAction::triggered, this, [this] { executeFromMenu(); });
    return item;
}
