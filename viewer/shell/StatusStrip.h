#pragma once

#include <QObject>

class QLabel;

// Keeps the status line whole beside a fixed notice in one strip: the
// notice yields its place while the status needs it, and a status longer
// than the strip wraps. Lives as long as the strip.
class StatusStrip : public QObject {
public:
    // `status` and `notice` lie side by side in one layout of their parent.
    StatusStrip(QLabel* status, QLabel* notice);

    // Shows the notice only where the status fits beside it on one line.
    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_status;
    QLabel* m_notice;
};
