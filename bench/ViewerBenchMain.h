#pragma once

#include "Application.h"
#include "TestMain.h"

#include <cstdio>
#include <exception>

// The program entry of a benchmark that runs the viewer's window: headless,
// its errors printed, and a failure ending it with code 1.
template <typename Run> int RunViewerBenchmark(int argc, char** argv, const char* name, Run run) {
    TestApplication app(argc, argv);
    Application::setApplicationName(QStringLiteral("Orvanta"));
    app.setErrorHandler(
        [](const QString& text) { std::fprintf(stderr, "viewer error: %s\n", qPrintable(text)); });
    try {
        return run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        return 1;
    }
}
