#pragma once

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <stdexcept>

// Stands in for the viewer's status line: a bold label in a strip laid over
// a window, shown, so each new text is laid out and painted.
class StatusWindow {
public:
    StatusWindow() {
        m_window.resize(640, 120);
        m_strip.setGeometry(0, 0, 640, 33);
        QFont bold = m_status.font();
        bold.setBold(true);
        m_status.setFont(bold);
        auto* layout = new QHBoxLayout(&m_strip);
        layout->setContentsMargins(8, 0, 8, 0);
        layout->addWidget(&m_status, 1);
        m_window.show();
        if (!QTest::qWaitForWindowExposed(&m_window))
            throw std::runtime_error("the status window was not exposed");
    }

    QLabel& status() { return m_status; }

private:
    QWidget m_window;
    QWidget m_strip{&m_window};
    QLabel m_status{QStringLiteral("No channel currently playing"), &m_strip};
};
