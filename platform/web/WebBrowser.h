#pragma once

#include <QWidget>

class QWebEngineView;

// The web browser control's interface over QtWebEngine: navigation with
// flags, the ready state (4 once the page is complete), Stop, and replacing
// the current document with HTML text.
class TWebBrowser : public QWidget {
    Q_OBJECT
public:
    enum NavigateFlags { navNoHistory = 2, navNoReadFromCache = 4, navNoWriteToCache = 8 };
    enum ReadyState {
        READYSTATE_UNINITIALIZED = 0,
        READYSTATE_LOADING = 1,
        READYSTATE_COMPLETE = 4
    };

    explicit TWebBrowser(QWidget* parent);

    void Navigate(const QString& address, int flags = 0);
    int ReadyState() const { return m_readyState; }
    void Stop();
    // A document exists once a first page has been loaded.
    bool HasDocument() const { return m_hasDocument; }
    // Replaces the current document with the HTML text.
    void LoadDocument(const QString& html);

    // True while the browser is on "about:blank", where navigating there
    // again changes nothing.
    bool ShowsBlankPage() const { return m_blank; }

    int lastNavigateFlags() const { return m_lastFlags; }
    QString currentAddress() const;
    QWebEngineView* view() const { return m_view; }

signals:
    void DocumentComplete();

private:
    QWebEngineView* m_view;
    int m_readyState = READYSTATE_UNINITIALIZED;
    int m_lastFlags = 0;
    bool m_hasDocument = false;
    bool m_blank = false;
};
