#pragma once

#include "Application.h"

#include <QTemporaryDir>
#include <QTest>
#include <clocale>

// Every test program runs with its own empty per-user config folder, so no
// test reads or writes the settings of the person running it.
#define ORVANTA_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char** argv) {                                                              \
        QTemporaryDir config;                                                                      \
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));                              \
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                                \
        Application app(argc, argv);                                                               \
        std::setlocale(LC_NUMERIC, "C");                                                           \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
