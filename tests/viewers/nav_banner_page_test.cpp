#include "core/controls/image_cache.h"
#include "core/controls/nav_banner_page.h"
#include "core/controls/safe_html_view.h"
#include "core/controls/s_button.h"
#include "core/controls/video_player_widget.h"
#include "core/controls/web_view_page.h"
#include "core/module/module_manager.h"
#include "tests/support/screenshots.h"
#include "tests/viewers/viewer_fixture.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QVBoxLayout>

namespace {

class NavBannerTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        ModuleManager::bannerItems.clear();
        RunConfiguration::current().bannerServiceUrl = base() + "/banner/liste";
        now = QDateTime::currentDateTime();
        NavBannerPage::clock() = [this] { return now; };
        // Stored pictures are shown as their thumbnails.
        server->route("GET", "/thumb/demo/banner1.png",
                      TestResponse::file(DemoMedia::picture("Kampanya", {640, 360}, QColor(0x43, 0xa0, 0x47)), "image/png"));
        server->route("GET", "/thumb/demo/banner2.png",
                      TestResponse::file(DemoMedia::picture("Video", {640, 360}, QColor(0xfb, 0x8c, 0x00)), "image/png"));
        answer = TestResponse::json(QJsonArray{
            QJsonObject{{"type", "link"}, {"image", base() + "/storage/demo/banner1.png"}, {"url", base() + "/sayfa/diger"}},
            QJsonObject{{"type", "video"},
                        {"image", base() + "/storage/demo/banner2.png"},
                        {"title", "Tanıtım"},
                        {"videourl", base() + "/storage/demo/tanitim.avi"},
                        {"buttonText", "Ayrıntılar"},
                        {"url", base() + "/sayfa/diger"}},
            QJsonObject{{"type", "webview"}, {"image", base() + "/storage/demo/yok.png"}, {"url", base() + "/sayfa/diger"}},
        });
        server->route("GET", "/banner/liste", [this](const RecordedRequest &) { return answer; });
    }
    void TearDown() override
    {
        NavBannerPage::clock() = [] { return QDateTime::currentDateTime(); };
        ModuleManager::bannerItems.clear();
        ViewerTest::TearDown();
    }

    NavBannerPage *banners(bool fullWidth = false, QSize size = QSize(800, 300))
    {
        auto *holder = show(new QWidget, size);
        auto *page = new NavBannerPage("home", fullWidth);
        auto *column = new QVBoxLayout(holder);
        column->addWidget(page);
        column->addStretch(1);
        return page;
    }
    bool loaded(NavBannerPage *page) { return waitInEventLoop([page] { return !page->isLoading(); }); }
    int fetches() const { return int(requestsTo("/banner/liste").size()); }

    QDateTime now;
    TestResponse answer;
};

TEST_F(NavBannerTest, UnsetServiceShowsNothingAndAsksNothing)
{
    RunConfiguration::current().bannerServiceUrl.clear();
    NavBannerPage *page = banners();
    EXPECT_FALSE(page->isLoading());
    pause(50);
    EXPECT_EQ(page->size(), QSize(0, 0));
    EXPECT_EQ(fetches(), 0);
}

TEST_F(NavBannerTest, FetchSendsTheTenantAndCodeWithoutThePanelHeadersAndCachesTheList)
{
    NavBannerPage *page = banners();
    EXPECT_NE(page->findChild<QWidget *>("bannerYukleniyor"), nullptr);
    ASSERT_TRUE(loaded(page));
    ASSERT_EQ(fetches(), 1);
    const RecordedRequest request = requestsTo("/banner/liste").first();
    EXPECT_EQ(request.queryItems(), (QList<QPair<QString, QString>>{{"account", "1001"}, {"code", "home"}}));
    for (const char *header : {"x-parse-session-token", "x-tenant-id", "x-device-uuid", "x-app-lang-code"})
        EXPECT_FALSE(request.hasHeader(header)) << header;
    ASSERT_NE(page->carousel(), nullptr);
    EXPECT_EQ(page->banners().size(), 3);
    ASSERT_TRUE(ModuleManager::bannerItems.contains("1001-home"));
    EXPECT_EQ(ModuleManager::bannerItems.value("1001-home", BannerCache("", {})).items.size(), 3);
}

struct AgeCase
{
    qint64 seconds;
    bool fetches;
};

class NavBannerAgeTest : public NavBannerTest, public ::testing::WithParamInterface<AgeCase>
{
};

TEST_P(NavBannerAgeTest, EntryServesHalfAnHourThenTheListIsFetchedAgain)
{
    ModuleManager::bannerItems.insert("1001-home", BannerCache("home", QJsonArray{QJsonObject{{"type", "link"}}}, now));
    now = now.addSecs(GetParam().seconds);
    NavBannerPage *page = banners();
    ASSERT_TRUE(loaded(page));
    EXPECT_EQ(fetches(), GetParam().fetches ? 1 : 0);
    EXPECT_EQ(page->banners().size(), GetParam().fetches ? 3 : 1);
}

INSTANTIATE_TEST_SUITE_P(Ages, NavBannerAgeTest,
                         ::testing::Values(AgeCase{1799, false}, AgeCase{1800, false}, AgeCase{1801, true}));

TEST_F(NavBannerTest, EmptyListIsKeptButAnObjectOrAFailureIsNot)
{
    answer = TestResponse::json(QJsonArray{});
    ASSERT_TRUE(loaded(banners()));
    ASSERT_TRUE(loaded(banners()));
    EXPECT_EQ(fetches(), 1);

    ModuleManager::bannerItems.clear();
    server->clearRequests();
    answer = TestResponse::json(QJsonObject{});
    NavBannerPage *page = banners();
    ASSERT_TRUE(loaded(page));
    EXPECT_EQ(page->carousel(), nullptr);
    EXPECT_TRUE(ModuleManager::bannerItems.isEmpty());
    answer = TestResponse::json(QJsonObject{{"error", "x"}}, 500);
    ASSERT_TRUE(loaded(banners()));
    EXPECT_EQ(fetches(), 2);
    EXPECT_TRUE(ModuleManager::bannerItems.isEmpty());
}

TEST_F(NavBannerTest, TenantsKeepTheirOwnEntriesAcrossSigningOut)
{
    ASSERT_TRUE(loaded(banners()));
    QCoro::waitFor(AccountService::logout());
    signInStaff(QJsonObject{{"objectId", "usr_2"}}, "2002");
    ASSERT_TRUE(loaded(banners()));
    EXPECT_EQ(fetches(), 2);
    EXPECT_TRUE(ModuleManager::bannerItems.contains("1001-home"));
    EXPECT_TRUE(ModuleManager::bannerItems.contains("2002-home"));

    // Back on the first tenant within the half hour: its entry is still there.
    signInStaff(QJsonObject{{"objectId", "usr_1"}}, "1001");
    NavBannerPage *again = banners();
    ASSERT_TRUE(loaded(again));
    EXPECT_EQ(fetches(), 2);
    EXPECT_EQ(again->banners().size(), 3);
}

TEST_F(NavBannerTest, CarouselShowsNeighboursAtEightyPercentAndMovesOnEveryFiveSeconds)
{
    NavBannerPage *page = banners(false, QSize(800, 500));
    ASSERT_TRUE(loaded(page));
    BannerCarousel *carousel = page->carousel();
    ASSERT_TRUE(waitInEventLoop([&] {
        return carousel->picture(0)->state() == NetworkPicture::State::ready
               && carousel->picture(1)->state() == NetworkPicture::State::ready
               && carousel->showsPlaceholder(2);
    }));
    pause(600);  // the pictures fade in
    EXPECT_NEAR(carousel->area().height(), carousel->area().width() * 9 / 16, 0.5);
    EXPECT_DOUBLE_EQ(carousel->slideRect(0).width(), carousel->area().width() * 0.8);
    EXPECT_FALSE(carousel->slideRect(2).isEmpty());  // the last one, before the first
    EXPECT_FALSE(carousel->slideRect(1).isEmpty());
    EXPECT_EQ(carousel->autoPlayTimer()->interval(), 5000);
    EXPECT_TRUE(carousel->autoPlayTimer()->isActive());
    saveScreenshot(page->window(), QStringLiteral("viewer-banner-carousel"));

    carousel->next();
    EXPECT_EQ(carousel->current(), 0);
    ASSERT_TRUE(waitInEventLoop([&] { return carousel->current() == 1; }, 2000));
    carousel->next();
    ASSERT_TRUE(waitInEventLoop([&] { return carousel->current() == 2; }, 2000));
    carousel->next();
    ASSERT_TRUE(waitInEventLoop([&] { return carousel->current() == 0; }, 2000));
}

TEST_F(NavBannerTest, FullWidthShowsOneSlide)
{
    NavBannerPage *page = banners(true, QSize(640, 400));
    ASSERT_TRUE(loaded(page));
    BannerCarousel *carousel = page->carousel();
    EXPECT_DOUBLE_EQ(carousel->slideRect(0).width(), carousel->area().width());
    EXPECT_TRUE(carousel->slideRect(1).isEmpty());
    EXPECT_TRUE(carousel->slideRect(2).isEmpty());
    ASSERT_TRUE(waitInEventLoop([&] { return carousel->picture(0)->state() == NetworkPicture::State::ready; }));
    pause(600);
    saveScreenshot(page->window(), QStringLiteral("viewer-banner-carousel-full-width"));
}

TEST_F(NavBannerTest, BrokenPictureShowsThePlaceholderAndStillTakesTaps)
{
    answer = TestResponse::json(QJsonArray{QJsonObject{{"image", base() + "/storage/demo/yok.png"}, {"url", base() + "/sayfa/diger"}}});
    NavBannerPage *page = banners(true);
    ASSERT_TRUE(loaded(page));
    BannerCarousel *carousel = page->carousel();
    ASSERT_TRUE(waitInEventLoop([&] { return carousel->showsPlaceholder(0); }));
    EXPECT_FALSE(carousel->autoPlayTimer()->isActive());
    QTest::mouseClick(carousel, Qt::LeftButton, {}, carousel->rect().center());
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().toString(), base() + "/sayfa/diger");
}

TEST_F(NavBannerTest, VideoBannerPlaysInADialogWhoseButtonOpensTheLink)
{
    NavBannerPage *page = banners();
    ASSERT_TRUE(loaded(page));
    page->openBanner(page->banners().at(1).toObject());
    VideoPlayerWidget *player = nullptr;
    ASSERT_TRUE(waitInEventLoop([&] { return (player = inOpenWindow<VideoPlayerWidget>()) != nullptr; }));
    auto *button = player->window()->findChild<SButtonBase *>("bannerButonu");
    ASSERT_NE(button, nullptr);
    pressControl(button);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().toString(), base() + "/sayfa/diger");
    ASSERT_TRUE(waitInEventLoop([&] { return player->view() == VideoPlayerWidget::View::bare; }, 10000));
    rejectOpenDialogs();

    // Without a button text there is no bottom bar.
    QJsonObject plain = page->banners().at(1).toObject();
    plain.remove("buttonText");
    page->openBanner(plain);
    ASSERT_TRUE(waitInEventLoop([&] { return inOpenWindow<VideoPlayerWidget>() != nullptr; }));
    EXPECT_EQ(inOpenWindow<VideoPlayerWidget>()->window()->findChild<SButtonBase *>("bannerButonu"), nullptr);
}

struct WebBannerCase
{
    const char *name;
    QJsonValue selfServer;
    bool own;
};

class NavBannerWebTest : public NavBannerTest, public ::testing::WithParamInterface<WebBannerCase>
{
};

TEST_P(NavBannerWebTest, OnlyExactlyOkOpensThePanelsOwnWebPage)
{
    NavBannerPage *page = banners();
    ASSERT_TRUE(loaded(page));
    QJsonObject banner{{"type", "webview"}, {"title", "Sayfa"}, {"url", base() + "/sayfa/diger"}};
    if (!GetParam().selfServer.isUndefined())
        banner.insert("selfServer", GetParam().selfServer);
    page->openBanner(banner);
    ASSERT_TRUE(waitInEventLoop([&] { return inOpenWindow<WebViewPageBase>() != nullptr; }));
    WebViewPageBase *web = inOpenWindow<WebViewPageBase>();
    EXPECT_EQ(qobject_cast<WebViewPage *>(web) != nullptr, GetParam().own);
    EXPECT_EQ(qobject_cast<RemoteWebViewPage *>(web) != nullptr, !GetParam().own);
    EXPECT_EQ(web->findChild<QWidget *>("webViewAppBar"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(SelfServer, NavBannerWebTest,
                         ::testing::Values(WebBannerCase{"ok", QJsonValue("ok"), true},
                                           WebBannerCase{"OK", QJsonValue("OK"), false},
                                           WebBannerCase{"no", QJsonValue("no"), false},
                                           WebBannerCase{"missing", QJsonValue(QJsonValue::Undefined), false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(NavBannerTest, HtmlBannerShowsItsTextAndLinksOpenOnlyOnTheWeb)
{
    NavBannerPage *page = banners();
    ASSERT_TRUE(loaded(page));
    page->openBanner(QJsonObject{{"type", "dialog"}, {"title", "Duyuru"}, {"html", "<p>Kayıtlar <b>başladı</b></p>"}});
    ASSERT_TRUE(waitInEventLoop([&] { return inOpenWindow<SafeHtmlView>() != nullptr; }));
    EXPECT_TRUE(inOpenWindow<SafeHtmlView>()->toPlainText().contains("Kayıtlar başladı"));
    rejectOpenDialogs();

    page->openBanner(QJsonObject{{"url", "javascript:alert(1)"}});
    page->openBanner(QJsonObject{{"type", "link"}, {"url", "file:///etc/hostname"}});
    page->openBanner(QJsonObject{{"type", "link"}});
    EXPECT_TRUE(opened.isEmpty());
}

}  // namespace
