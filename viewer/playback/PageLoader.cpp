#include "PageLoader.h"

#include "WebBrowser.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <stdexcept>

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

void PageLoader::NavigateAndWait(const QString& address) {
    QEventLoop wait;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &wait, &QEventLoop::quit);
    QObject::connect(&m_browser, &TWebBrowser::DocumentComplete, &wait, &QEventLoop::quit);
    m_browser.Navigate(address, NavigateFlags(address));
    if (m_browser.ReadyState() == TWebBrowser::READYSTATE_COMPLETE)
        return;
    limit.start(WaitLimitMs);
    wait.exec();
}

void PageLoader::LoadDocumentFromStream(QIODevice& stream) {
    if (!m_browser.HasDocument())
        throw std::runtime_error(QCoreApplication::translate("PageLoader",
                                                             "The browser has no document to load "
                                                             "the page into.")
                                     .toStdString());
    m_browser.LoadDocument(QString::fromUtf8(stream.readAll()));
}

void PageLoader::LoadFromStream(QIODevice& stream) {
    NavigateAndWait(QStringLiteral("about:blank"));
    LoadDocumentFromStream(stream);
}

void PageLoader::LoadFromString(const QString& html) {
    QByteArray bytes = html.toUtf8();
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    LoadFromStream(stream);
}
