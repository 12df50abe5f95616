/*
 * Takes a real TWebBrowser through page loads and checks the state it reports on the way.
 * ReadyState goes from 0 to 1 on Navigate and to 4 once the page is loaded, so both tests poll for
 * 4 before they read text. One page comes from the local server, the other is handed over as a
 * string.
 */
#include "PageText.h"
#include "StreamServer.h"
#include "TestMain.h"
#include "WebBrowser.h"

#include <QWebEngineView>

class TestBrowser : public QObject {
    Q_OBJECT

    testsupport::StreamServer m_server{ORVANTA_TEST_MEDIA_DIR};

private slots:
    void initTestCase() { QVERIFY(m_server.start()); }

    void navigateCompletesAndKeepsItsFlags() {
        TWebBrowser browser(nullptr);
        browser.resize(400, 300);
        browser.show();
        QCOMPARE(browser.ReadyState(), 0);
        QVERIFY(!browser.HasDocument());

        m_server.setHtml("/page.htm", "<html><body>served page</body></html>");
        browser.Navigate(m_server.url("/page.htm"), TWebBrowser::navNoHistory);
        QCOMPARE(browser.ReadyState(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(browser.ReadyState(), 4, 20000);
        QVERIFY(browser.HasDocument());
        QCOMPARE(browser.lastNavigateFlags(), 2);
        QCOMPARE(PageText(browser), "served page");
        QCOMPARE(m_server.requestCount("/page.htm"), 1);
    }

    void loadDocumentReplacesThePage() {
        TWebBrowser browser(nullptr);
        browser.show();
        browser.Navigate("about:blank", 14);
        QTRY_COMPARE_WITH_TIMEOUT(browser.ReadyState(), 4, 20000);
        browser.LoadDocument("<html><body><p>A station's own page</p></body></html>");
        // ReadyState was 4 already for about:blank, so this wait relies on LoadDocument lowering
        // it before it returns.
        QTRY_COMPARE_WITH_TIMEOUT(browser.ReadyState(), 4, 20000);
        QCOMPARE(PageText(browser), "A station's own page");
    }
};

ORVANTA_TEST_MAIN(TestBrowser)
#include "test_browser.moc"
