/*
 * Shows an address or HTML held in memory in the browser and waits for navigation to finish or a
 * time limit to pass. A string becomes UTF-8 bytes in a buffer and is then loaded like any other
 * stream. The blank page comes first because content can be put only into a document that exists.
 */
#include "uWebBrowserWrapper.h"

#include "WebBrowser.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <stdexcept>

int TWebBrowserWrapper::NavigateFlags(const QString& address) {
    int flags = TWebBrowser::navNoHistory;
    // The first matching scheme, in any letter case, adds both cache flags.
    for (const char* scheme : {"res://", "file://", "about:", "javascript:", "mailto:"}) {
        if (address.startsWith(QLatin1String(scheme), Qt::CaseInsensitive)) {
            flags |= TWebBrowser::navNoReadFromCache | TWebBrowser::navNoWriteToCache;
            break;
        }
    }
    return flags;
}

void TWebBrowserWrapper::NavigateAndWait(const QString& address) {
    QEventLoop wait;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &wait, &QEventLoop::quit);
    QObject::connect(&m_browser, &TWebBrowser::DocumentComplete, &wait, &QEventLoop::quit);
    m_browser.Navigate(address, NavigateFlags(address));
    // A load that completes inside Navigate() calls quit() before the loop runs, which has no
    // effect; without this check exec() would then wait out the whole limit.
    if (m_browser.ReadyState() == TWebBrowser::READYSTATE_COMPLETE)
        return;
    limit.start(WaitLimitMs);
    // Other events are handled during the wait, so other slots can run before this returns. The
    // caller is not told whether the page completed or the time ran out.
    wait.exec();
}

void TWebBrowserWrapper::LoadDocumentFromStream(QIODevice& stream) {
    if (!m_browser.HasDocument())
        throw std::runtime_error(
            QCoreApplication::translate("TWebBrowserWrapper",
                                        "Assertion failed: the browser has no "
                                        "document (uWebBrowserWrapper, line 164)")
                .toStdString());
    m_browser.LoadDocument(QString::fromUtf8(stream.readAll()));
}

void TWebBrowserWrapper::LoadFromStream(QIODevice& stream) {
    NavigateAndWait(QStringLiteral("about:blank"));
    LoadDocumentFromStream(stream);
}

void TWebBrowserWrapper::LoadFromString(const QString& html) {
    QByteArray bytes = html.toUtf8();
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    LoadFromStream(stream);
}
