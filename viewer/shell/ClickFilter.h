#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <functional>

// Runs a handler when a widget that has no click of its own (a picture) is
// clicked with the left mouse button.
class ClickFilter : public QObject {
public:
    ClickFilter(QWidget* target, std::function<void()> onClick)
        : QObject(target), m_onClick(std::move(onClick)) {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            m_onClick();
            return true;
        }
        return false;
    }

private:
    std::function<void()> m_onClick;
};
