#include "core/init_app.h"

#include "core/controller/language_service.h"
#include "core/controls/image_cache.h"
#include "core/controls/my_custom_scroll_behavior.h"
#include "core/controller/setting_controller.h"
#include "core/lang/lang.h"
#include "core/module/module_manager.h"
#include "core/module/module_nav_manager.h"
#include "core/module/providers.h"
#include "core/module/run_configuration.h"
#include "core/module/theme_manager.h"
#include "core/notifier/account_notifier.h"
#include "core/notifier/menu_notifier.h"
#include "core/notifier/selected_page_notifier.h"
#include "core/notifier/template_notifier.h"
#include "core/notifier/theme_notifier.h"
#include "core/notifier/web_socket_notifier.h"
#include "core/theme/theme_applier.h"
#include "core/util/uuid.h"
#include "core/view/app_start.h"
#include "core/view/page_stack.h"
#include "core/view/main_screen.h"
#include "core/mixin/report.h"
#include "core/view/report/core_report_filters_widget.h"
#include "core/view/sistem_duyuru_page.h"
#include "core/mixin/shell_state.h"
#include "core/controls/yardim_kapsam.h"
#include "core/controller/yardim_controller.h"

#include <QApplication>
#include <QFont>
#include <QMainWindow>
#include <QScreen>
#include <QPointer>
#include <QSettings>
#include <QStackedWidget>

namespace {
QPointer<QMainWindow> g_frame;
QPointer<QMainWindow> g_hostWindow;

// The panel's text size in pixels: pixel sizes do not follow the system's text scaling.
constexpr int kBaseFontPixels = 14;

QCoro::Task<> initHelperApps()
{
    // The network images' disk cache, emptied of pictures older than 50 days.
    ImageCache::open();
    // Push messaging would start here; the run configuration keeps it off in this program.
    Lang::setLanguage(LanguageService::currentLanguage());
    co_return;
}

void restoreDeviceAndCustomerMode()
{
    QSettings settings;
    QString deviceId = settings.value(QStringLiteral("deviceUUID")).toString();
    const QVariant customerMode = settings.value(QStringLiteral("isCustomerMode"));
    ModuleManager::setIsCustomerMode(customerMode.isValid() ? std::optional<bool>(customerMode.toBool())
                                                            : std::nullopt);
    if (deviceId.isEmpty()) {
        deviceId = makeTimeBasedUuid();
        settings.setValue(QStringLiteral("deviceUUID"), deviceId);
    }
    SettingController::setDeviceId(deviceId);
}

QList<Providers::Provider> applicationProviders()
{
    QList<Providers::Provider> providers;
    providers << Providers::of<AccountNotifier>() << Providers::of<MenuNotifier>() << Providers::of<TemplateNotifier>()
              << Providers::of<ThemeNotifier>();
    providers << Providers::of<WebSocketNotifier>() << Providers::of<SelectedPageNotifier>();
    for (const auto &module : ModuleManager::extraModule)
        providers << module->getProviders();
    return providers;
}
}

WebViewStart &WebViewStart::current()
{
    static WebViewStart start;
    return start;
}

QCoro::Task<> initApp(QList<std::shared_ptr<AppTemplate>> templates, std::function<QCoro::Task<>()> initFunction,
                      QVariant, QList<QLocale>)
{
    co_await initHelperApps();
    co_await ThemeManager::instance().registerTemplates(std::move(templates));
    co_await SettingController::initFirstRun();
    restoreDeviceAndCustomerMode();
    const QString startLanguage = co_await LanguageService::getSavedLanguage();
    if (initFunction)
        co_await initFunction();
    // The embedded web-view start and its saved-account parameter come from the application's
    // base address, which this desktop program does not have: WebViewStart keeps its defaults.
    ModuleNavManager::initMainNav();
    ModuleNavManager::initProfileButtons();

    Providers::install(applicationProviders());
    // Every scroll area of the panel can be dragged with the mouse as well as by touch.
    MyCustomScrollBehavior::install();
    // Report pages carry the filter bar.
    ReportPageBase::filterBarFactory = [](std::shared_ptr<CoreReportModel> model, ReportNotifier *notifier,
                                          QWidget *parent) -> QWidget * {
        return new CoreReportFiltersWidget(std::move(model), notifier, parent);
    };
    // The main screen opens the live channel when the panel is ready and closes it on leaving.
    MainScreen::liveChannel().reConnect = [] {
        if (auto *channel = Providers::get<WebSocketNotifier>())
            channel->reConnect();
    };
    MainScreen::liveChannel().disconnect = [] {
        if (auto *channel = Providers::get<WebSocketNotifier>())
            channel->disconnect();
    };
    Lang::setLanguage(startLanguage);
    if (g_hostWindow) {
        // The host made the window and restored its frame.
        buildApplicationFrame(g_hostWindow);
        g_frame = g_hostWindow;
    } else {
        std::unique_ptr<QMainWindow> frame = createApplicationFrame();
        g_frame = frame.release();
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            g_frame->setGeometry(screen->availableGeometry());
    }
    g_frame->show();
}

std::unique_ptr<QMainWindow> createApplicationFrame()
{
    auto frame = std::make_unique<QMainWindow>();
    buildApplicationFrame(frame.get());
    return frame;
}

void setHostWindow(QMainWindow *window)
{
    g_hostWindow = window;
}

void buildApplicationFrame(QMainWindow *frame)
{
    const QString language = LanguageService::canonicalLanguageCode(LanguageService::currentLanguage());
    QApplication::setLayoutDirection(LanguageService::isRTLLanguage(language) ? Qt::RightToLeft : Qt::LeftToRight);
    QFont font = QApplication::font();
    font.setPixelSize(kBaseFontPixels);
    QApplication::setFont(font);

    // The theme state is made with the frame; its applier restyles the application now and on
    // every change of dark mode or template.
    ThemeApplier::attach(Providers::get<ThemeNotifier>());

    frame->setWindowTitle(ModuleManager::appTitle);
    auto *navigator = new PageStack(frame);
    navigator->setObjectName(QStringLiteral("navigator"));
    navigator->setRoot(new AppStart(navigator));
    frame->setCentralWidget(navigator);
    ModuleManager::setNavigatorKey(navigator);
}

QMainWindow *applicationFrame()
{
    return g_frame.data();
}

void resetApplication()
{
    // The host's window outlives a reset; only what the application put into it goes.
    if (g_frame && g_frame == g_hostWindow)
        delete g_frame->takeCentralWidget();
    else
        delete g_frame.data();
    g_frame = nullptr;
    Providers::reset();
    ThemeManager::instance().reset();
    ModuleManager::reset();
    WebViewStart::current() = WebViewStart();
    ShellState::reset();
    MainScreen::liveChannel() = {};
    SistemDuyuruPage::resetSkipThisRun();
    YardimKapsam::resetStack();
    YardimController::reset();
    QApplication::setLayoutDirection(Qt::LeftToRight);
}
