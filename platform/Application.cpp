#include "Application.h"

#include "AccessibleTree.h"
#include "Contrast.h"
#include "MessageBoxes.h"
#include "ReaderNames.h"

#include <QStyle>
#include <exception>

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // Each program ends when its own window closes. Otherwise a box closed
    // while the window hides in the tray would end the program with it.
    setQuitOnLastWindowClosed(false);
    // The style's own colours leave some text below a readable contrast (a
    // selection, disabled text, a calendar's days of other months). The
    // style is made first: it gives the palette.
    style();
    setPalette(ReadablePalette(palette()));
    InstallAccessibleTree();
    InstallReaderNames();
}

Application* Application::instance() {
    return qobject_cast<Application*>(QCoreApplication::instance());
}

void Application::handleCurrentException() {
    const QString text = CurrentFailureText();
    if (m_handler)
        m_handler(text);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        handleCurrentException();
        return false;
    }
}

void Application::UseNoScreen() {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
