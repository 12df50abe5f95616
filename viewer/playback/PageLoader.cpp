/*
 * Puts HTML text into a browser control in two stages: a blank page is opened first so that there
 * is a document, then the text replaces it. The wait in between hangs on a named child object of
 * the browser, not on the loader, which keeps nothing but its browser reference. A completion
 * signal or a timer ends the wait and runs the next step.
 */
#include "PageLoader.h"

#include "WebBrowser.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QTimer>
#include <memory>
#include <stdexcept>
#include <utility>

int PageLoader::NavigateFlags(const QString& address) {
    int flags = TWebBrowser::navNoHistory;
    for (const char* scheme : {"res://", "file://", "about:", "javascript:", "mailto:"}) {
        if (address.startsWith(QLatin1String(scheme), Qt::CaseInsensitive)) {
            flags |= TWebBrowser::navNoReadFromCache | TWebBrowser::navNoWriteToCache;
            break;
        }
    }
    return flags;
}

void PageLoader::NavigateThen(const QString& address, std::function<void()> then) {
    static const QString kWaitName = QStringLiteral("pageWait");
    // A newer wait of this browser replaces the older: its page came first.
    delete m_browser.findChild<QObject*>(kWaitName, Qt::FindDirectChildrenOnly);
    auto* waiting = new QObject(&m_browser);
    waiting->setObjectName(kWaitName);
    // Once, whichever comes first; the wait goes with its connections and
    // timer after the signal that ends it has returned.
    const auto told = std::make_shared<bool>(false);
    const auto goOn = [waiting, told, then = std::move(then)] {
        // The signal and the timer can both fire before deleteLater takes effect; the second finds
        // the flag already true and stops.
        if (std::exchange(*told, true))
            return;
        waiting->deleteLater();
        then();
    };
    auto* limit = new QTimer(waiting);
    limit->setSingleShot(true);
    QObject::connect(limit, &QTimer::timeout, waiting, goOn);
    QObject::connect(&m_browser, &TWebBrowser::DocumentComplete, waiting, goOn,
                     Qt::SingleShotConnection);
    // Both connections stand before the navigation starts, so a completion raised during this call
    // is not missed.
    m_browser.Navigate(address, NavigateFlags(address));
    if (m_browser.ReadyState() == TWebBrowser::READYSTATE_COMPLETE) {
        limit->start(0); // complete already: on from the event loop all the same
        return;
    }
    // After a timeout `then` runs too and is not told so; it must cope with an unfinished page.
    limit->start(WaitLimitMs);
}

void PageLoader::LoadDocumentFromStream(QIODevice& stream) {
    if (!m_browser.HasDocument())
        throw std::runtime_error(QCoreApplication::translate("PageLoader",
                                                             "The browser has no document to load "
                                                             "the page into.")
                                     .toStdString());
    m_browser.LoadDocument(QString::fromUtf8(stream.readAll()));
}

void PageLoader::LoadFromString(const QString& html,
                                        std::function<void(const QString& why)> failed) {
    // The callback holds the browser pointer, not `this`, because the loader may be a temporary
    // that is gone when the page completes.
    TWebBrowser* const browser = &m_browser;
    NavigateThen(QStringLiteral("about:blank"), [browser, html, failed = std::move(failed)] {
        QByteArray bytes = html.toUtf8();
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        try {
            PageLoader(*browser).LoadDocumentFromStream(stream);
        } catch (const std::exception& error) {
            failed(QString::fromUtf8(error.what()));
        }
    });
}
