#pragma once

#include <QAbstractButton>
#include <QKeySequence>
#include <QPixmap>
#include <QPointer>

class QMenu;

// The five pictures of a picture button.
struct ButtonPictures {
    QPixmap normal;      // at rest
    QPixmap highlighted; // under the mouse
    QPixmap pressed;     // while the mouse button is held
    QPixmap down;        // staying pressed
    QPixmap disabled;
};

// A button drawn only with its pictures, with a hand cursor. A button that
// can stay pressed is checkable: the checked state is "down", and only code
// changes it (a click does not toggle it). Tab reaches it, Space and Enter
// press it, and it shows a frame while it has the keyboard focus.
class TCIPYButton : public QAbstractButton {
    Q_OBJECT
public:
    // `hint` is the name screen readers give the button and its tool tip;
    // an "&" in it marks the letter that opens it with Alt (the picture
    // shows it underlined).
    TCIPYButton(const QString& name, const QString& hint, QWidget* parent);

    void setPictures(ButtonPictures pictures);
    // Replaces only the picture shown while the button stays down.
    void setDownPicture(QPixmap picture);
    const QPixmap& downPicture() const { return m_pictures.down; }
    // Only for a button that can stay down (checkable).
    void setStaysDown(bool down);
    bool staysDown() const { return isChecked(); }

    const QString& hint() const { return m_hint; }
    // Alt and the marked letter of the hint; empty without one.
    QKeySequence mnemonic() const { return m_mnemonic; }
    // The keys that press the button, as the user reads them; the tool tip
    // names them after the hint.
    void setKeyText(const QString& keys);
    const QString& keyText() const { return m_keyText; }

    // The colour of the keyboard focus frame, seen on the dark skin.
    static const QColor& focusColour();

    // Opens `menu` at `at`. The button is lit while the menu is open, and
    // after it only while the pointer is over it.
    void popup(QMenu* menu, QPoint at);

    // Which of the pictures the button shows now: highlighted while the
    // pointer is over it or its menu is open.
    enum class Shown { Normal, Highlighted, Pressed, Down, Disabled };
    Shown shown() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override {}

private:
    void menuClosed();
    void setPointerOver(bool over);

    ButtonPictures m_pictures;
    QPointer<QMenu> m_openMenu;
    bool m_pointerOver = false;
    // Following the pointer through the whole application, after a menu
    // that held it.
    bool m_following = false;
    QString m_hint;
    QKeySequence m_mnemonic;
    QString m_keyText;
};
