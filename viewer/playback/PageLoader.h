#pragma once

#include <QString>

class QIODevice;
class TWebBrowser;

// Loads HTML text into a browser control as its document. Made around one
// use; it owns nothing.
class PageLoader {
public:
    // How long NavigateAndWait waits for the page before going on.
    static constexpr int WaitLimitMs = 15000;

    explicit PageLoader(TWebBrowser& browser) : m_browser(browser) {}

    // The flags of a navigation: no history entry, and no cache for local
    // and built-in addresses.
    static int NavigateFlags(const QString& address);

    // Navigates and waits, letting events through, until the page is
    // complete or the time limit has passed.
    void NavigateAndWait(const QString& address);
    // Replaces the current document with the stream's HTML text; throws when
    // the browser has no document.
    void LoadDocumentFromStream(QIODevice& stream);
    // "about:blank", then the stream's text as the document.
    void LoadFromStream(QIODevice& stream);
    void LoadFromString(const QString& html);

private:
    TWebBrowser& m_browser;
};
