#include "core/controller/account_service.h"
#include "core/controls/message_dialog.h"
#include "core/lang/lang.h"
#include "core/template.h"
#include "core/view/first_start_page.h"
#include "core/view/page_stack.h"
#include "core/view/sistem_duyuru_page.h"
#include "tests/support/widget_input.h"
#include "tests/support/rest_test.h"
#include "tests/support/screenshots.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include "core/controls/s_image.h"
#include "core/controls/video_player_widget.h"
#include "core/controls/web_view_page.h"
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

const QString kPrepare = QStringLiteral("/api/1001/sistem/ilk-kullanim-hazirla");
const QString kUnread = QStringLiteral("/api/1001/sistem/okunmayan-duyurular");
const QString kRead = QStringLiteral("/api/1001/sistem/duyuru-okundu");

QStringList toastTexts(QWidget *page)
{
    QStringList texts;
    for (SToast *toast : ToastHost::of(page->window())->toasts())
        texts << toast->text();
    return texts;
}

QJsonObject announcement(const QString &id, QJsonObject fields = {})
{
    fields.insert("__className", "SistemDuyuru");
    fields.insert("objectId", id);
    return fields;
}

TestResponse list(const QJsonArray &records)
{
    return TestResponse::json(QJsonObject{{"success", true}, {"results", records}});
}

// A small picture with a gradient, as a PNG answer.
TestResponse pngResponse()
{
    QImage picture(320, 180, QImage::Format_ARGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 320, 180);
    gradient.setColorAt(0, QColor(98, 0, 238));
    gradient.setColorAt(1, QColor(3, 218, 198));
    painter.fillRect(picture.rect(), gradient);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    TestResponse image = TestResponse::text(png);
    image.contentType = "image/png";
    return image;
}

class AccountStepsTest : public RestTest
{
protected:
    void SetUp() override
    {
        RestTest::SetUp();
        useServer(server);
        AccountService::setCurrentAccount(std::make_shared<AccountModel>(
            "1001", QDateTime::currentDateTimeUtc(), "tok",
            ParseObject("_User", QJsonObject{{"objectId", "staff7"}})));
        AccountService::setCurrentTenant(QStringLiteral("1001"));
        AccountService::setRestartHandler([this](QWidget *context) { restarts << context; });
        SistemDuyuruPage::resetSkipThisRun();
        opened.clear();
        Template::setUrlOpener([this](const QUrl &url) {
            opened << url.toString();
            return true;
        });
    }
    void TearDown() override
    {
        rejectOpenDialogs();
        stack.reset();
        QTest::qWait(0);
        Template::setUrlOpener({});
        AccountService::setRestartHandler(nullptr);
        SistemDuyuruPage::resetSkipThisRun();
        RestTest::TearDown();
    }

    template<typename Page>
    Page *show()
    {
        stack = std::make_unique<PageStack>();
        auto *page = new Page;
        stack->setRoot(page);
        stack->resize(1000, 760);
        stack->show();
        return page;
    }

    static QPushButton *button(QWidget *page, const QString &name)
    {
        return page->findChild<QPushButton *>(name);
    }

    TestHttpServer server;
    QList<QPointer<QWidget>> restarts;
    QStringList opened;
    std::unique_ptr<PageStack> stack;
};

// ---- First start ----

TEST_F(AccountStepsTest, FirstStartPostsAnEmptyBodyAndRestartsOnSuccess)
{
    TestResponse ok = TestResponse::json(QJsonObject{{"success", true}});
    ok.delayMs = 200;
    server.route("POST", kPrepare, ok);
    auto *page = show<FirstStartPage>();
    QTest::qWait(500);  // the card has faded in
    EXPECT_TRUE(saveScreenshot(stack.get(), QStringLiteral("first-start")));
    QPushButton *prepare = button(page, "sistemiHazirla");
    ASSERT_NE(prepare, nullptr);
    EXPECT_EQ(prepare->text(), Lang::txt("sistemi_hemen_hazirla"));

    prepare->click();
    EXPECT_TRUE(page->isPreparing());
    EXPECT_EQ(prepare->text(), Lang::txt("lutfen_bekleyin"));
    EXPECT_FALSE(prepare->isEnabled());
    page->findChild<QPushButton *>("sistemiHazirla")->click();  // a second press does nothing

    ASSERT_TRUE(waitUntil([&] { return !restarts.isEmpty(); }));
    EXPECT_EQ(restarts.first(), page);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.lastRequest().method, "POST");
    EXPECT_EQ(server.lastRequest().json(), QJsonValue(QJsonObject()));
    EXPECT_NE(AccountService::currentAccount(), nullptr);  // the session is resumed, not left
}

TEST_F(AccountStepsTest, FirstStartShowsTheRefusalOrConnectionFailureAndStays)
{
    struct Case
    {
        const char *what;
        bool refused;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"refused", true, "Hesap hazırlanamadı"},
        {"no connection", false, {}},
    };
    for (const Case &c : cases) {
        restarts.clear();
        if (c.refused) {
            server.route("POST", kPrepare, TestResponse::json(QJsonObject{{"message", "Hesap hazırlanamadı"}}, 400));
        } else {
            RunConfiguration::current().apiBaseUrl = TestApp::refusedBaseUrl();
            RunConfiguration::current().secondaryApiBaseUrl = TestApp::refusedBaseUrl();
        }
        auto *page = show<FirstStartPage>();
        button(page, "sistemiHazirla")->click();
        ASSERT_TRUE(waitUntil([&] { return !page->isPreparing(); })) << c.what;
        EXPECT_TRUE(restarts.isEmpty()) << c.what;
        const QStringList toasts = toastTexts(page);
        ASSERT_EQ(toasts.size(), 1) << c.what;
        if (c.refused)
            EXPECT_EQ(toasts.first(), c.expected) << c.what;
        else
            EXPECT_FALSE(toasts.first().isEmpty()) << c.what;
        EXPECT_TRUE(button(page, "sistemiHazirla")->isEnabled()) << c.what;
        EXPECT_EQ(button(page, "sistemiHazirla")->text(), Lang::txt("sistemi_hemen_hazirla")) << c.what;
        for (SToast *toast : ToastHost::of(page->window())->toasts())
            delete toast;
    }
}

TEST_F(AccountStepsTest, ClosingDropsTheAccountInMemoryOnlyEvenWhilePreparing)
{
    TestResponse slow = TestResponse::json(QJsonObject{{"success", true}});
    slow.delayMs = 300;
    server.route("POST", kPrepare, slow);
    auto *page = show<FirstStartPage>();
    button(page, "sistemiHazirla")->click();
    button(page, "kapat")->click();
    EXPECT_EQ(AccountService::currentAccount(), nullptr);
    EXPECT_EQ(AccountService::currentTenant(), QStringLiteral("1001"));  // saved logins untouched
    ASSERT_EQ(restarts.size(), 1);
    // No call goes to the back end for the close.
    QTest::qWait(500);
    EXPECT_EQ(server.requests().size(), 1);
}

// ---- Announcements ----

TEST_F(AccountStepsTest, AnnouncementsShowOneAtATimeWithTheCountAndRestartAfterTheLast)
{
    QJsonArray records{announcement("d1", {{"title", "Bakım"}, {"description", "Bir\r\nİki"}}),
                       announcement("d2"), announcement("d3", {{"buttonLabel", "Tamam"}})};
    server.route("GET", kUnread, [&](const RecordedRequest &) { return list(records); });
    server.route("POST", kRead, [&](const RecordedRequest &r) {
        const QString id = r.json().toObject().value("id").toString();
        for (int i = 0; i < records.size(); ++i)
            if (records[i].toObject().value("objectId").toString() == id)
                records.removeAt(i);
        return TestResponse::json(QJsonObject{{"success", true}});
    });
    auto *page = show<SistemDuyuruPage>();
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }));
    EXPECT_EQ(page->current()->objectId(), "d1");
    EXPECT_EQ(page->findChild<QLabel *>("baslik")->text(), "Bakım");
    EXPECT_EQ(page->findChild<QLabel *>("duyuruSayisi")->text(), "3 duyuru");
    EXPECT_EQ(button(page, "onayla")->text(), "Anladım");
    EXPECT_EQ(page->findChild<SafeHtmlView *>("aciklama")->toPlainText(), QStringLiteral("Bir\nİki"));

    const QStringList expectedButtons = {"Anladım", "Tamam"};
    for (int step = 0; step < 2; ++step) {
        button(page, "onayla")->click();
        EXPECT_TRUE(page->isConfirming());
        ASSERT_TRUE(waitUntil([&] { return !page->isConfirming() && !page->isLoading(); }));
        EXPECT_EQ(button(page, "onayla")->text(), expectedButtons[step]);
    }
    EXPECT_EQ(page->current()->objectId(), "d3");
    EXPECT_EQ(page->findChild<QLabel *>("duyuruSayisi")->text(), "");  // one left: no badge
    EXPECT_EQ(page->findChild<QLabel *>("baslik")->text(), "Sistem Duyuruları");
    button(page, "onayla")->click();
    ASSERT_TRUE(waitUntil([&] { return !restarts.isEmpty(); }));
    // Emptying the list by confirming is the normal end, not the loop guard.
    EXPECT_FALSE(SistemDuyuruPage::skipThisRun());
    const QList<RecordedRequest> sent = server.requests();
    ASSERT_GE(sent.size(), 2);
    EXPECT_EQ(sent[sent.size() - 2].json(), QJsonValue(QJsonObject{{"id", "d3"}}));
}

TEST_F(AccountStepsTest, ConfirmingReloadsWhateverTheReadMarkAnswered)
{
    int loads = 0;
    server.route("GET", kUnread, [&](const RecordedRequest &) {
        ++loads;
        return list({announcement("d1", {{"title", "Bir"}})});
    });
    server.route("POST", kRead, TestResponse::json(QJsonObject{{"message", "olmadı"}}, 500));
    auto *page = show<SistemDuyuruPage>();
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }));
    button(page, "onayla")->click();
    ASSERT_TRUE(waitUntil([&] { return loads == 2 && !page->isLoading(); }));
    EXPECT_EQ(page->current()->objectId(), "d1");
    EXPECT_TRUE(toastTexts(page).isEmpty());
    EXPECT_TRUE(restarts.isEmpty());
}

TEST_F(AccountStepsTest, AFailedFirstLoadLeavesAnEmptyPageAndCloseLeavesTheAccount)
{
    server.route("GET", kUnread, TestResponse::json(QJsonObject{{"message", "x"}}, 500));
    auto *page = show<SistemDuyuruPage>();
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }));
    EXPECT_FALSE(page->current().has_value());
    EXPECT_EQ(page->findChild<QPushButton *>("onayla"), nullptr);
    EXPECT_EQ(page->findChild<QLabel *>("baslik")->text(), "Sistem Duyuruları");
    EXPECT_TRUE(restarts.isEmpty());
    button(page, "kapat")->click();
    EXPECT_EQ(AccountService::currentAccount(), nullptr);
    EXPECT_EQ(restarts.size(), 1);
}

TEST_F(AccountStepsTest, AStepWithoutAnyAnnouncementRestartsOnlyOncePerRun)
{
    server.route("GET", kUnread, list({}));
    auto *first = show<SistemDuyuruPage>();
    ASSERT_TRUE(waitUntil([&] { return !restarts.isEmpty(); }));
    EXPECT_EQ(restarts.first(), first);
    EXPECT_TRUE(SistemDuyuruPage::skipThisRun());

    // Shown again anyway in the same run: it stays instead of restarting once more.
    restarts.clear();
    auto *second = show<SistemDuyuruPage>();
    ASSERT_TRUE(waitUntil([&] { return !second->isLoading(); }));
    QTest::qWait(50);
    EXPECT_TRUE(restarts.isEmpty());
    SistemDuyuruPage::resetSkipThisRun();
    EXPECT_FALSE(SistemDuyuruPage::skipThisRun());
}

TEST_F(AccountStepsTest, GalleryShowsItemsThumbnailsAndTheirActions)
{
    const QJsonArray gallery{
        QJsonObject{{"type", "image"}, {"url", server.baseUrl() + "/img.png"}, {"html", "<b>Satır</b>\nbir"}},
        QJsonObject{{"type", "iframe"}, {"url", server.baseUrl() + "/sayfa?x=1&ac=eski&y=2"}},
        QJsonObject{{"type", "slide"}, {"link", "javascript:alert(1)"}},
        QJsonObject{{"type", "video"}, {"url", server.baseUrl() + "/v.avi"}, {"link", "https://detay.example/"}},
    };
    server.route("GET", "/img.png", pngResponse());
    server.route("GET", kUnread,
                 list({announcement("g1", {{"title", "Galeri"},
                                           {"description", "Açıklama"},
                                           {"parametreler", QJsonObject{{"gallery", gallery}, {"htmlcontent", "<p>Ek</p>"}}}})}));
    auto *page = show<SistemDuyuruPage>();
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }));
    auto *body = page->findChild<DuyuruBody *>();
    ASSERT_NE(body, nullptr);
    const QList<QWidget *> thumbs = page->findChildren<QWidget *>("kucukResim");
    ASSERT_EQ(thumbs.size(), 4);
    // Another type's thumbnail is a tinted box with the picture icon.
    EXPECT_NE(thumbs[2]->findChild<QWidget *>("image"), nullptr);
    EXPECT_EQ(thumbs[2]->findChild<SImage *>(), nullptr);
    EXPECT_NE(thumbs[1]->findChild<QWidget *>("language"), nullptr);
    EXPECT_NE(thumbs[3]->findChild<QWidget *>("play_arrow"), nullptr);
    EXPECT_TRUE(thumbs[0]->property("secili").toBool());
    EXPECT_NE(page->findChild<SafeHtmlView *>("htmlIcerik"), nullptr);
    EXPECT_EQ(button(page, "ogeEylemi")->text(), "İçeriği Görüntüle");
    QTest::qWait(400);
    EXPECT_TRUE(saveScreenshot(stack.get(), QStringLiteral("system-announcements")));

    // The gallery item's HTML is shown unchanged: its bare line break does not break the line.
    button(page, "ogeEylemi")->click();
    SafeHtmlView *html = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!html)
                html = w->findChild<SafeHtmlView *>("galeriHtml");
        return html != nullptr;
    }));
    EXPECT_EQ(html->toPlainText(), "Satır bir");

    QTest::mouseClick(page->findChildren<QWidget *>("kucukResim")[1], Qt::LeftButton);
    EXPECT_EQ(body->shownIndex(), 1);
    EXPECT_EQ(page->findChild<QStackedWidget *>("galeriSayfalari")->currentIndex(), 1);
    EXPECT_TRUE(page->findChildren<QWidget *>("kucukResim")[1]->property("secili").toBool());
    EXPECT_FALSE(page->findChildren<QWidget *>("kucukResim")[0]->property("secili").toBool());
    EXPECT_EQ(button(page, "ogeEylemi")->text(), "Sayfayı Aç");
    // The embedded page is shown in place, with the account parameters.
    auto *inPlace = page->findChild<WebViewPage *>();
    ASSERT_NE(inPlace, nullptr);
    const QList<QPair<QString, QString>> accountQuery{{"x", "1"}, {"ac", "1001"}, {"y", "2"}, {"ui", "staff7"}};
    EXPECT_EQ(QUrlQuery(QUrl(inPlace->url())).queryItems(), accountQuery);
    button(page, "ogeEylemi")->click();
    WebViewPage *inDialog = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!inDialog && w != page->window() && w->isVisible())
                inDialog = w->findChild<WebViewPage *>("galeriSayfasi");
        return inDialog != nullptr;
    }));
    EXPECT_EQ(QUrlQuery(QUrl(inDialog->url())).queryItems(), accountQuery);
    EXPECT_EQ(inDialog->findChild<QWidget *>("webViewAppBar"), nullptr);
    EXPECT_TRUE(opened.isEmpty());
    rejectOpenDialogs();

    // Another type shows as a picture; its link with a foreign scheme opens nothing.
    body->showItem(2);
    EXPECT_EQ(button(page, "ogeEylemi")->text(), "Bağlantıya Git");
    button(page, "ogeEylemi")->click();
    EXPECT_TRUE(opened.isEmpty());
    // A video plays in place, with its controls; only the item shown holds a player.
    body->showItem(3);
    ASSERT_EQ(page->findChildren<VideoPlayerWidget *>().size(), 1);
    EXPECT_EQ(page->findChild<WebViewPage *>(), nullptr);
    EXPECT_EQ(button(page, "ogeEylemi")->text(), "Bağlantıya Git");
    button(page, "ogeEylemi")->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.last(), "https://detay.example/");
}

TEST_F(AccountStepsTest, AddressBuilderAndLinkSchemes)
{
    struct Case
    {
        QString in;
        QString out;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"https://a.example/p", "https://a.example/p?ac=1001&ui=staff7"},
        {"https://a.example/p?ui=x&k=a%20b&ac=y", "https://a.example/p?ui=staff7&k=a%20b&ac=1001"},
        {"https://a.example/p?tel=%2B90", "https://a.example/p?tel=%2B90&ac=1001&ui=staff7"},
        {"http://[bozuk", "http://[bozuk"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DuyuruBody::buildUrl(c.in), c.out) << c.in.toStdString();

    AccountService::setCurrentTenant(std::nullopt);
    EXPECT_EQ(DuyuruBody::buildUrl("https://a.example/"), "https://a.example/?ac=&ui=staff7");

    for (const QString &refused : QStringList{"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c", "", "nota url"})
        EXPECT_FALSE(SafeHtmlView::openLink(refused)) << refused.toStdString();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(SafeHtmlView::openLink("https://ok.example/"));
    EXPECT_EQ(opened, QStringList{"https://ok.example/"});

    EXPECT_EQ(DuyuruBody::lineBreaksToHtml("a\r\nb\nc"), "a<br>b<br>c");
}

TEST_F(AccountStepsTest, AnnouncementHtmlLoadsNoLocalOrForeignResources)
{
    SafeHtmlView view("<img src=\"file:///etc/hosts\"><img src=\"https://x.example/a.png\">", 0.8,
                      {"https://allowed.example/b.png"});
    EXPECT_FALSE(view.loadResource(QTextDocument::ImageResource, QUrl("file:///etc/hosts")).isValid());
    EXPECT_FALSE(view.loadResource(QTextDocument::ImageResource, QUrl("https://x.example/a.png")).isValid());
    EXPECT_FALSE(view.loadResource(QTextDocument::StyleSheetResource, QUrl("https://allowed.example/b.png")).isValid());
}

TEST_F(AccountStepsTest, AnnouncementHtmlShowsTheGallerysOwnPictures)
{
    server.route("GET", "/g.png", pngResponse());
    const QString address = server.baseUrl() + "/g.png";
    SafeHtmlView view(QStringLiteral("<img src=\"%1\">").arg(address), 0.8, {address});
    view.resize(300, 100);
    view.show();
    ASSERT_TRUE(waitUntil([&] { return view.document()->resource(QTextDocument::ImageResource, QUrl(address)).isValid(); }));
    EXPECT_EQ(server.requests().size(), 1);
}

}  // namespace
