#pragma once

#include <QDialog>

class QLabel;

// The About window: one picture, no title bar; a click on it closes it.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* owner);

    void Image1Click() { close(); }

    QLabel* Image1;
};
