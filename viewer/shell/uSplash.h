#pragma once

#include <QWidget>

// The splash window: borderless, 300 x 300, centred, one picture.
class TfmSplash : public QWidget {
    Q_OBJECT
public:
    explicit TfmSplash(QWidget* owner);
};
