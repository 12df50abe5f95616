/*
 * Fills the widget with a QWebEngineView and turns its load signals into a ready state. Navigate
 * and LoadDocument set the flags and state before handing over the page; the loadFinished handler
 * reads those flags later and then emits DocumentComplete.
 */
#include "WebBrowser.h"

#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineHttpRequest>
#include <QWebEngineView>

TWebBrowser::TWebBrowser(QWidget* parent) : QWidget(parent), m_view(new QWebEngineView(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_view, &QWebEngineView::loadStarted, this,
            [this] { m_readyState = READYSTATE_LOADING; });
    connect(m_view, &QWebEngineView::loadFinished, this, [this] {
        m_readyState = READYSTATE_COMPLETE;
        m_hasDocument = true;
        // Clears the view's whole history, not just this page's entry.
        if (m_lastFlags & navNoHistory)
            m_view->history()->clear();
        emit DocumentComplete();
    });
}

void TWebBrowser::Navigate(const QString& address, int flags) {
    m_lastFlags = flags;
    m_blank = address.trimmed().compare(QLatin1String("about:blank"), Qt::CaseInsensitive) == 0;
    m_readyState = READYSTATE_LOADING;
    QWebEngineHttpRequest request(QUrl::fromUserInput(address.trimmed()));
    if (flags & navNoReadFromCache)
        request.setHeader("Cache-Control", "no-cache");
    m_view->load(request);
}

void TWebBrowser::Stop() {
    m_view->stop();
}

void TWebBrowser::LoadDocument(const QString& html) {
    // Otherwise navNoHistory from an earlier Navigate would clear the history once this text has
    // loaded.
    m_lastFlags = 0;
    // False although the base address below is about:blank, since the page holds the given text.
    m_blank = false;
    m_readyState = READYSTATE_LOADING;
    m_view->setHtml(html, QUrl(QStringLiteral("about:blank")));
}

QString TWebBrowser::currentAddress() const {
    return m_view->url().toString();
}
