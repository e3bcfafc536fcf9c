#include "core/controls/web_view_page.h"
#include "core/platform/web_engine.h"
#include "core/view/page_stack.h"
#include "tests/support/screenshots.h"
#include "tests/viewers/viewer_fixture.h"

#include <QCoroTask>
#include <QProgressBar>
#include "tests/support/log_capture.h"
#include <QWebEngineView>

namespace {

class WebViewPageTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        AccountService::setRestartHandler([this](QWidget *) { ++restarts; });
    }
    void TearDown() override
    {
        AccountService::setRestartHandler({});
        ViewerTest::TearDown();
    }

    // The page on a navigator of its own; `result` receives what it was closed with.
    template<typename Page>
    Page *open(Page *page)
    {
        stack = show(new PageStack, QSize(900, 640));
        stack->setRoot(new QWidget);
        QCoro::connect(stack->push(page), stack, [this](const QVariant &value) {
            closed = true;
            result = value;
        });
        return page;
    }

    bool loaded(WebViewPageBase *page, const QString &path)
    {
        return waitInEventLoop([&] { return page->page() != nullptr; }) && waitForPath(page->page(), path);
    }

    void send(WebViewPageBase *page, const QString &call)
    {
        runScript(page->page(), QStringLiteral("window.sorvanta.callHandler(%1)").arg(call));
    }

    PageStack *stack = nullptr;
    bool closed = false;
    QVariant result;
    int restarts = 0;
};

TEST_F(WebViewPageTest, OwnServerPageGetsTheFiveRestHeadersAndItsMessagesAreObeyed)
{
    auto *page = open(new WebViewPage(base() + "/sayfa/basliklar", QStringLiteral("Kulüp"), false));
    ASSERT_TRUE(loaded(page, "/sayfa/basliklar"));
    const RecordedRequest first = requestsTo("/sayfa/basliklar").first();
    EXPECT_EQ(first.header("x-parse-session-token"), "token");
    EXPECT_EQ(first.header("x-tenant-id"), "1001");
    EXPECT_EQ(first.header("x-device-uuid"), "test-device");
    EXPECT_EQ(first.header("x-app-lang-code"), "tr");
    EXPECT_TRUE(first.header("User-Agent").endsWith("Sorvanta/3.0")) << first.header("User-Agent").toStdString();
    // The page's own sub-requests carry none of them.
    for (const RecordedRequest &request : server->requests()) {
        if (request.path != "/sayfa/basliklar") {
            EXPECT_FALSE(request.hasHeader("x-parse-session-token")) << request.path.toStdString();
        }
    }
    EXPECT_NE(page->findChild<QWidget *>("webViewAppBar"), nullptr);
    saveScreenshot(stack, QStringLiteral("viewer-web-view-page"));

    send(page, QStringLiteral("'closeWebView', {sonuc: 'tamam'}, 'ikinci'"));
    ASSERT_TRUE(waitInEventLoop([&] { return closed; }));
    EXPECT_EQ(result.toMap().value("sonuc").toString(), "tamam");
}

TEST_F(WebViewPageTest, RemotePageSendsOnlyTenantDeviceAndUserAgent)
{
    auto *page = open(new RemoteWebViewPage(base() + "/sayfa/basliklar"));
    ASSERT_TRUE(loaded(page, "/sayfa/basliklar"));
    const RecordedRequest first = requestsTo("/sayfa/basliklar").first();
    EXPECT_EQ(first.header("x-tenant-id"), "1001");
    EXPECT_EQ(first.header("x-device-uuid"), "test-device");
    EXPECT_FALSE(first.hasHeader("x-parse-session-token"));
    EXPECT_FALSE(first.hasHeader("x-app-lang-code"));
    EXPECT_EQ(page->findChild<QWidget *>("webViewAppBar"), nullptr);
}

TEST_F(WebViewPageTest, SpinnerUntilTheHeadersThenAnEmptyProgressBar)
{
    auto *page = open(new WebViewPage(base() + "/sayfa/diger", QString(), true));
    EXPECT_FALSE(page->headersReady());
    EXPECT_EQ(page->webView(), nullptr);
    EXPECT_NE(page->findChild<QWidget *>("busyCircle"), nullptr);
    ASSERT_TRUE(waitInEventLoop([&] { return page->webView() != nullptr; }));
    EXPECT_TRUE(page->progressBar()->isVisibleTo(page));
    ASSERT_TRUE(loaded(page, "/sayfa/diger"));
    EXPECT_DOUBLE_EQ(page->progress(), 1.0);
    EXPECT_FALSE(page->progressBar()->isVisibleTo(page));
}

TEST_F(WebViewPageTest, SessionStaysOffAnotherOriginAndItsMessagesAreIgnored)
{
    // The same server under another name is not the configured back end.
    auto *page = open(new WebViewPage(otherOrigin() + "/sayfa/basliklar", QString(), true));
    ASSERT_TRUE(loaded(page, "/sayfa/basliklar"));
    EXPECT_FALSE(requestsTo("/sayfa/basliklar").first().hasHeader("x-parse-session-token"));
    EXPECT_FALSE(page->page()->bridgeAllowed());
    LogCapture log;
    send(page, QStringLiteral("'clearSession'"));
    send(page, QStringLiteral("'closeWebView'"));
    ASSERT_TRUE(waitInEventLoop([&] { return log.linesStartingWith("WebView: a message").size() == 2; }));
    pause(100);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(AccountService::isAccountLogged());
    EXPECT_EQ(restarts, 0);
}

TEST_F(WebViewPageTest, CloseWithoutArgumentGivesNoResult)
{
    auto *page = open(new WebViewPage(base() + "/sayfa/basliklar", QString(), true));
    ASSERT_TRUE(loaded(page, "/sayfa/basliklar"));
    send(page, QStringLiteral("'closeWebView'"));
    ASSERT_TRUE(waitInEventLoop([&] { return closed; }));
    EXPECT_FALSE(result.isValid());
}

TEST_F(WebViewPageTest, NewPageOfTheSameServerCarriesTheHeadersAndReloadFollowsTheUser)
{
    auto *page = open(new WebViewPage(base() + "/sayfa/basliklar", QString(), true));
    ASSERT_TRUE(loaded(page, "/sayfa/basliklar"));
    server->clearRequests();
    send(page, QStringLiteral("'goWebViewNewPage', {url: '%1/sayfa/diger'}").arg(base()));
    ASSERT_TRUE(waitForPath(page->page(), "/sayfa/diger"));
    EXPECT_EQ(requestsTo("/sayfa/diger").first().header("x-parse-session-token"), "token");

    // The user follows a link of the same server; a reload asked from there reloads that page.
    ASSERT_TRUE(waitInEventLoop([&] { return page->currentUrl().endsWith("/sayfa/diger"); }));
    page->page()->loadOwn(QUrl(base() + "/sayfa/basliklar"));  // back to the page with the buttons
    ASSERT_TRUE(waitForPath(page->page(), "/sayfa/basliklar"));
    runScript(page->page(), "document.getElementById('ayniKaynak').click()");
    ASSERT_TRUE(waitForPath(page->page(), "/sayfa/diger"));
    server->clearRequests();
    send(page, QStringLiteral("'reloadPageWebViewSource'"));
    ASSERT_TRUE(waitInEventLoop([&] { return !requestsTo("/sayfa/diger").isEmpty(); }));
    EXPECT_EQ(requestsTo("/sayfa/diger").first().header("x-parse-session-token"), "token");
}

TEST_F(WebViewPageTest, NewPageWithoutAddressIsBlankAndOtherHostsGetNoHeaders)
{
    auto *page = open(new WebViewPage(base() + "/sayfa/basliklar", QString(), true));
    ASSERT_TRUE(loaded(page, "/sayfa/basliklar"));
    send(page, QStringLiteral("'goWebViewNewPage', {}"));
    ASSERT_TRUE(waitInEventLoop([&] { return page->currentUrl().isEmpty() || page->currentUrl() == "about:blank"; }));

    page->page()->loadOwn(QUrl(base() + "/sayfa/basliklar"));
    ASSERT_TRUE(waitForPath(page->page(), "/sayfa/basliklar"));
    server->clearRequests();
    send(page, QStringLiteral("'goWebViewNewPage', {url: '%1/sayfa/diger'}").arg(otherOrigin()));
    ASSERT_TRUE(waitInEventLoop([&] { return !requestsTo("/sayfa/diger").isEmpty(); }));
    EXPECT_FALSE(requestsTo("/sayfa/diger").first().hasHeader("x-parse-session-token"));
    EXPECT_FALSE(requestsTo("/sayfa/diger").first().hasHeader("x-tenant-id"));
}

TEST_F(WebViewPageTest, LinksToOtherOriginsGoToTheSystemAndOtherSchemesAreRefused)
{
    auto *page = open(new WebViewPage(base() + "/sayfa/basliklar", QString(), true));
    ASSERT_TRUE(loaded(page, "/sayfa/basliklar"));
    runScript(page->page(), "document.getElementById('digerKaynak').click()");
    ASSERT_TRUE(waitInEventLoop([&] { return !opened.isEmpty(); }));
    EXPECT_EQ(opened.first().toString(), otherOrigin() + "/sayfa/diger");
    EXPECT_EQ(page->page()->url().path(), "/sayfa/basliklar");

    opened.clear();
    send(page, QStringLiteral("'goWebViewNewPage', {url: 'file:///etc/hostname'}"));
    pause(300);
    EXPECT_NE(page->page()->url().scheme(), "file");
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(WebViewPageTest, RedirectAwayFromThePanelServerNeverCarriesTheSession)
{
    server->route("GET", "/yonlendir", TestResponse::redirect(otherOrigin() + "/sayfa/diger"));
    auto *page = open(new WebViewPage(base() + "/yonlendir", QString(), true));
    ASSERT_TRUE(waitInEventLoop([&] { return !requestsTo("/yonlendir").isEmpty(); }));
    EXPECT_EQ(requestsTo("/yonlendir").first().header("x-parse-session-token"), "token");
    pause(500);
    for (const RecordedRequest &request : requestsTo("/sayfa/diger"))
        EXPECT_FALSE(request.hasHeader("x-parse-session-token"));
    (void)page;
}

TEST_F(WebViewPageTest, CameraAndMicrophoneOnlyForThePanelsOwnServer)
{
    auto *page = open(new WebViewPage(base() + "/sayfa/diger", QString(), true));
    ASSERT_TRUE(loaded(page, "/sayfa/diger"));
    PanelWebPage *web = page->page();
    EXPECT_TRUE(web->grants(QUrl(base()), QWebEnginePage::MediaVideoCapture));
    EXPECT_TRUE(web->grants(QUrl(base()), QWebEnginePage::MediaAudioVideoCapture));
    EXPECT_FALSE(web->grants(QUrl(otherOrigin()), QWebEnginePage::MediaVideoCapture));
    EXPECT_FALSE(web->grants(QUrl(base()), QWebEnginePage::Geolocation));
    EXPECT_FALSE(web->grants(QUrl(base()), QWebEnginePage::Notifications));
}

TEST_F(WebViewPageTest, ClearSessionForgetsTheAccountAndRestarts)
{
    auto *page = open(new WebViewPage(base() + "/sayfa/basliklar", QString(), true));
    ASSERT_TRUE(loaded(page, "/sayfa/basliklar"));
    runScript(page->page(), "document.getElementById('clearSession').click()");
    ASSERT_TRUE(waitInEventLoop([&] { return restarts == 1; }));
    EXPECT_FALSE(AccountService::isAccountLogged());
}

TEST_F(WebViewPageTest, GoAppStartRestartsAndKeepsTheAccount)
{
    auto *page = open(new WebViewPage(base() + "/sayfa/basliklar", QString(), true));
    ASSERT_TRUE(loaded(page, "/sayfa/basliklar"));
    runScript(page->page(), "document.getElementById('goAppStart').click()");
    ASSERT_TRUE(waitInEventLoop([&] { return restarts == 1; }));
    EXPECT_TRUE(AccountService::isAccountLogged());
}

}  // namespace
