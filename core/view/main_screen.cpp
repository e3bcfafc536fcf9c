#include "core/view/main_screen.h"

#include "core/view/admin_validate.h"
#include "core/view/first_start_page.h"
#include "core/view/sistem_duyuru_page.h"
#include "core/view/zorunlu_sifre_degistir_page.h"

#include "core/controller/account_service.h"
#include "core/controls/s_button.h"
#include "core/controls/s_content_primary_container.h"
#include "core/lang/lang.h"
#include "core/model/account/account_model.h"
#include "core/module/module_manager.h"
#include "core/module/module_page_manager.h"
#include "core/module/providers.h"
#include "core/notifier/account_notifier.h"
#include "core/notifier/template_notifier.h"
#include "core/theme/theme_applier.h"
#include "core/view/connection_error_panel.h"
#include "core/view/session_view_parts.h"
#include "core/util/exception_text.h"

#include <QHBoxLayout>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>
#include <exception>
#include <vector>

namespace {

// Stands in for an account step's page until that page exists: it names the step it holds.
QWidget *accountStepPlaceholder(const QString &name)
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("accountStep_") + name);
    page->setProperty("accountStep", name);
    return page;
}

// Awaits a background hook so that its failure is logged rather than lost.
QCoro::Task<> watchAsyncHook(QCoro::Task<> hook)
{
    try {
        co_await std::move(hook);
    } catch (...) {
        qWarning().noquote() << QStringLiteral("Module startUpFunctionAsync error: ") + exceptionText(std::current_exception());
    }
}

}  // namespace

MainScreen::MainScreen(QWidget *parent)
    : QWidget(parent), m_loadingMessage(Lang::txt(QStringLiteral("baglanti_bilgileri_aliniyor")))
{
    setObjectName(QStringLiteral("mainScreen"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    redraw();
}

MainScreen::LiveChannel &MainScreen::liveChannel()
{
    static LiveChannel channel;
    return channel;
}

QString MainScreen::stateName(State state)
{
    switch (state) {
    case State::loading: return QStringLiteral("loading");
    case State::loggedOut: return QStringLiteral("loggedOut");
    case State::sessionError: return QStringLiteral("sessionError");
    case State::adminValidate: return QStringLiteral("adminValidate");
    case State::branchValidate: return QStringLiteral("branchValidate");
    case State::firstStart: return QStringLiteral("firstStart");
    case State::duyuruVar: return QStringLiteral("duyuruVar");
    case State::sifreDegistir: return QStringLiteral("sifreDegistir");
    case State::ready: break;
    }
    return QStringLiteral("ready");
}

void MainScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    // After the first frame.
    QTimer::singleShot(0, this, [this] { initPage(); });
}

void MainScreen::initPage()
{
    if (auto *layoutState = Providers::get<TemplateNotifier>())
        layoutState->rightNav = QSettings().value(QStringLiteral("right_bar"), false).toBool();
    // A holder not made yet has both counts at 0 already.
    if (Providers::isCreated<AccountNotifier>())
        Providers::get<AccountNotifier>()->resetCountsSilently();
    if (!AccountService::isAccountLogged()) {
        setState(State::loggedOut);
        return;
    }
    resume(QPointer<MainScreen>(this));
}

QCoro::Task<> MainScreen::resume(QPointer<MainScreen> self)
{
    // Every callback checks that this screen is still shown: a restart may have replaced it.
    auto step = [self](State state) {
        return [self, state] {
            if (self)
                self->setState(state);
        };
    };
    SessionResumeCallbacks callbacks;
    callbacks.loading = [self] {
        if (self)
            self->setState(State::loading, Lang::txt(QStringLiteral("oturum_sorgulaniyor")));
    };
    callbacks.sessionError = [self](std::optional<RestResult> result) {
        if (!self)
            return;
        self->m_sessionResult = std::move(result);
        self->setState(State::sessionError, Lang::txt(QStringLiteral("Oturum Başarısız Oldu")));
    };
    callbacks.moduleStartup = [self](RestResult result) { return runStartUpHooks(self, std::move(result)); };
    callbacks.passwordChange = step(State::sifreDegistir);
    callbacks.firstStart = step(State::firstStart);
    callbacks.adminValidation = step(State::adminValidate);
    callbacks.branchValidation = step(State::branchValidate);
    callbacks.announcements = step(State::duyuruVar);
    callbacks.ready = [self] {
        if (!self)
            return;
        self->m_webSocketStarted = false;
        self->setState(State::ready);
    };
    // An announcements answer that asked for the step but gave nothing to show has restarted
    // the panel once already: the step is passed over for the rest of the run.
    if (SistemDuyuruPage::skipThisRun())
        callbacks.announcements = callbacks.ready;
    co_await AccountModel::setParseCurrentUser(AccountService::currentAccount(), std::move(callbacks));
}

QCoro::Task<> MainScreen::runStartUpHooks(QPointer<MainScreen> self, RestResult session)
{
    if (!self)
        co_return;
    self->setState(State::loading, Lang::txt(QStringLiteral("sistem_hazirlaniyor")));
    QWidget *context = self;
    // Every hook is started before any is awaited, so they run side by side.
    std::vector<QCoro::Task<>> hooks;
    hooks.reserve(ModuleManager::extraModule.size());
    for (const auto &module : ModuleManager::extraModule) {
        try {
            hooks.push_back(module->startUpFunctionSync(context, session));
        } catch (...) {
            qWarning().noquote() << QStringLiteral("Module startUpFunctionSync error: ")
                                        + exceptionText(std::current_exception());
        }
    }
    for (auto &hook : hooks) {
        try {
            co_await std::move(hook);
        } catch (...) {
            qWarning().noquote() << QStringLiteral("Module startUpFunctionSync error: ")
                                        + exceptionText(std::current_exception());
        }
    }
}

void MainScreen::setState(State state, std::optional<QString> message)
{
    m_state = state;
    if (message)
        m_loadingMessage = *message;
    redraw();
}

void MainScreen::redraw()
{
    if (m_current) {
        m_current->hide();
        m_current->deleteLater();
    }
    QWidget *view = nullptr;
    switch (m_state) {
    case State::loading:
        view = buildLoading();
        break;
    case State::loggedOut:
        if (ModulePageManager::getLoginPage)
            view = ModulePageManager::getLoginPage();
        break;
    case State::sessionError:
        view = buildSessionError();
        break;
    case State::ready:
        if (ModulePageManager::getManagerHomePage)
            view = ModulePageManager::getManagerHomePage();
        break;
    case State::adminValidate:
    case State::branchValidate:
    case State::firstStart:
    case State::duyuruVar:
    case State::sifreDegistir:
        view = buildStepPage(m_state);
        break;
    }
    if (!view) {
        // A page the application has not installed: an empty page keeps the state visible.
        view = new QWidget;
        view->setObjectName(stateName(m_state) + QStringLiteral("Page"));
    }
    m_current = view;
    layout()->addWidget(view);
    QTimer::singleShot(0, this, [this] { handleWebSocket(); });
}

QWidget *MainScreen::buildLoading()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("mainScreenLoading"));
    auto *column = new QVBoxLayout(page);
    column->addStretch(1);
    auto *message = SessionViewParts::text(m_loadingMessage, 22, true);
    message->setObjectName(QStringLiteral("loadingMessage"));
    column->addWidget(message);
    column->addSpacing(25);
    auto *bar = SessionViewParts::busyBar();
    bar->setMaximumWidth(320);
    column->addWidget(bar, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return page;
}

QWidget *MainScreen::buildSessionError()
{
    QPointer<MainScreen> self(this);
    const QString error = m_sessionResult ? m_sessionResult->errorText() : QString();
    if (error == QLatin1String("panel_goruntuleme_yetkisi_yok")) {
        // The user may not use the panel: a lock notice with the way out.
        auto *column = new QWidget;
        auto *layout = new QVBoxLayout(column);
        layout->addWidget(new SIconGlyph(Icons::lock, ThemeApplier::colors().onSurfaceVariant(), 64), 0,
                          Qt::AlignHCenter);
        layout->addWidget(SessionViewParts::text(
            Lang::txt(QStringLiteral("yeni_yetkilerden_panel_goruntuleme_yetkisi_verilme")), 14));
        auto *signOut = SessionViewParts::textButton(Lang::txt(QStringLiteral("oturumu_kapat")), this,
                                                     [self] { if (self) self->oturumuKapat(); });
        signOut->setObjectName(QStringLiteral("oturumuKapat"));
        layout->addWidget(signOut, 0, Qt::AlignHCenter);
        auto *card = new SContentPrimaryContainer(column);
        auto *page = new QWidget;
        auto *pageColumn = new QVBoxLayout(page);
        pageColumn->setContentsMargins(8, 8, 8, 8);
        pageColumn->addWidget(card);
        pageColumn->addStretch(1);
        auto *view = SessionViewParts::centredScroll(page);
        view->setObjectName(QStringLiteral("panelNotPermitted"));
        return view;
    }

    auto *actions = new QWidget;
    auto *row = new QHBoxLayout(actions);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    auto *retry = SessionViewParts::textButton(Lang::txt(QStringLiteral("tekrar_dene")), this, [self] {
        if (!self)
            return;
        self->setState(State::loading, Lang::txt(QStringLiteral("baglanti_bilgileri_aliniyor")));
        self->initPage();
    });
    retry->setObjectName(QStringLiteral("tekrarDene"));
    auto *signOut = SessionViewParts::textButton(Lang::txt(QStringLiteral("oturumu_kapat")), this,
                                                 [self] { if (self) self->oturumuKapat(); });
    signOut->setObjectName(QStringLiteral("oturumuKapat"));
    row->addWidget(retry);
    row->addWidget(signOut);
    row->addStretch(1);
    return new ApiErrorWidget(m_sessionResult, actions);
}

QWidget *MainScreen::buildStepPage(State state)
{
    switch (state) {
    case State::sifreDegistir:
        return new ZorunluSifreDegistirPage;
    case State::firstStart:
        return new FirstStartPage;
    case State::duyuruVar:
        return new SistemDuyuruPage;
    case State::adminValidate:
        return new AdminValidate;
    default:
        return accountStepPlaceholder(stateName(state));
    }
}

void MainScreen::handleWebSocket()
{
    if (!isVisible())
        return;
    if (m_state == State::ready && !m_webSocketStarted) {
        if (liveChannel().reConnect)
            liveChannel().reConnect();
        m_webSocketStarted = true;
        QWidget *context = this;
        for (const auto &module : ModuleManager::extraModule) {
            try {
                // Started only: the hook runs on by itself.
                watchAsyncHook(module->startUpFunctionAsync(context));
            } catch (...) {
                qWarning().noquote() << QStringLiteral("Module startUpFunctionAsync error: ")
                                            + exceptionText(std::current_exception());
            }
        }
    } else if (m_state != State::ready && m_webSocketStarted) {
        if (liveChannel().disconnect)
            liveChannel().disconnect();
        m_webSocketStarted = false;
    }
}

void MainScreen::oturumuKapat()
{
    signOut(QPointer<MainScreen>(this));
}

QCoro::Task<> MainScreen::signOut(QPointer<MainScreen> self)
{
    co_await AccountService::logout();
    if (self)
        AccountService::refreshAccount(self);
}
