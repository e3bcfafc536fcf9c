#include "core/lang/lang.h"
#include "core/module/module_manager.h"
#include "core/platform/camera_service.h"
#include "core/view/dialog/dialog_overlay.h"
#include "core/view/masaustu_kamera.h"
#include "core/view/page_stack.h"
#include "tests/support/fake_camera_source.h"
#include "tests/support/log_capture.h"
#include "tests/support/screenshots.h"
#include "tests/viewers/viewer_fixture.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>

namespace {

QImage testPicture()
{
    QImage image(640, 480, QImage::Format_ARGB32);
    image.fill(QColor(0x26, 0xa6, 0x9a));
    QPainter painter(&image);
    painter.fillRect(QRect(40, 40, 200, 160), QColor(0xff, 0xca, 0x28));
    return image;
}

class KameraTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        usePanelTheme();
        navigator = new PageStack;
        navigator->resize(900, 700);
        navigator->setRoot(new QWidget);
        navigator->show();
        ModuleManager::setNavigatorKey(navigator);
    }
    void TearDown() override
    {
        FakeCameraSource::install(std::nullopt);
        rejectOpenDialogs();
        ModuleManager::setNavigatorKey(nullptr);
        delete navigator;
        MasaustuKamera::resetForTests();
        ImagePicker::setDesktopImplementation(true);
    }

    // Opens the window through the delegate; the answer lands in `photo`.
    KameraPenceresi *open()
    {
        QCoro::connect(MasaustuKamera().takePhoto({}), navigator, [this](const std::optional<PickedImage> &picked) {
            finished = true;
            photo = picked;
        });
        waitInEventLoop([] { return inOpenWindow<KameraPenceresi>() != nullptr; });
        return inOpenWindow<KameraPenceresi>();
    }

    bool cameraUp(KameraPenceresi *window)
    {
        if (!waitInEventLoop([&] { return window->isReady(); }))
            return false;
        FakeCameraSource::latest->feed(testPicture());
        return waitInEventLoop([&] { return !window->camera()->lastFrame().isNull(); });
    }

    PageStack *navigator = nullptr;
    bool finished = false;
    std::optional<PickedImage> photo;
};

TEST_F(KameraTest, PhotoIsAJpegNamedAfterItsMillisecondInTheTemporaryFolder)
{
    FakeCameraSource::install(FakeCameraSource::Script{});
    KameraPenceresi *window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->captureButton()->isEnabled());
    ASSERT_TRUE(cameraUp(window));
    EXPECT_TRUE(window->captureButton()->isEnabled());
    EXPECT_EQ(window->camera()->lastFrame().size(), QSize(640, 480));
    pause(50);
    saveScreenshot(window->window(), QStringLiteral("viewer-camera-window"));

    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    window->captureButton()->click();
    ASSERT_TRUE(waitInEventLoop([&] { return finished; }));
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    ASSERT_TRUE(photo.has_value());
    EXPECT_EQ(photo->mimeType, "image/jpeg");
    const QFileInfo file(photo->path);
    EXPECT_EQ(file.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    const QRegularExpressionMatch name = QRegularExpression("^kamera_(\\d+)\\.jpg$").match(file.fileName());
    ASSERT_TRUE(name.hasMatch()) << file.fileName().toStdString();
    EXPECT_GE(name.captured(1).toLongLong(), before);
    EXPECT_LE(name.captured(1).toLongLong(), after);
    QImage saved;
    ASSERT_TRUE(saved.load(photo->path, "JPEG"));
    EXPECT_EQ(saved.size(), QSize(640, 480));
    QFile::remove(photo->path);
}

TEST_F(KameraTest, TwoQuickPressesTakeOnePicture)
{
    FakeCameraSource::install(FakeCameraSource::Script{.captureDelayMs = 100});
    KameraPenceresi *window = open();
    ASSERT_TRUE(cameraUp(window));
    window->captureButton()->click();
    EXPECT_FALSE(window->captureButton()->isEnabled());
    EXPECT_FALSE(window->cancelButton()->isEnabled());
    window->cek();
    ASSERT_TRUE(waitInEventLoop([&] { return finished; }));
    EXPECT_EQ(FakeCameraSource::latest ? FakeCameraSource::latest->captures() : 1, 1);
    ASSERT_TRUE(photo.has_value());
    QFile::remove(photo->path);
}

TEST_F(KameraTest, CaptureWithoutAPictureLeavesOnlyCancel)
{
    FakeCameraSource::install(FakeCameraSource::Script{.captureGivesNothing = true});
    KameraPenceresi *window = open();
    ASSERT_TRUE(cameraUp(window));
    window->captureButton()->click();
    ASSERT_TRUE(waitInEventLoop([&] { return !window->isCapturing(); }));
    EXPECT_EQ(window->errorText(), Lang::txt("kamera_acilamadi"));
    EXPECT_EQ(window->findChild<QLabel *>("kameraMesaji")->text(), Lang::txt("kamera_acilamadi"));
    EXPECT_FALSE(window->captureButton()->isEnabled());
    EXPECT_TRUE(window->cancelButton()->isEnabled());
    window->cancelButton()->click();
    ASSERT_TRUE(waitInEventLoop([&] { return finished; }));
    EXPECT_FALSE(photo.has_value());
}

struct StartFailureCase
{
    const char *name;
    bool systemCamera;
};

class KameraStartFailureTest : public KameraTest, public ::testing::WithParamInterface<StartFailureCase>
{
};

// CI has no camera, so the system's own camera fails here as a broken one does.
TEST_P(KameraStartFailureTest, CameraThatCannotStartShowsTheMessageAndIsLogged)
{
    if (!GetParam().systemCamera)
        FakeCameraSource::install(FakeCameraSource::Script{.fails = true});
    LogCapture log;
    KameraPenceresi *window = open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitInEventLoop([&] { return window->camera()->state() == CameraService::State::failed; }));
    EXPECT_EQ(window->findChild<QLabel *>("kameraMesaji")->text(), Lang::txt("kamera_acilamadi"));
    EXPECT_FALSE(window->captureButton()->isEnabled());
    EXPECT_EQ(log.linesStartingWith("[MasaustuKamera] kamera açılamadı: ").size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cameras, KameraStartFailureTest,
                         ::testing::Values(StartFailureCase{"broken", false}, StartFailureCase{"none", true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(KameraTest, VideosAreNotOfferedAndNoNavigatorMeansNoWindow)
{
    EXPECT_FALSE(QCoro::waitFor(MasaustuKamera().takeVideo({})).has_value());
    ModuleManager::setNavigatorKey(nullptr);
    EXPECT_FALSE(QCoro::waitFor(MasaustuKamera().takePhoto({})).has_value());
}

TEST_F(KameraTest, KaydetInstallsOnceAndOnlyIntoTheDesktopPicker)
{
    ImagePicker::setDesktopImplementation(false);
    MasaustuKamera::kaydet();
    EXPECT_FALSE(MasaustuKamera::installed());
    EXPECT_EQ(ImagePicker::cameraDelegate(), nullptr);

    ImagePicker::setDesktopImplementation(true);
    MasaustuKamera::kaydet();
    const std::shared_ptr<CameraDelegate> first = ImagePicker::cameraDelegate();
    ASSERT_NE(first, nullptr);
    MasaustuKamera::kaydet();
    MasaustuKamera::kaydet();
    EXPECT_EQ(ImagePicker::cameraDelegate(), first);
}

}  // namespace
