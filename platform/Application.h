#pragma once

#include <QApplication>
#include <functional>

// Exceptions must not cross Qt's event loop: every error that no command
// caught ends here and goes to the program's handler, and the program goes on.
class Application : public QApplication {
    Q_OBJECT
public:
    using ErrorHandler = std::function<void(const QString& text)>;

    Application(int& argc, char** argv);

    void setErrorHandler(ErrorHandler handler) { m_handler = std::move(handler); }
    // Hands the current exception to the handler; call inside a catch block.
    void handleCurrentException();

    bool notify(QObject* receiver, QEvent* event) override;

    static Application* instance();

    // For a run that never shows a window (from cron, a script, a terminal
    // without a screen): Qt draws off screen unless told otherwise, so the
    // run does not need a display. Call before the application is made.
    static void UseNoScreen();

private:
    ErrorHandler m_handler;
};
