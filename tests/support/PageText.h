#pragma once

#include "WebBrowser.h"

#include <QTest>
#include <QWebEngineView>

// The text of the page a browser shows; "(no answer)" when the page does
// not answer within ten seconds.
inline QString PageText(TWebBrowser& browser) {
    QString text = QStringLiteral("(no answer)");
    bool done = false;
    browser.view()->page()->toPlainText([&](const QString& result) {
        text = result;
        done = true;
    });
    (void)QTest::qWaitFor([&] { return done; }, 10000);
    return text;
}
