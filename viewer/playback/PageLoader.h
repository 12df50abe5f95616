#pragma once

#include <QString>
#include <functional>

class QIODevice;
class TWebBrowser;

// Loads HTML text into a browser control as its document. Made around one
// use; it owns nothing.
class PageLoader {
public:
    // How long NavigateThen waits for the page before going on.
    static constexpr int WaitLimitMs = 15000;

    explicit PageLoader(TWebBrowser& browser) : m_browser(browser) {}

    // The flags of a navigation: no history entry, and no cache for local
    // and built-in addresses.
    static int NavigateFlags(const QString& address);

    // Navigates and returns; `then` is called from the event loop once the
    // page is complete or the time limit has passed. A later call for the
    // same browser drops this one's `then`, as does the browser's end.
    void NavigateThen(const QString& address, std::function<void()> then);
    // Replaces the current document with the stream's HTML text; throws when
    // the browser has no document.
    void LoadDocumentFromStream(QIODevice& stream);
    // "about:blank", then, once it is complete, the text as the document;
    // `failed` is told why when the browser has no document then.
    void LoadFromString(const QString& html, std::function<void(const QString& why)> failed);

private:
    TWebBrowser& m_browser;
};
