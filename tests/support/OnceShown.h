#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs `step` on the first shown top-level window of type Window, as a user
// would act once it is up; `poll` must outlive the wait.
template <typename Window> void OnceShown(QTimer& poll, std::function<void(Window&)> step) {
    QObject::connect(&poll, &QTimer::timeout, [&poll, step] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<Window*>(widget);
            if (window && window->isVisible()) {
                poll.stop();
                step(*window);
                return;
            }
        }
    });
    poll.start(50);
}
