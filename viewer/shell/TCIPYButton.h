#pragma once

#include <QAbstractButton>
#include <QPixmap>

// The five pictures of a picture button.
struct ButtonPictures {
    QPixmap normal;      // at rest
    QPixmap highlighted; // under the mouse
    QPixmap pressed;     // while the mouse button is held
    QPixmap down;        // staying pressed
    QPixmap disabled;
};

// A button drawn only with its pictures, with a hand cursor. It can stay
// pressed: the checked state is "down", and only code changes it (a click
// does not toggle it).
class TCIPYButton : public QAbstractButton {
    Q_OBJECT
public:
    // `hint` is the tool tip and the name screen readers give the button.
    TCIPYButton(const QString& name, const QString& hint, QWidget* parent);

    void setPictures(ButtonPictures pictures);
    // Replaces only the picture shown while the button stays down.
    void setDownPicture(QPixmap picture);
    const QPixmap& downPicture() const { return m_pictures.down; }
    void setStaysDown(bool down) { setChecked(down); }
    bool staysDown() const { return isChecked(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override {}

private:
    ButtonPictures m_pictures;
};
