#include "core/controls/message_dialog.h"
#include "core/controls/qr_image.h"
#include "core/init_app.h"
#include "core/lang/lang.h"
#include "core/platform/camera_service.h"
#include "core/view/page_stack.h"
#include "module/sorvanta/view/qr/kod_oku_content.h"
#include "tests/support/dark_theme.h"
#include "tests/support/fake_camera_source.h"
#include "tests/support/log_capture.h"
#include "tests/support/rest_test.h"
#include "tests/support/screenshots.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStackedLayout>
#include <QTest>

namespace {

// A camera frame showing the payload's QR code on a grey background.
QImage frameOf(const QString &payload)
{
    QImage frame(640, 480, QImage::Format_RGB32);
    frame.fill(QColor(0x9e, 0x9e, 0x9e));
    const QImage code = QrImage::modules(payload);
    const QImage scaled = code.scaled(code.size() * 6, Qt::KeepAspectRatio, Qt::FastTransformation);
    QPainter painter(&frame);
    painter.drawImage((frame.width() - scaled.width()) / 2, (frame.height() - scaled.height()) / 2, scaled);
    return frame;
}

QImage blankFrame()
{
    QImage frame(640, 480, QImage::Format_RGB32);
    frame.fill(Qt::darkGray);
    return frame;
}

class KodOkuTest : public SignedInServiceTest<ApiRequest>
{
protected:
    void SetUp() override
    {
        SignedInServiceTest::SetUp();
        resetApplication();
        signIn("tok", "1234");
        Lang::setLanguage(QStringLiteral("tr"));
        FakeCameraSource::install(FakeCameraSource::Script{});
        KodOkuContent::timing() = KodOkuContent::Timing{};
        KodOkuContent::timing().resumeDelayMs = 40;
        KodOkuContent::clock = [this] { return now; };
        previousOpener = KodOkuContent::setWebPageOpener(
            [this](QPointer<QWidget>, QString address, QString title) -> QCoro::Task<> {
                opened << address;
                titles << title;
                return [] () -> QCoro::Task<> { co_return; }();
            });
        server.setFallback([](const RecordedRequest &) {
            return TestResponse::json(QJsonObject{{"success", true}, {"result", QJsonObject{{"message", "Hoş geldiniz"}}}});
        });
        window.resize(800, 600);
        stack = new PageStack(&window);
        stack->resize(800, 600);
        stack->setRoot(new QWidget);
        window.show();
    }
    void TearDown() override
    {
        delete stack;
        QApplication::processEvents();
        KodOkuContent::setWebPageOpener(previousOpener);
        KodOkuContent::clock = {};
        KodOkuContent::timing() = KodOkuContent::Timing{};
        FakeCameraSource::install(std::nullopt);
        resetApplication();
        SignedInServiceTest::TearDown();
    }

    // Opens the reader on the stack and waits until its camera runs.
    KodOkuContent *open()
    {
        reader = new KodOkuContent;
        QCoro::connect(stack->push(reader), stack, [this](const QVariant &) { ++closed; });
        EXPECT_TRUE(waitUntil([this] { return reader && reader->isCameraReady() && FakeCameraSource::latest; }));
        EXPECT_TRUE(waitUntil([this] { return reader->camera()->state() == CameraService::State::active; }));
        return reader;
    }
    // A frame from the camera, the given time after the last one.
    void feed(const QImage &frame, qint64 after = 200)
    {
        now += after;
        FakeCameraSource::latest->feed(frame);
        QApplication::processEvents();
    }
    QStringList toasts()
    {
        QStringList texts;
        for (SToast *toast : ToastHost::of(&window)->toasts())
            texts << toast->text();
        return texts;
    }
    QColor lastToastColour()
    {
        const QList<SToast *> shown = ToastHost::of(&window)->toasts();
        return shown.isEmpty() ? QColor() : shown.last()->background();
    }
    QStringList passes() const
    {
        QStringList paths;
        for (const RecordedRequest &r : server.requests())
            paths << r.rawPath;
        return paths;
    }

    QWidget window;
    PageStack *stack = nullptr;
    QPointer<KodOkuContent> reader;
    qint64 now = 1000;
    int closed = 0;
    QStringList opened;
    QStringList titles;
    KodOkuContent::WebPageOpener previousOpener;
};

}  // namespace

TEST_F(KodOkuTest, TheReaderWaitsForTheCameraThenShowsItsPicture)
{
    EXPECT_EQ(KodOkuContent::timing().decodeIntervalMs, 150);
    reader = new KodOkuContent;
    QCoro::connect(stack->push(reader), stack, [](const QVariant &) {});
    auto *waiting = reader->findChild<QLabel *>("kameraBekleniyor");
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->text(), "Kamera izni bekleniyor...");
    EXPECT_FALSE(reader->isCameraReady());
    ASSERT_TRUE(waitUntil([this] { return reader->isCameraReady(); }));
    EXPECT_TRUE(reader->findChild<QWidget *>("kameraOnizleme")->isVisible());
    EXPECT_FALSE(waiting->isVisible());
}

TEST_F(KodOkuTest, APassCodeSendsThePassAndClosesTheReaderWithTheMessage)
{
    for (const bool firstGeneration : {false, true}) {
        server.clearRequests();
        closed = 0;
        open();
        feed(frameOf(firstGeneration ? "p-R1-D7-S9" : "3t-R1-D7-S9"));
        ASSERT_TRUE(waitUntil([this] { return closed == 1; }));
        ASSERT_EQ(server.requests().size(), 1);
        const RecordedRequest r = server.lastRequest();
        EXPECT_EQ(r.rawPath, firstGeneration ? "/1234/sorvanta-mobile/turnstile-pass-v1/D7"
                                             : "/1234/sorvanta-mobile/turnstile-pass/D7");
        EXPECT_EQ(r.query.queryItemValue("requestId"), "R1");
        EXPECT_EQ(r.query.queryItemValue("secureCode"), "S9");
        EXPECT_EQ(r.query.hasQueryItem("to-proxy"), firstGeneration);
        EXPECT_TRUE(toasts().contains("Hoş geldiniz"));
        // Both generations confirm a pass as a success.
        EXPECT_EQ(lastToastColour(), QColor::fromRgba(0xFF4CAF50));
    }
}

TEST_F(KodOkuTest, ARefusedPassShowsTheMessageAndScansAgainAfterTheDelay)
{
    EXPECT_EQ(KodOkuContent::Timing{}.resumeDelayMs, 1000);
    server.route("GET", "/1234/sorvanta-mobile/turnstile-pass/D7",
                 TestResponse::json(QJsonObject{{"success", false}, {"message", "Geçiş reddedildi"}}, 403));
    open();
    LogCapture log;
    feed(frameOf("3t-R1-D7-S9"));
    ASSERT_TRUE(waitUntil([this] { return toasts().contains("Geçiş reddedildi"); }));
    EXPECT_TRUE(reader->isBusy());
    EXPECT_TRUE(reader->findChild<QWidget *>("mesgulKatmani")->isVisible());
    feed(frameOf("3t-R1-D7-S9"));
    EXPECT_EQ(server.requests().size(), 1) << "codes read while busy are dropped";
    ASSERT_TRUE(waitUntil([this] { return !reader->isBusy(); }));
    feed(frameOf("3t-R1-D7-S9"));
    EXPECT_TRUE(waitUntil([this] { return server.requests().size() == 2; })) << "the same code is read again";
    EXPECT_EQ(closed, 0);
    for (const QString &line : log.lines())
        EXPECT_FALSE(line.contains("R1") || line.contains("S9") || line.contains("D7")) << line.toStdString();
}

TEST_F(KodOkuTest, OnlyTheFirstCodeOfACaptureIsHandled)
{
    open();
    reader->takeCodes({"3t-R1-D7-S9", "p-R2-D8-S8"});
    ASSERT_TRUE(waitUntil([this] { return closed == 1; }));
    EXPECT_EQ(passes(), QStringList{"/1234/sorvanta-mobile/turnstile-pass/D7"});
}

TEST_F(KodOkuTest, FramesAreDecodedAtMostEveryIntervalAndNotWhileBusy)
{
    open();
    feed(blankFrame(), 0);
    feed(frameOf("3t-R1-D7-S9"), 100);
    QApplication::processEvents();
    EXPECT_TRUE(server.requests().isEmpty()) << "100 ms after the last decoding the frame is only shown";
    feed(frameOf("3t-R1-D7-S9"), 60);
    EXPECT_TRUE(waitUntil([this] { return server.requests().size() == 1; }));
}

TEST_F(KodOkuTest, CodesThatCannotBeUsedShowAToastSendNothingAndScanningResumes)
{
    open();
    for (const QString &payload : {QStringLiteral("p-R1-D7"), QStringLiteral("P-R1-D7-S9"), QStringLiteral("merhaba")}) {
        reader->takeCodes({payload});
        EXPECT_TRUE(reader->isBusy());
        EXPECT_TRUE(toasts().contains(Lang::txt("gecersiz_qr_kod"))) << payload.toStdString();
        ASSERT_TRUE(waitUntil([this] { return !reader->isBusy(); })) << payload.toStdString();
    }
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(opened.isEmpty());

    const int shown = int(toasts().size());
    reader->takeCodes({QString()});
    EXPECT_FALSE(reader->isBusy()) << "an empty code only ends the busy state";
    EXPECT_EQ(toasts().size(), shown);
}

TEST_F(KodOkuTest, AWebRouteStopsTheCameraOpensTheBackEndPageAndThenClosesTheReader)
{
    RunConfiguration::current().lockerServerHost = QStringLiteral("dolap.local");
    open();
    feed(frameOf("3c-P1-S1"));
    ASSERT_TRUE(waitUntil([this] { return closed == 1; }));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), server.baseUrl() + "/1234/dolap-mobile/cabinet-control?&secureCode=S1&panelId=P1"
                                                "&version=v3&targetServer=dolap.local&dark=0&isWebView=1");
    EXPECT_EQ(titles.first(), Lang::txt("otomatik_dolap"));
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(KodOkuTest, InDarkModeTheAddressSaysSo)
{
    DarkTheme dark;
    open();
    reader->takeCodes({"ot-ABC"});
    ASSERT_TRUE(waitUntil([this] { return !opened.isEmpty(); }));
    EXPECT_TRUE(opened.first().endsWith("&dark=1&isWebView=1"));
}

TEST_F(KodOkuTest, AReaderGoneBeforeTheWebPageOpensNothing)
{
    open();
    const QrPayloadResult route = QrPayload::parse("ot-ABC");
    reader->hide();
    runTask(KodOkuContent::openWebView(reader, route.route));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_NE(reader->camera()->state(), CameraService::State::active) << "the camera was stopped first";
}

TEST_F(KodOkuTest, ClosingReleasesTheCameraInTheBackgroundWaitingWhileItStarts)
{
    EXPECT_EQ(KodOkuContent::Timing{}.releaseStepMs, 100);
    EXPECT_EQ(KodOkuContent::Timing{}.releaseMaxSteps, 50);
    KodOkuContent::timing().releaseStepMs = 20;
    KodOkuContent::timing().releaseMaxSteps = 5;
    FakeCameraSource::install(FakeCameraSource::Script{.staysStarting = true});
    reader = new KodOkuContent;
    QCoro::connect(stack->push(reader), stack, [](const QVariant &) {});
    ASSERT_TRUE(waitUntil([this] { return reader->camera() != nullptr; }));
    QPointer<CameraService> camera = reader->camera();
    ASSERT_EQ(camera->state(), CameraService::State::starting);
    ASSERT_TRUE(PageStack::pop(reader));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(waitUntil([this] { return !reader; }));
    EXPECT_TRUE(camera) << "the close does not wait for the camera";
    QTest::qWait(40);
    EXPECT_TRUE(camera) << "a starting camera is waited for";
    EXPECT_TRUE(waitUntil([&] { return !camera; }, 2000)) << "and released after the last step";
}

TEST_F(KodOkuTest, Screenshots)
{
    open();
    feed(blankFrame(), 0);
    feed(frameOf("https://otomat.example.invalid/otomat/A1"), 0);  // shown, not yet decoded
    saveScreenshot(&window, "kod-oku-kamera");
    server.route("GET", "/1234/sorvanta-mobile/turnstile-pass/D7", TestResponse{.neverAnswer = true});
    reader->takeCodes({"3t-R1-D7-S9"});
    QTest::qWait(50);
    saveScreenshot(&window, "kod-oku-mesgul");
}
