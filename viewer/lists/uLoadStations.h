#pragma once

#include <QWidget>

class QLabel;

// The small window shown while the channel lists are filled.
class TfrmLoadStations : public QWidget {
    Q_OBJECT
public:
    explicit TfrmLoadStations(QWidget* owner);

    // "Loading Stations...(n)".
    void ShowCount(int count);

    QLabel* pnlCat;
};
