#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <utility>

class TCIPYButton;
class QWidget;

// The window's keyboard shortcuts: each binding's keys, what it does, and
// the text the Help list shows for it. The list is made from the bindings,
// so the two cannot disagree.
//
// Keys that are typed as text (Space, letters) still reach a text field
// that has the focus: Qt asks the focused widget first (ShortcutOverride),
// and its line edits and the web page's input fields keep them; a focused
// picture button keeps Space and Enter the same way.
class ShortcutMap : public QObject {
    Q_OBJECT
public:
    enum class Where {
        Window, // anywhere in the window
        Lists,  // while the focus is in the channel lists
    };
    struct Shortcut {
        QList<QKeySequence> keys;
        QString text;
        // Where the keys work, for the list; empty for the whole window.
        QString place;
    };

    // Window-wide keys belong to `window`; list keys to `lists` and the
    // lists it holds, which take them before their own search by first
    // letter, also while the window is not the active one (as after the
    // picture's full-screen window closes).
    // `guard` wraps what each key runs, so an exception it throws stops
    // there.
    using Guard = std::function<std::function<void()>(std::function<void()>)>;
    ShortcutMap(QWidget* window, QWidget* lists, Guard guard = {});

    // Binds `keys` to `run` and lists them as `text`; the tool tips of
    // `buttons` name the keys. Held down, a key repeats only when `repeats`.
    void add(const QList<QKeySequence>& keys, const QString& text, Where where,
             const std::function<void()>& run, const QList<TCIPYButton*>& buttons = {},
             bool repeats = false);
    // Lists keys that another part of the window binds itself.
    void addListed(const QList<QKeySequence>& keys, const QString& text, const QString& place = {});

    const QList<Shortcut>& shortcuts() const { return m_shortcuts; }
    // The keys as the user reads them, e.g. "Alt+F, F10".
    static QString keyText(const QList<QKeySequence>& keys);
    // The whole list for the Help command: one row per shortcut.
    QString listText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    QWidget* m_lists;
    Guard m_guard;
    QList<Shortcut> m_shortcuts;
    // The keys of the lists and what they run.
    QList<std::pair<QKeySequence, std::function<void()>>> m_listKeys;
};
