#pragma once

#include <QResizeEvent>
#include <QWidget>

// A panel whose children all fill it; the one in front is the one seen
// (QWidget::raise brings a child to the front).
class FillPanel : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        for (QObject* child : children()) {
            if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
                widget->setGeometry(rect());
        }
    }

    void childEvent(QChildEvent* event) override {
        QWidget::childEvent(event);
        if (event->added()) {
            if (auto* widget = qobject_cast<QWidget*>(event->child());
                widget && !widget->isWindow())
                widget->setGeometry(rect());
        }
    }
};
