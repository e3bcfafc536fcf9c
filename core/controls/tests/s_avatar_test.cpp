#include "core/controls/hero_photo_view_route_wrapper.h"
#include "core/controls/image_cache.h"
#include "core/controls/s_avatar.h"
#include "core/controls/s_image.h"
#include "core/api/http_transport.h"
#include "core/controller/setting_controller.h"
#include "core/module/module_manager.h"
#include "tests/support/rest_test.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct InitialsCase
{
    const char *name;
    QString input;
    QString expected;
};

class InitialsTest : public ::testing::TestWithParam<InitialsCase>
{
};

TEST_P(InitialsTest, FirstLettersOfTheFirstTwoWordsUpperCased)
{
    EXPECT_EQ(SAvatar::initials(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, InitialsTest,
    ::testing::Values(InitialsCase{"empty", QString(), QStringLiteral("?")},
                      InitialsCase{"blank", QStringLiteral("  \t\n "), QStringLiteral("?")},
                      InitialsCase{"oneWord", QStringLiteral("ahmet"), QStringLiteral("A")},
                      InitialsCase{"twoWords", QStringLiteral("ahmet yılmaz"), QStringLiteral("AY")},
                      InitialsCase{"thirdIgnored", QStringLiteral("Ali  Veli   Deli"), QStringLiteral("AV")},
                      InitialsCase{"dottedSmallI", QStringLiteral("irmak ilhan"), QStringLiteral("II")},
                      InitialsCase{"dotlessI", QStringLiteral("ışık ılgın"), QStringLiteral("II")},
                      InitialsCase{"cedilla", QStringLiteral("çağla şule"), QStringLiteral("ÇŞ")},
                      InitialsCase{"breve", QStringLiteral("ğ ö"), QStringLiteral("ĞÖ")},
                      InitialsCase{"umlaut", QStringLiteral("ümit"), QStringLiteral("Ü")},
                      InitialsCase{"surroundingSpace", QStringLiteral("  zeynep  "), QStringLiteral("Z")}),
    [](const auto &info) { return std::string(info.param.name); });

QByteArray pngBytes(QColor color, QSize size = QSize(8, 8))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TestResponse png(QColor color)
{
    TestResponse r;
    r.body = pngBytes(color);
    r.contentType = "image/png";
    return r;
}

QImage grab(QWidget &w)
{
    QImage image(w.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    // Without the window background, so what the control paints is seen over white.
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

class AvatarTest : public RestTest
{
protected:
    void SetUp() override
    {
        RestTest::SetUp();
        ImageCache::open();
        HttpTransport::network()->cache()->clear();
        navigator = new QStackedWidget(&window);
        home = new QWidget;
        navigator->addWidget(home);
        window.resize(600, 400);
        navigator->resize(600, 400);
        window.show();
        ModuleManager::setNavigatorKey(navigator);
    }
    void TearDown() override
    {
        ModuleManager::setNavigatorKey(nullptr);
        RestTest::TearDown();
    }

    TestHttpServer server;
    QWidget window;
    QStackedWidget *navigator = nullptr;
    QWidget *home = nullptr;
};

TEST_F(AvatarTest, WithoutPictureShowsInitialsAndDoesNotReactToTaps)
{
    SAvatar avatar({QString(), QStringLiteral("çağrı ilhan"), false, std::nullopt, std::nullopt, false}, home);
    EXPECT_TRUE(avatar.showsInitials());
    EXPECT_EQ(avatar.size(), QSize(50, 50));
    EXPECT_EQ(avatar.focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(&avatar, Qt::LeftButton);
    EXPECT_EQ(navigator->currentWidget(), home);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(AvatarTest, LoadsTheThumbnailAndOpensTheFullPictureOnTap)
{
    server.route("GET", "/thumb/a.png", png(Qt::red));
    const QString stored = server.baseUrl() + "/storage/a.png";
    SAvatar avatar({stored, QStringLiteral("Ayşe"), true, std::nullopt, std::nullopt, false}, home);
    EXPECT_EQ(avatar.address(), server.baseUrl() + "/thumb/a.png");
    EXPECT_TRUE(avatar.isLoading());
    ASSERT_TRUE(waitUntil([&] { return avatar.picture()->state() == NetworkPicture::State::ready; }));
    EXPECT_FALSE(avatar.showsInitials());
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].path, "/thumb/a.png");

    avatar.show();
    QTest::mouseClick(&avatar, Qt::LeftButton);
    auto *viewer = qobject_cast<HeroPhotoViewRouteWrapper *>(navigator->currentWidget());
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->address(), stored);
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 2; }));
    EXPECT_EQ(server.requests()[1].path, "/storage/a.png");

    // Escape takes the viewer off and shows the page again.
    QTest::keyClick(viewer, Qt::Key_Escape);
    EXPECT_EQ(navigator->currentWidget(), home);
}

TEST_F(AvatarTest, NoPreviewIgnoresTapsAndKeys)
{
    server.route("GET", "/thumb/b.png", png(Qt::blue));
    SAvatar avatar({server.baseUrl() + "/storage/b.png", "B", false, 40, 40, true}, home);
    avatar.show();
    QTest::mouseClick(&avatar, Qt::LeftButton);
    QTest::keyClick(&avatar, Qt::Key_Return);
    EXPECT_EQ(navigator->currentWidget(), home);
}

TEST_F(AvatarTest, EnterOnAFocusedAvatarOpensTheViewer)
{
    server.route("GET", "/thumb/c.png", png(Qt::blue));
    SAvatar avatar({server.baseUrl() + "/storage/c.png", "C", false, std::nullopt, std::nullopt, false}, home);
    EXPECT_EQ(avatar.focusPolicy(), Qt::StrongFocus);
    QTest::keyClick(&avatar, Qt::Key_Space);
    EXPECT_NE(qobject_cast<HeroPhotoViewRouteWrapper *>(navigator->currentWidget()), nullptr);
}

TEST_F(AvatarTest, MissingPictureShowsTheInitialsInsideTheRing)
{
    // Nothing routed: the server answers 404.
    SAvatar withPicture({server.baseUrl() + "/storage/gone.png", QStringLiteral("ırmak"), false, std::nullopt,
                         std::nullopt, false});
    ASSERT_TRUE(waitUntil([&] { return withPicture.picture()->state() == NetworkPicture::State::failed; }));
    EXPECT_TRUE(withPicture.showsInitials());
    // Initials are drawn in the family colour inside the shape: some pixel near the centre is
    // blue-ish, and the corners stay outside the oval.
    const QImage image = grab(withPicture);
    EXPECT_EQ(image.pixel(0, 0), 0xFFFFFFFFu);
    bool sawInk = false;
    for (int x = 15; x < 35; ++x)
        for (int y = 15; y < 35; ++y)
            if (image.pixelColor(x, y).blue() > 200 && image.pixelColor(x, y).red() < 120)
                sawInk = true;
    EXPECT_TRUE(sawInk);
}

TEST_F(AvatarTest, AvatarItemReadsTheRecord)
{
    SAvatarItem none(std::nullopt);
    EXPECT_EQ(none.avatar(), nullptr);
    EXPECT_EQ(none.size(), QSize(0, 0));

    SAvatarItem item(QVariantMap{{"uname", "Şule Öz"}, {"isWoman", true}}, 60, 60, true);
    ASSERT_NE(item.avatar(), nullptr);
    EXPECT_TRUE(item.avatar()->showsInitials());
    EXPECT_EQ(item.avatar()->size(), QSize(60, 60));
    EXPECT_EQ(SAvatar::initials("Şule Öz"), "ŞÖ");
}

TEST_F(AvatarTest, PrivatePictureSendsTheTokenButCachesWithoutIt)
{
    signIn("sekret-tok", "1234");
    SettingController::mediaServerUrl = server.baseUrl();
    server.route("GET", "/private/p.png", png(Qt::green));
    SAvatar avatar({QStringLiteral("private/p.png"), "P", false, std::nullopt, std::nullopt, false});
    ASSERT_TRUE(waitUntil([&] { return avatar.picture()->state() == NetworkPicture::State::ready; }));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].query.queryItemValue("token"), "sekret-tok");

    // The entry exists under the address without the token, and no cache file holds it.
    auto *cache = HttpTransport::network()->cache();
    EXPECT_TRUE(cache->metaData(QUrl(server.baseUrl() + "/private/p.png")).isValid());
    int files = 0;
    QDirIterator it(ImageCache::directory(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.readAll().contains("sekret-tok"));
        ++files;
    }
    EXPECT_GE(files, 1);

    // A second picture of the same address comes from the cache.
    SAvatar again({QStringLiteral("private/p.png"), "P", false, std::nullopt, std::nullopt, false});
    ASSERT_TRUE(waitUntil([&] { return again.picture()->state() == NetworkPicture::State::ready; }));
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(AvatarTest, RestAnswersAreNotKeptOnDisk)
{
    server.route("GET", "/classes/x", TestResponse::json(QJsonObject{{"a", 1}}));
    std::optional<QImage> image = runTask(ImageCache::load(server.baseUrl() + "/classes/x"));
    EXPECT_FALSE(image.has_value());  // not a picture
    EXPECT_FALSE(HttpTransport::network()->cache()->metaData(QUrl(server.baseUrl() + "/classes/x")).isValid());
}

TEST(ImageCacheTest, CacheKeyDropsOnlyTheToken)
{
    EXPECT_EQ(ImageCache::cacheKey(QUrl("http://h/private/a.png?token=abc")), QUrl("http://h/private/a.png"));
    EXPECT_EQ(ImageCache::cacheKey(QUrl("http://h/a.png?w=1&token=abc")), QUrl("http://h/a.png?w=1"));
    EXPECT_EQ(ImageCache::cacheKey(QUrl("http://h/a.png?w=1")), QUrl("http://h/a.png?w=1"));
}

TEST(ImageCacheTest, OpenSetsTheCacheOnceAndDropsOldEntries)
{
    ImageDiskCache *first = ImageCache::open();
    EXPECT_EQ(HttpTransport::network()->cache(), first);
    EXPECT_TRUE(ImageCache::directory().startsWith(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)));

    QDir().mkpath(ImageCache::directory() + "/data9/x");
    const QString oldFile = ImageCache::directory() + "/data9/x/old.d";
    const QString newFile = ImageCache::directory() + "/data9/x/new.d";
    const QDateTime now = QDateTime::currentDateTime();
    for (const QString &path : {oldFile, newFile}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    {
        QFile f(oldFile);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(now.addDays(-51), QFileDevice::FileModificationTime));
    }
    {
        QFile f(newFile);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(now.addDays(-49), QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(ImageCache::open(now), first);
    EXPECT_FALSE(QFile::exists(oldFile));
    EXPECT_TRUE(QFile::exists(newFile));
    QFile::remove(newFile);
}

TEST_F(AvatarTest, OnlyTheNewestAddressIsShown)
{
    TestResponse slow = png(Qt::red);
    slow.delayMs = 200;
    server.route("GET", "/slow.png", slow);
    server.route("GET", "/fast.png", png(Qt::blue));
    NetworkPicture picture;
    picture.setAddress(server.baseUrl() + "/slow.png");
    picture.setAddress(server.baseUrl() + "/fast.png");
    ASSERT_TRUE(waitUntil([&] { return picture.state() == NetworkPicture::State::ready; }));
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 2; }));
    QTest::qWait(300);  // the slow answer has arrived by now and was dropped
    EXPECT_EQ(picture.address(), server.baseUrl() + "/fast.png");
    EXPECT_EQ(picture.image().pixel(0, 0), 0xFF0000FFu);
}

class ImageTest : public AvatarTest
{
};

TEST_F(ImageTest, ViewsByState)
{
    SImage empty(SImageOptions{});
    EXPECT_EQ(empty.view(), SImage::View::empty);
    EXPECT_EQ(empty.sizeHint(), QSize(30, 30));

    SImageOptions blank;
    blank.source = QStringLiteral("   ");
    blank.placeholder = [] { return new QWidget; };
    EXPECT_EQ(SImage(blank).view(), SImage::View::placeholder);

    server.route("GET", "/storage/full.png", png(Qt::red));
    SImageOptions full;
    full.source = server.baseUrl() + "/storage/full.png";
    full.thumb = false;
    full.width = 20;
    full.height = 20;
    SImage picture(full);
    EXPECT_EQ(picture.view(), SImage::View::loading);
    ASSERT_TRUE(waitUntil([&] { return picture.view() == SImage::View::picture; }));
    EXPECT_EQ(server.requests().last().path, "/storage/full.png");
    // The picture fades in over half a second, then fills the box.
    ASSERT_TRUE(waitUntil([&] { return picture.picture()->opacity() >= 1.0; }, 2000));
    EXPECT_EQ(grab(picture).pixel(10, 10), 0xFFFF0000u);

    SImageOptions broken;
    broken.source = server.baseUrl() + "/storage/missing.png";
    SImage error(broken);
    ASSERT_TRUE(waitUntil([&] { return error.view() == SImage::View::error; }));
    EXPECT_EQ(server.requests().last().path, "/thumb/missing.png");
}

TEST(AssetImageTest, UnreadableAssetShowsAQuestionMarkBox)
{
    SAssetImage missing("assets/png/none.png", 24, 24);
    EXPECT_FALSE(missing.loaded());
    EXPECT_EQ(missing.size(), QSize(24, 24));
}

} // namespace
