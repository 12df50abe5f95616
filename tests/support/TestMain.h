#pragma once

#include "Application.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <utility>

// Tests run headless, with players on null outputs, unless told otherwise;
// and with their own empty per-user config, cache and data folders, so no
// test reads or writes the settings, cached logos or history of the person
// running it.
inline void SetTestEnvironment(const QTemporaryDir& config) {
    for (const auto& [name, value] :
         {std::pair{"QT_QPA_PLATFORM", "offscreen"}, std::pair{"QTWEBENGINE_DISABLE_SANDBOX", "1"},
          std::pair{"ORVANTA_VIDEO_OUTPUT", "null"}, std::pair{"ORVANTA_AUDIO_OUTPUT", "null"}}) {
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, value);
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(config.path() + QStringLiteral("/cache")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(config.path() + QStringLiteral("/data")));
    // Never the session bus of whoever runs the tests; a test that needs
    // one brings its own.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/orvanta-tests-have-no-bus");
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/orvanta-tests-have-no-bus");
}

// Gives the programs a runtime folder, as a desktop session has (the probe's
// Qt asks for one), unless there is one already.
inline void SetRuntimeFolder(const QTemporaryDir& runtime) {
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
}

// The test environment, made before the application exists.
struct TestConfigFolder {
    TestConfigFolder() {
        SetTestEnvironment(config);
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // for the web view
    }
    QTemporaryDir config;
};

// The application of a test or benchmark: headless, with a config folder of
// its own, ready for the web view and the players.
class TestApplication : private TestConfigFolder, public Application {
public:
    TestApplication(int& argc, char** argv) : Application(argc, argv) {
        std::setlocale(LC_NUMERIC, "C"); // libmpv refuses any other
    }
};

#define ORVANTA_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char** argv) {                                                              \
        TestApplication app(argc, argv);                                                           \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
