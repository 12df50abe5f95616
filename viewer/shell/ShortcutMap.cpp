/*
 * Binds keys in two ways and keeps the rows for the help text. A window key becomes a QShortcut on
 * the window; a list key goes into a table that the event filter searches when a list gets a key
 * event. Both run the handler as the guard has wrapped it. The filter reads the table at each
 * event, so keys may be added at any time after construction.
 */
#include "ShortcutMap.h"

#include "TCIPYButton.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QShortcut>
#include <QStringList>
#include <QWidget>

ShortcutMap::ShortcutMap(QWidget* window, QWidget* lists, Guard guard)
    : QObject(window), m_window(window), m_lists(lists), m_guard(std::move(guard)) {
    setObjectName(QStringLiteral("ShortcutMap"));
    // Only lists that exist by now are watched, so `lists` must be filled before this object is
    // made.
    for (QAbstractItemView* list : lists->findChildren<QAbstractItemView*>())
        list->installEventFilter(this);
}

bool ShortcutMap::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // One key with its modifiers; a binding of several strokes, such as Ctrl+K, Ctrl+C, would
    // never equal it.
    const QKeySequence pressed(key->keyCombination());
    for (const auto& [keys, run] : m_listKeys) {
        if (keys != pressed)
            continue;
        if (event->type() == QEvent::ShortcutOverride) {
            key->accept(); // the list's key, before any window shortcut
            return true;
        }
        // A held key runs once, and its repeats are swallowed so the list does not act on them.
        if (!key->isAutoRepeat())
            run();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void ShortcutMap::add(const QList<QKeySequence>& keys, const QString& text, Where where,
                      const std::function<void()>& handler, const QList<TCIPYButton*>& buttons,
                      bool repeats) {
    const std::function<void()> run = m_guard ? m_guard(handler) : handler;
    for (const QKeySequence& key : keys) {
        if (where == Where::Lists) {
            m_listKeys.append({key, run});
            continue;
        }
        auto* shortcut = new QShortcut(key, m_window);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setAutoRepeat(repeats);
        connect(shortcut, &QShortcut::activated, this, run);
    }
    for (TCIPYButton* button : buttons)
        button->setKeyText(keyText(keys));
    m_shortcuts << Shortcut{keys, text,
                            where == Where::Lists ? tr("in the channel list") : QString()};
}

void ShortcutMap::addListed(const QList<QKeySequence>& keys, const QString& text,
                            const QString& place) {
    m_shortcuts << Shortcut{keys, text, place};
}

QString ShortcutMap::keyText(const QList<QKeySequence>& keys) {
    QStringList names;
    for (const QKeySequence& key : keys)
        names << key.toString(QKeySequence::NativeText);
    return names.join(QStringLiteral(", "));
}

QString ShortcutMap::listText() const {
    QString rows;
    for (const Shortcut& shortcut : m_shortcuts) {
        const QString what = shortcut.place.isEmpty()
                                 ? shortcut.text
                                 : QStringLiteral("%1 (%2)").arg(shortcut.text, shortcut.place);
        // Escaped, since a key such as "<" would read as markup; one arg call fills both places,
        // so a "%2" in a text stays as it is.
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(keyText(shortcut.keys).toHtmlEscaped(), what.toHtmlEscaped());
    }
    return QStringLiteral("<table cellspacing=\"4\">%1</table>").arg(rows);
}
