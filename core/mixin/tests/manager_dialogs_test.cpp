#include "core/mixin/manager.h"

#include "core/controller/yardim_controller.h"
#include "core/controls/s_button.h"
#include "core/controls/yardim_kapsam.h"
#include "core/lang/lang.h"
#include "core/module/module_manager.h"
#include "core/init_app.h"
#include "core/module/providers.h"
#include "core/module/theme_manager.h"
#include "core/notifier/theme_notifier.h"
#include "core/theme/theme_applier.h"
#include "core/view/dialog/dialog_frame.h"
#include "core/view/dialog/dialog_overlay.h"
#include "core/view/dialog/loader_dialog.h"
#include "template/tests/all_templates.h"
#include "tests/support/test_app.h"

#include <QApplication>
#include <QCoroTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

DialogOverlay *openOverlay()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *overlay = qobject_cast<DialogOverlay *>(widget); overlay && overlay->isOpen() && overlay->isVisible())
            return overlay;
    }
    return nullptr;
}

// Old views wait for deletion hidden: only the shown one counts.
template<typename T = QWidget>
T *shown(QWidget *root, const char *name)
{
    if (!root)
        return nullptr;
    for (T *child : root->findChildren<T *>(QString::fromLatin1(name))) {
        if (child->isVisible())
            return child;
    }
    return nullptr;
}

QColor textColor(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

// A job's wait that the test ends: pending until open().
class Gate
{
public:
    Gate()
    {
        m_timer.setSingleShot(true);
        close();
    }
    void open() { m_timer.start(0); }
    void close() { m_timer.start(60000); }
    QCoro::Task<> wait() { co_await m_timer; }

private:
    QTimer m_timer;
};

RestResult succeeded()
{
    RestResult result;
    result.success = true;
    result.result = QJsonObject{{QStringLiteral("id"), QStringLiteral("7")}};
    return result;
}

// A body of a known preferred size.
class SizedBox : public QWidget
{
public:
    explicit SizedBox(QSize size)
        : m_size(size)
    {
    }
    QSize sizeHint() const override { return m_size; }

private:
    QSize m_size;
};

DialogBuilder textBody(const QString &text)
{
    return [text](QWidget *, DialogSetState) { return new QLabel(text); };
}

QString screenshotDir()
{
    QDir build(QCoreApplication::applicationDirPath());
    while (!build.exists(QStringLiteral("CMakeCache.txt")) && build.cdUp()) {
    }
    const QString dir = (build.exists(QStringLiteral("CMakeCache.txt")) ? build.path() : TestApp::rootDir())
                        + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    return dir;
}

class ManagerDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        YardimController::reset();
        YardimKapsam::resetStack();
        window.resize(1200, 900);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override
    {
        while (DialogOverlay *overlay = openOverlay())
            overlay->dismiss();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The window with the open dialog laid over it, as the user sees it.
    QPixmap screen(DialogOverlay *overlay)
    {
        QPixmap picture = window.grab();
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, overlay->grab());
        return picture;
    }

    QWidget window;
};

// ---- openDialog: header ----

struct HeaderCase
{
    const char *name;
    DialogMode mode;
    DialogHeaderStyle style;
    std::optional<QString> titleIcon;
    const char *icon;
    std::optional<QRgb> modeColor;  // nothing: the scheme's primary
    bool light;
};

void PrintTo(const HeaderCase &c, std::ostream *out)
{
    *out << c.name;
}

class DialogHeaderTest : public ManagerDialogsTest, public ::testing::WithParamInterface<HeaderCase>
{
};

TEST_P(DialogHeaderTest, ModeGivesColourAndIconStyleGivesForeground)
{
    const HeaderCase c = GetParam();
    DialogOptions options;
    options.title = QStringLiteral("Üye Sil");
    options.subTitle = QStringLiteral("Bu işlem geri alınamaz");
    options.mode = c.mode;
    options.headerStyle = c.style;
    options.titleIcon = c.titleIcon ? Icon::named(*c.titleIcon) : Icon();
    auto task = Manager::openDialog(textBody(QStringLiteral("Gövde")), &window, options);

    DialogOverlay *overlay = openOverlay();
    ASSERT_TRUE(overlay);
    auto *frame = qobject_cast<DialogFrame *>(overlay->panel());
    ASSERT_TRUE(frame);
    const ColorScheme scheme = ModuleManager::getColors();
    const QColor mode = c.modeColor ? QColor::fromRgba(*c.modeColor) : scheme.primary();
    const QColor iconColor = c.light ? QColor(Qt::white) : mode;
    const QColor titleColor = c.light ? QColor(Qt::white) : scheme.onSurface();

    auto *icon = frame->findChild<SIconGlyph *>("dialogIcon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->iconData().name(), QString::fromLatin1(c.icon));
    EXPECT_EQ(icon->color(), iconColor);
    auto *close = frame->findChild<SIconButton *>("dialogClose");
    ASSERT_TRUE(close);
    EXPECT_EQ(close->iconColor(), iconColor);
    auto *title = frame->findChild<QLabel *>("dialogTitle");
    auto *subTitle = frame->findChild<QLabel *>("dialogSubTitle");
    ASSERT_TRUE(title && subTitle);
    EXPECT_EQ(title->text(), QStringLiteral("Üye Sil"));
    EXPECT_EQ(textColor(title), titleColor);
    EXPECT_EQ(textColor(subTitle).rgb(), titleColor.rgb());
    EXPECT_NEAR(textColor(subTitle).alphaF(), c.light ? 0.8 : 0.6, 0.01);

    // The header's paint: a filled header is the mode colour, a bottom rule lies along its lower
    // edge over the dialog's own background.
    const QWidget *header = frame->findChild<QWidget *>("dialogHeader");
    ASSERT_TRUE(header);
    const QImage picture = frame->grab().toImage();
    const int x = header->width() / 2;
    if (c.style == DialogHeaderStyle::filled) {
        EXPECT_EQ(picture.pixelColor(x, 3).rgb(), mode.rgb());
    } else if (c.style == DialogHeaderStyle::underline) {
        EXPECT_EQ(picture.pixelColor(x, header->geometry().bottom()).rgb(), mode.rgb());
        EXPECT_EQ(picture.pixelColor(x, 3).rgb(), DialogPanel::background().rgb());
    }

    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(runTask(std::move(task)).isValid());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, DialogHeaderTest,
    ::testing::Values(
        HeaderCase{"standardFilled", DialogMode::standard, DialogHeaderStyle::filled, std::nullopt, "info_outline",
                   std::nullopt, true},
        HeaderCase{"dangerFilled", DialogMode::danger, DialogHeaderStyle::filled, std::nullopt, "error_outline",
                   0xFFF44336, true},
        HeaderCase{"successGradient", DialogMode::success, DialogHeaderStyle::gradient, std::nullopt,
                   "check_circle_outline", 0xFF4CAF50, true},
        HeaderCase{"dangerUnderline", DialogMode::danger, DialogHeaderStyle::underline, std::nullopt, "error_outline",
                   0xFFF44336, false},
        HeaderCase{"warningMinimal", DialogMode::warning, DialogHeaderStyle::minimal, std::nullopt, "warning_amber",
                   0xFFFF9800, false},
        HeaderCase{"ownIconRaised", DialogMode::standard, DialogHeaderStyle::raised, QStringLiteral("delete"), "delete",
                   std::nullopt, false}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- openDialog: start-up job ----

class DialogStartupJobTest : public ManagerDialogsTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(DialogStartupJobTest, ProgressFirstThenTheBodyAndTheJobRunsOnce)
{
    const bool fails = GetParam();
    Gate gate;
    int jobRuns = 0;
    int builds = 0;
    DialogOptions options;
    options.onInit = [&]() -> QCoro::Task<> {
        ++jobRuns;
        co_await gate.wait();
        if (fails)
            throw std::runtime_error("yüklenemedi");
    };
    DialogBuilder builder = [&](QWidget *, DialogSetState setState) {
        ++builds;
        auto *button = new QPushButton(QStringLiteral("Yenile"));
        button->setObjectName(QStringLiteral("rebuild"));
        QObject::connect(button, &QPushButton::clicked, [setState] { setState(); });
        return button;
    };
    auto task = Manager::openDialog(builder, &window, options);
    DialogOverlay *overlay = openOverlay();
    ASSERT_TRUE(overlay);
    auto *frame = qobject_cast<DialogFrame *>(overlay->panel());

    EXPECT_TRUE(shown(frame, "dialogLoading"));
    EXPECT_FALSE(shown(frame, "rebuild"));
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(jobRuns, 1);

    gate.open();
    ASSERT_TRUE(waitUntil([&] { return shown(frame, "rebuild") != nullptr; }));
    EXPECT_FALSE(shown(frame, "dialogLoading"));
    EXPECT_EQ(builds, 1);

    QTest::mouseClick(shown<QPushButton>(frame, "rebuild"), Qt::LeftButton);
    EXPECT_EQ(builds, 2);
    EXPECT_TRUE(shown(frame, "rebuild"));
    EXPECT_FALSE(shown(frame, "dialogLoading"));
    EXPECT_EQ(jobRuns, 1);

    QTest::mouseClick(frame->findChild<SIconButton *>("dialogClose"), Qt::LeftButton);
    EXPECT_FALSE(runTask(std::move(task)).isValid());
}

INSTANTIATE_TEST_SUITE_P(Outcome, DialogStartupJobTest, ::testing::Values(false, true),
                         [](const auto &info) { return std::string(info.param ? "jobFails" : "jobSucceeds"); });

// ---- openDialog: size ----

struct SizeCase
{
    const char *name;
    QSize window;
    std::optional<QSize> constraints;
    bool autoSize;
    bool scrollable;
    QSize expected;  // for content-sized frames: the body's size, below the header
};

void PrintTo(const SizeCase &c, std::ostream *out)
{
    *out << c.name;
}

class DialogSizeTest : public ManagerDialogsTest, public ::testing::WithParamInterface<SizeCase>
{
};

TEST_P(DialogSizeTest, FixedFrameIsCappedContentSizedFrameFollowsTheBody)
{
    const SizeCase c = GetParam();
    window.resize(c.window);
    QCoreApplication::processEvents();
    DialogOptions options;
    options.title = QStringLiteral("Boyut");
    options.constraints = c.constraints;
    options.autoSize = c.autoSize;
    options.scrollable = c.scrollable;
    auto task = Manager::openDialog([](QWidget *, DialogSetState) { return new SizedBox({320, 150}); }, &window,
                                    options);
    DialogOverlay *overlay = openOverlay();
    ASSERT_TRUE(overlay);
    QWidget *frame = overlay->panel();
    QWidget *header = frame->findChild<QWidget *>("dialogHeader");
    QCoreApplication::processEvents();

    EXPECT_EQ(overlay->geometry(), window.geometry());
    if (c.autoSize) {
        EXPECT_EQ(frame->width(), c.expected.width());
        EXPECT_EQ(frame->height(), header->height() + c.expected.height());
    } else {
        EXPECT_EQ(frame->size(), c.expected);
    }
    EXPECT_LE(frame->width(), 800);
    EXPECT_LE(frame->height(), 700);
    EXPECT_EQ(frame->geometry().center(), overlay->rect().center());
    overlay->dismiss();
    runTask(std::move(task));
}

INSTANTIATE_TEST_SUITE_P(
    Frames, DialogSizeTest,
    ::testing::Values(SizeCase{"defaultOnALargeWindow", {1400, 1000}, std::nullopt, false, true, {800, 700}},
                      SizeCase{"defaultOnASmallWindow", {700, 500}, std::nullopt, false, true, {620, 452}},
                      SizeCase{"givenConstraints", {1400, 1000}, QSize(500, 300), false, true, {500, 300}},
                      SizeCase{"autoSizeIgnoresConstraints", {1400, 1000}, QSize(200, 100), true, true, {320, 150}},
                      SizeCase{"autoSizeNotScrollable", {1400, 1000}, std::nullopt, true, false, {320, 150}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ManagerDialogsTest, VeilFollowsTheWindowAndKeepsThePanelInTheMiddle)
{
    auto task = Manager::openDialog(textBody(QStringLiteral("Gövde")), &window, {});
    DialogOverlay *overlay = openOverlay();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->panel()->size(), QSize(800, 700));
    ASSERT_TRUE(overlay->windowHandle());
    EXPECT_EQ(overlay->windowHandle()->transientParent(), window.windowHandle());

    window.resize(760, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(overlay->geometry(), window.geometry());
    EXPECT_EQ(overlay->panel()->size(), QSize(760 - 80, 600 - 48));
    EXPECT_EQ(overlay->panel()->geometry().center(), overlay->rect().center());
    overlay->dismiss();
    runTask(std::move(task));
}

TEST_F(ManagerDialogsTest, RightToLeftCallerMirrorsTheHeader)
{
    auto *caller = new QWidget(&window);
    caller->setLayoutDirection(Qt::RightToLeft);
    DialogOptions options;
    options.title = QStringLiteral("عنوان");
    auto task = Manager::openDialog(textBody(QStringLiteral("Gövde")), caller, options);
    DialogOverlay *overlay = openOverlay();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->layoutDirection(), Qt::RightToLeft);
    QWidget *panel = overlay->panel();
    QCoreApplication::processEvents();
    const QWidget *icon = panel->findChild<QWidget *>("dialogIcon");
    const QWidget *close = panel->findChild<QWidget *>("dialogClose");
    ASSERT_TRUE(icon && close);
    EXPECT_GT(icon->mapTo(panel, QPoint()).x(), panel->width() / 2);
    EXPECT_LT(close->mapTo(panel, QPoint()).x(), panel->width() / 2);
    overlay->dismiss();
    runTask(std::move(task));
}

// ---- openDialog: footer ----

TEST_F(ManagerDialogsTest, FooterOnlyWithABottomBuilder)
{
    for (const bool withFooter : {false, true}) {
        DialogOptions options;
        if (withFooter)
            options.onBottomWidget = [](QWidget *, DialogSetState) { return new QPushButton(QStringLiteral("Kaydet")); };
        auto task = Manager::openDialog(textBody(QStringLiteral("Gövde")), &window, options);
        DialogOverlay *overlay = openOverlay();
        ASSERT_TRUE(overlay);
        QWidget *footer = shown(overlay->panel(), "dialogFooter");
        EXPECT_EQ(footer != nullptr, withFooter);
        // Nothing covers the frame's rounded lower corners; a filled footer is the mode colour.
        QCoreApplication::processEvents();
        const QImage picture = overlay->grab().toImage();
        const QRect box = overlay->panel()->geometry();
        EXPECT_LT(picture.pixelColor(box.left() + 1, box.bottom() - 1).alpha(), 255);
        const QColor middleOfTheFooter = picture.pixelColor(box.center().x(), box.bottom() - 2);
        EXPECT_EQ(middleOfTheFooter.rgb() == ModuleManager::getColors().primary().rgb(), withFooter);
        if (footer) {
            auto *button = footer->findChild<QPushButton *>();
            ASSERT_TRUE(button);
            EXPECT_EQ(button->text(), QStringLiteral("Kaydet"));
            const QWidget *body = shown(overlay->panel(), "dialogBody");
            ASSERT_TRUE(body);
            EXPECT_GE(footer->mapTo(overlay->panel(), QPoint()).y(), body->mapTo(overlay->panel(), QPoint()).y() + body->height());
        }
        overlay->dismiss();
        runTask(std::move(task));
    }
}

// ---- openDialog: closing ----

enum class CloseBy { closeButton, clickOutside, escape, valueFromBody, callerGone };

struct CloseCase
{
    const char *name;
    CloseBy by;
    QVariant expected;
};

void PrintTo(const CloseCase &c, std::ostream *out)
{
    *out << c.name;
}

class DialogCloseTest : public ManagerDialogsTest, public ::testing::WithParamInterface<CloseCase>
{
};

TEST_P(DialogCloseTest, EndsWithItsValueAndDropsTheHelpCode)
{
    const CloseCase c = GetParam();
    YardimController::registerPages({{QStringLiteral("uye-sil"), QStringLiteral("Üye Sil"), QStringLiteral("Açıklama"),
                                      QStringLiteral("uye")}});
    auto *caller = new QWidget(&window);
    DialogOptions options;
    options.title = QStringLiteral("Üye Sil");
    DialogBuilder builder = [](QWidget *dialog, DialogSetState) {
        auto *button = new QPushButton(QStringLiteral("Tamam"));
        button->setObjectName(QStringLiteral("ok"));
        QPointer<QWidget> context(dialog);
        QObject::connect(button, &QPushButton::clicked, [context] {
            EXPECT_TRUE(Manager::closeDialog(context, QStringLiteral("kaydedildi")));
        });
        return button;
    };
    auto task = Manager::openDialog(builder, caller, options);
    QPointer<DialogOverlay> overlay = openOverlay();
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(YardimKapsam::stack().contains(QStringLiteral("uye-sil")));

    // A click on the panel itself closes nothing.
    QWidget *panel = overlay->panel();
    QTest::mouseClick(overlay, Qt::LeftButton, {}, panel->geometry().center() + QPoint(0, panel->height() / 3));
    EXPECT_TRUE(overlay->isOpen());

    switch (c.by) {
    case CloseBy::closeButton:
        QTest::mouseClick(panel->findChild<SIconButton *>("dialogClose"), Qt::LeftButton);
        break;
    case CloseBy::clickOutside:
        QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(5, 5));
        break;
    case CloseBy::escape:
        QTest::keyClick(overlay, Qt::Key_Escape);
        break;
    case CloseBy::valueFromBody:
        QTest::mouseClick(shown<QPushButton>(panel, "ok"), Qt::LeftButton);
        break;
    case CloseBy::callerGone:
        delete caller;
        break;
    }
    EXPECT_EQ(runTask(std::move(task)), c.expected);
    EXPECT_FALSE(YardimKapsam::stack().contains(QStringLiteral("uye-sil")));
    EXPECT_TRUE(waitUntil([&] { return overlay.isNull(); }));
}

INSTANTIATE_TEST_SUITE_P(Ways, DialogCloseTest,
                         ::testing::Values(CloseCase{"closeButton", CloseBy::closeButton, QVariant()},
                                           CloseCase{"clickOutside", CloseBy::clickOutside, QVariant()},
                                           CloseCase{"escape", CloseBy::escape, QVariant()},
                                           CloseCase{"valueFromBody", CloseBy::valueFromBody,
                                                     QVariant(QStringLiteral("kaydedildi"))},
                                           CloseCase{"callerGone", CloseBy::callerGone, QVariant()}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- loaderDialog ----

LoaderDialogWidget *loaderContent(DialogOverlay *overlay)
{
    return overlay ? overlay->findChild<LoaderDialogWidget *>() : nullptr;
}

TEST_F(ManagerDialogsTest, LoaderFailureShowsTheMessageAndRetryRerunsTheJob)
{
    Gate gate;
    int runs = 0;
    QStringList errors;
    LoaderDialogOptions options;
    options.title = QStringLiteral("Kaydediliyor");
    options.onExec = [&]() -> QCoro::Task<RestResult> {
        ++runs;
        co_await gate.wait();
        co_return RestResult::failure(QStringLiteral("Sunucuya ulaşılamadı"));
    };
    options.onError = [&](const std::optional<QString> &message) { errors << message.value_or(QStringLiteral("-")); };
    auto task = Manager::loaderDialog(&window, options);
    DialogOverlay *overlay = openOverlay();
    LoaderDialogWidget *content = loaderContent(overlay);
    ASSERT_TRUE(content);

    QWidget *loading = shown(content, "loaderLoading");
    ASSERT_TRUE(loading);
    auto *waitText = loading->findChild<QLabel *>();
    ASSERT_TRUE(waitText);
    EXPECT_EQ(waitText->text(), Lang::txt(QStringLiteral("islem_yapiliyor")));
    EXPECT_EQ(shown<QLabel>(content, "loaderTitle")->text(), QStringLiteral("Kaydediliyor"));

    gate.open();
    ASSERT_TRUE(waitUntil([&] { return content->phase() == LoaderDialogState::error; }));
    auto *message = shown<QLabel>(content, "loaderErrorText");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text(), QStringLiteral("Sunucuya ulaşılamadı"));
    EXPECT_EQ(textColor(message).rgba(), 0xFFF44336u);
    auto *close = shown<QPushButton>(content, "loaderClose");
    auto *retry = shown<QPushButton>(content, "loaderRetry");
    ASSERT_TRUE(close && retry);
    EXPECT_EQ(close->text(), QStringLiteral("Kapat"));
    EXPECT_EQ(retry->text(), QStringLiteral("Tekrar Dene"));
    EXPECT_EQ(errors, QStringList{QStringLiteral("Sunucuya ulaşılamadı")});
    EXPECT_LE(overlay->panel()->width(), LoaderDialogWidget::kMaxWidth);

    gate.close();
    QTest::mouseClick(retry, Qt::LeftButton);
    EXPECT_EQ(content->phase(), LoaderDialogState::loading);
    EXPECT_TRUE(shown(content, "loaderLoading"));
    EXPECT_FALSE(shown(content, "loaderError"));
    EXPECT_EQ(runs, 2);

    gate.open();
    ASSERT_TRUE(waitUntil([&] { return content->phase() == LoaderDialogState::error; }));
    EXPECT_EQ(errors.size(), 2);
    QTest::mouseClick(shown<QPushButton>(content, "loaderClose"), Qt::LeftButton);
    EXPECT_EQ(runTask(std::move(task)), std::optional<bool>(false));
}

struct NoResultCase
{
    const char *name;
    bool withJob;
};

void PrintTo(const NoResultCase &c, std::ostream *out)
{
    *out << c.name;
}

class LoaderFailureTest : public ManagerDialogsTest, public ::testing::WithParamInterface<NoResultCase>
{
};

TEST_P(LoaderFailureTest, AMissingOrThrowingJobGoesToTheErrorView)
{
    std::optional<QString> reported;
    LoaderDialogOptions options;
    if (GetParam().withJob) {
        options.onExecWithContext = [](QWidget *) -> QCoro::Task<RestResult> {
            co_await QCoro::sleepFor(std::chrono::milliseconds(10));
            throw std::runtime_error("Bağlantı koptu");
        };
    }
    options.onError = [&](const std::optional<QString> &message) { reported = message; };
    auto task = Manager::loaderDialog(&window, options);
    LoaderDialogWidget *content = loaderContent(openOverlay());
    ASSERT_TRUE(content);
    ASSERT_TRUE(waitUntil([&] { return content->phase() == LoaderDialogState::error; }));
    ASSERT_TRUE(reported);
    EXPECT_EQ(content->errorText(), reported);
    if (GetParam().withJob) {
        EXPECT_EQ(*reported, QStringLiteral("Bağlantı koptu"));
    }
    EXPECT_TRUE(shown(content, "loaderRetry"));
    QTest::mouseClick(shown<QPushButton>(content, "loaderClose"), Qt::LeftButton);
    EXPECT_EQ(runTask(std::move(task)), std::optional<bool>(false));
}

INSTANTIATE_TEST_SUITE_P(Jobs, LoaderFailureTest,
                         ::testing::Values(NoResultCase{"noJob", false}, NoResultCase{"throwingJob", true}),
                         [](const auto &info) { return std::string(info.param.name); });

struct SuccessCase
{
    const char *name;
    bool shortForm;  // openDialogLoader
    int showMs;
};

void PrintTo(const SuccessCase &c, std::ostream *out)
{
    *out << c.name;
}

class LoaderSuccessTest : public ManagerDialogsTest, public ::testing::WithParamInterface<SuccessCase>
{
};

TEST_P(LoaderSuccessTest, SuccessViewStaysItsTimeThenCompletesWithTrue)
{
    const SuccessCase c = GetParam();
    std::optional<RestResult> succeededWith;
    QWidget *loadContext = nullptr;
    QVariant loadSecond = QStringLiteral("unset");
    QElapsedTimer clock;
    clock.start();
    QCoro::Task<std::optional<bool>> task = [&] {
        if (c.shortForm) {
            return Manager::openDialogLoader(
                [](QWidget *, const RestResult &result, std::function<void()> unused) -> QWidget * {
                    unused();
                    auto *view = new QLabel(QStringLiteral("Üye: ") + result.resultMap().value("id").toString());
                    view->setObjectName(QStringLiteral("ownView"));
                    return view;
                },
                &window,
                [&](QWidget *context, QVariant second) -> QCoro::Task<RestResult> {
                    loadContext = context;
                    loadSecond = second;
                    co_return succeeded();
                });
        }
        LoaderDialogOptions options;
        options.onExec = []() -> QCoro::Task<RestResult> { co_return succeeded(); };
        options.onSuccess = [&](const RestResult &result) { succeededWith = result; };
        return Manager::loaderDialog(&window, options);
    }();

    LoaderDialogWidget *content = loaderContent(openOverlay());
    ASSERT_TRUE(content);
    ASSERT_TRUE(waitUntil([&] { return content->phase() == LoaderDialogState::success; }));
    QWidget *success = shown(content, "loaderSuccess");
    ASSERT_TRUE(success);
    if (c.shortForm) {
        EXPECT_EQ(loadContext, &window);
        EXPECT_FALSE(loadSecond.isValid());
        auto *view = success->findChild<QLabel *>("ownView");
        ASSERT_TRUE(view);
        EXPECT_EQ(view->text(), QStringLiteral("Üye: 7"));
        EXPECT_TRUE(success->findChild<QScrollArea *>());
    } else {
        ASSERT_TRUE(succeededWith);
        EXPECT_TRUE(succeededWith->success);
        EXPECT_EQ(success->findChild<QLabel *>()->text(), Lang::txt(QStringLiteral("islem_tamamlandi")));
    }
    EXPECT_FALSE(task.isReady());

    ASSERT_TRUE(waitUntil([&] { return task.isReady(); }, 3000));
    // Timers may fire a little early (coarse timers by up to 5 percent).
    EXPECT_GE(clock.elapsed(), c.showMs * 95 / 100 - 5);
    EXPECT_LT(clock.elapsed(), c.showMs + 1500);
    EXPECT_EQ(runTask(std::move(task)), std::optional<bool>(true));
}

INSTANTIATE_TEST_SUITE_P(Forms, LoaderSuccessTest,
                         ::testing::Values(SuccessCase{"loaderDialog", false, 800},
                                           SuccessCase{"openDialogLoader", true, 500}),
                         [](const auto &info) { return std::string(info.param.name); });

struct DismissCase
{
    const char *name;
    bool shortForm;
};

void PrintTo(const DismissCase &c, std::ostream *out)
{
    *out << c.name;
}

class LoaderDismissTest : public ManagerDialogsTest, public ::testing::WithParamInterface<DismissCase>
{
};

TEST_P(LoaderDismissTest, OnlyTheShortFormGivesWayToAClickOutside)
{
    const bool shortForm = GetParam().shortForm;
    Gate gate;
    auto job = [&]() -> QCoro::Task<RestResult> {
        co_await gate.wait();
        co_return succeeded();
    };
    QCoro::Task<std::optional<bool>> task = [&] {
        if (shortForm)
            return Manager::openDialogLoader([](QWidget *, const RestResult &, std::function<void()>) { return new QLabel; },
                                             &window, [job](QWidget *, QVariant) { return job(); });
        LoaderDialogOptions options;
        options.onExec = job;
        return Manager::loaderDialog(&window, options);
    }();
    QPointer<DialogOverlay> overlay = openOverlay();
    ASSERT_TRUE(overlay);

    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(5, 5));
    QCoreApplication::processEvents();
    if (shortForm) {
        ASSERT_TRUE(task.isReady());
        EXPECT_EQ(runTask(std::move(task)), std::nullopt);
        gate.open();  // the job's late answer changes and closes nothing
        EXPECT_TRUE(waitUntil([&] { return overlay.isNull(); }));
        return;
    }
    QTest::keyClick(overlay, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(overlay->isOpen());
    EXPECT_FALSE(task.isReady());
    gate.open();
    EXPECT_EQ(runTask(std::move(task)), std::optional<bool>(true));
}

INSTANTIATE_TEST_SUITE_P(Forms, LoaderDismissTest,
                         ::testing::Values(DismissCase{"loaderDialog", false}, DismissCase{"openDialogLoader", true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ManagerDialogsTest, LoaderCallbacksAreSkippedOnceTheCallerIsGone)
{
    for (const bool fails : {false, true}) {
        Gate gate;
        int callbacks = 0;
        bool answered = false;
        auto *caller = new QWidget(&window);
        LoaderDialogOptions options;
        options.onExec = [&gate, &answered, fails]() -> QCoro::Task<RestResult> {
            co_await gate.wait();
            answered = true;
            co_return fails ? RestResult::failure(QStringLiteral("hata")) : succeeded();
        };
        options.onSuccess = [&](const RestResult &) { ++callbacks; };
        options.onError = [&](const std::optional<QString> &) { ++callbacks; };
        auto task = Manager::loaderDialog(caller, options);
        QPointer<DialogOverlay> overlay = openOverlay();
        ASSERT_TRUE(overlay);

        delete caller;
        EXPECT_EQ(runTask(std::move(task)), std::nullopt);
        gate.open();
        ASSERT_TRUE(waitUntil([&] { return answered; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(callbacks, 0) << (fails ? "failed job" : "successful job");
        EXPECT_TRUE(waitUntil([&] { return overlay.isNull(); }));
    }
}

// ---- openPopupPage ----

TEST_F(ManagerDialogsTest, PopupPageClosesByItsButtonOrWithTheContentsValue)
{
    for (const bool byButton : {true, false}) {
        auto *content = new QPushButton(QStringLiteral("Seç"));
        QObject::connect(content, &QPushButton::clicked, [content] { Manager::closeDialog(content, 42); });
        auto task = Manager::openPopupPage(content, &window, QStringLiteral("Bilgi"));
        DialogOverlay *overlay = openOverlay();
        ASSERT_TRUE(overlay);
        EXPECT_EQ(shown<QLabel>(overlay->panel(), "popupTitle")->text(), QStringLiteral("Bilgi"));
        auto *scroll = overlay->panel()->findChild<QScrollArea *>();
        ASSERT_TRUE(scroll);
        EXPECT_TRUE(scroll->widget()->isAncestorOf(content));
        if (byButton) {
            QTest::mouseClick(shown(overlay->panel(), "popupClose"), Qt::LeftButton);
            EXPECT_FALSE(runTask(std::move(task)).isValid());
        } else {
            QTest::mouseClick(content, Qt::LeftButton);
            EXPECT_EQ(runTask(std::move(task)), QVariant(42));
        }
    }
}

// ---- pictures for review ----

TEST_F(ManagerDialogsTest, PicturesOfAStandardDialogAndALoaderError)
{
    const QString dir = screenshotDir();
    // Dressed in the standard template, as the running panel is.
    const QPalette palette = QApplication::palette();
    const QString styleSheet = qApp->styleSheet();
    const auto restore = qScopeGuard([&] {
        resetApplication();
        qApp->setStyleSheet(styleSheet);
        QApplication::setPalette(palette);
    });
    resetApplication();
    runTask(ThemeManager::instance().registerTemplates(allTemplates()));
    Providers::install({Providers::of<ThemeNotifier>()});
    ThemeApplier::attach(Providers::get<ThemeNotifier>());
    Providers::get<ThemeNotifier>()->applyTemplate(QStringLiteral("standart"));
    DialogOptions options;
    options.title = QStringLiteral("Üye Bilgileri");
    options.subTitle = QStringLiteral("Kayıt ayrıntıları");
    options.constraints = QSize(560, 360);
    options.footerStyle = DialogHeaderStyle::underline;
    options.onBottomWidget = [](QWidget *, DialogSetState) {
        auto *row = new QWidget;
        auto *layout = new QHBoxLayout(row);
        layout->addStretch(1);
        auto *save = new QPushButton(QStringLiteral("Kaydet"));
        save->setProperty("role", QStringLiteral("primary"));
        layout->addWidget(save);
        return row;
    };
    DialogBuilder body = [](QWidget *, DialogSetState) {
        auto *text = new QLabel(QStringLiteral("Ad Soyad: Deniz Yılmaz\nTelefon: 0555 000 00 00"));
        text->setMargin(20);
        return text;
    };
    auto dialog = Manager::openDialog(body, &window, options);
    DialogOverlay *overlay = openOverlay();
    ASSERT_TRUE(overlay);
    QCoreApplication::processEvents();
    // The veil stays see-through under the theme's dialog background rule.
    EXPECT_EQ(overlay->grab().toImage().pixelColor(5, 5), DialogOverlay::scrimColor());
    EXPECT_TRUE(screen(overlay).save(dir + QStringLiteral("/dialog_standard.png")));
    overlay->dismiss();
    runTask(std::move(dialog));

    LoaderDialogOptions loader;
    loader.title = QStringLiteral("Kaydediliyor");
    loader.onExec = []() -> QCoro::Task<RestResult> {
        co_return RestResult::failure(QStringLiteral("Sunucuya ulaşılamadı"));
    };
    auto task = Manager::loaderDialog(&window, loader);
    overlay = openOverlay();
    LoaderDialogWidget *content = loaderContent(overlay);
    ASSERT_TRUE(content);
    QWidget *error = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        error = shown(content, "loaderError");
        return error && !error->graphicsEffect();
    }));
    EXPECT_TRUE(screen(overlay).save(dir + QStringLiteral("/dialog_loader_error.png")));
    QTest::mouseClick(shown(content, "loaderClose"), Qt::LeftButton);
    EXPECT_EQ(runTask(std::move(task)), std::optional<bool>(false));
}

} // namespace
