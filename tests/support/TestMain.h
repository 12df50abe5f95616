#pragma once

#include "Application.h"

#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <utility>

// Tests run headless, with players on null outputs, unless told otherwise;
// and with their own empty per-user config folder, so no test reads or
// writes the settings of the person running it.
inline void SetTestEnvironment(const QTemporaryDir& config) {
    for (const auto& [name, value] :
         {std::pair{"QT_QPA_PLATFORM", "offscreen"}, std::pair{"QTWEBENGINE_DISABLE_SANDBOX", "1"},
          std::pair{"ORVANTA_VIDEO_OUTPUT", "null"}, std::pair{"ORVANTA_AUDIO_OUTPUT", "null"}}) {
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, value);
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
}

#define ORVANTA_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char** argv) {                                                              \
        QTemporaryDir config;                                                                      \
        SetTestEnvironment(config);                                                                \
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                                \
        Application app(argc, argv);                                                               \
        std::setlocale(LC_NUMERIC, "C");                                                           \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
