#include "core/mixin/manager.h"

#include "core/controller/account_service.h"
#include "core/controller/ekran_takip_controller.h"
#include "core/controller/yardim_controller.h"
#include "core/controls/s_box.h"
#include "core/controls/s_button.h"
#include "core/controls/yardim_kapsam.h"
#include "core/lang/lang.h"
#include "core/view/outside_page.h"
#include "core/mixin/shell_state.h"
#include "core/module/module_manager.h"
#include "core/module/module_page_manager.h"
#include "core/module/theme_manager.h"
#include "core/model/account/account_model.h"
#include "core/template.h"
#include "core/theme/theme_applier.h"
#include "core/view/page_stack.h"

#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QSettings>
#include <QVBoxLayout>

namespace {

// Rule of every full-screen opening: the header height follows the left navigation mode.
void updateSharedHeaderHeight()
{
    const QVariant mode = QSettings().value(QStringLiteral("norplaze_left_nav_mode"));
    ShellState::sharedHeaderHeight = (!mode.isValid() || mode.toBool()) ? 60 : 50;
}

bool isSmallScreen(const QWidget *context)
{
    return Template::isResponsiveSize(context, QStringLiteral("sm")) ||
           Template::isResponsiveSize(context, QStringLiteral("xs"));
}

// On a small window pages cover the whole shell: they go on the stack that holds the manager
// home. Otherwise on the caller's own stack (the page area when called from a page there).
PageStack *navigatorFor(QWidget *context)
{
    if (context && isSmallScreen(context) && ShellState::homeContext) {
        if (PageStack *stack = PageStack::of(ShellState::homeContext.data()))
            return stack;
    }
    if (PageStack *stack = PageStack::of(context))
        return stack;
    return qobject_cast<PageStack *>(ModuleManager::navigatorKey());
}

QCoro::Task<QVariant> pushOn(PageStack *stack, QWidget *page)
{
    if (!stack) {
        delete page;
        co_return QVariant();
    }
    QPointer<PageStack> guard(stack);
    co_return co_await guard->push(page);
}

}

Manager::Manager(QWidget *host)
    : m_host(host)
{
}

Manager::~Manager() = default;

QCoro::Task<QVariant> Manager::openExtrenalPage(QWidget *page, QPointer<QWidget> context, ExternalPageOptions options)
{
    // The help code is taken before anything can wait, so that a menu action's code is not
    // cleared under it.
    std::optional<QString> helpCode = ShellState::pendingHelpCode;
    if (!helpCode)
        helpCode = YardimController::kodBul(options.title);
    ShellState::pendingHelpCode.reset();
    EkranTakipController::ekran(helpCode);
    if (helpCode)
        page = new YardimKapsam(*helpCode, page);

    if (!context) {
        delete page;
        co_return QVariant();
    }
    updateSharedHeaderHeight();
    OutsidePage::Options outside;
    outside.title = options.title;
    outside.noAppBar = options.noAppBar.value_or(false);
    outside.profilUserId = options.profilUserId;
    outside.onBottomTitle = options.onBottomTitle.value_or(false);
    PageStack *stack = navigatorFor(context);
    co_return co_await pushOn(stack, new OutsidePage(page, outside));
}

QCoro::Task<QVariant> Manager::openProfilePage(QPointer<QWidget> context, QString memberId, std::optional<QString> title)
{
    if (!context)
        co_return QVariant();
    updateSharedHeaderHeight();
    PageStack *stack = navigatorFor(context);
    QWidget *body = nullptr;
    if (ShellState::profilePageOverride)
        body = ShellState::profilePageOverride(memberId);
    if (!body && ModulePageManager::getUserPage)
        body = ModulePageManager::getUserPage(memberId);
    if (!body)
        body = new QWidget;
    OutsidePage::Options outside;
    outside.title = title;
    co_return co_await pushOn(stack, new OutsidePage(body, outside));
}

QCoro::Task<QVariant> Manager::openNamedPage(QPointer<QWidget> context, QString routeName, std::optional<QString> title,
                                             std::optional<bool> noAppBar)
{
    const std::optional<CoreNamedRouter> route = ModuleManager::getNamedPage(routeName);
    if (!route || !context)
        co_return QVariant();
    if (route->openAction) {
        co_await route->openAction(context.data());
        co_return QVariant();
    }
    const bool effectiveNoAppBar = route->noAppBar.has_value() ? *route->noAppBar : noAppBar.value_or(false);
    updateSharedHeaderHeight();
    OutsidePage::Options outside;
    outside.title = title ? *title : Lang::txt(route->title);
    outside.noAppBar = effectiveNoAppBar;
    PageStack *stack = navigatorFor(context);
    QWidget *page = route->builder ? route->builder(context.data()) : nullptr;
    if (!page)
        page = new QWidget;
    co_return co_await pushOn(stack, new OutsidePage(new YardimKapsam(routeName, page), outside));
}

bool Manager::yetkili(const QStringList &keys)
{
    const std::shared_ptr<AccountModel> account = AccountService::currentAccount();
    if (!account)
        return false;
    if (AccountService::isManager() || AccountService::isAdmin())
        return true;
    if (AccountService::issetRemoteUserRoleMultiple(account->userData, keys))
        return true;
    m_requiredRights = keys;
    return false;
}

QWidget *Manager::yetkisizIslemWidget(QWidget *context) const
{
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("yetkisizIslem"));
    if (context && context->window())
        view->setMinimumHeight(context->window()->height());
    auto *column = new QVBoxLayout(view);
    column->setAlignment(Qt::AlignCenter);
    auto *title = new QLabel(Lang::txt(QStringLiteral("yetkiniz_bulunmuyor")), view);
    title->setObjectName(QStringLiteral("yetkinizBulunmuyor"));
    title->setAlignment(Qt::AlignCenter);
    QFont font = title->font();
    font.setPixelSize(20);
    title->setFont(font);
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, Template::colorOrange);
    title->setPalette(palette);
    column->addWidget(title);
    column->addSpacing(20);
    const bool listed = m_requiredRights && !m_requiredRights->isEmpty();
    if (listed) {
        auto *needed = new QLabel(Lang::txt(QStringLiteral("gerekli_yetkiler")) + QStringLiteral(": "), view);
        needed->setAlignment(Qt::AlignCenter);
        column->addWidget(needed);
    }
    column->addSpacing(10);
    if (listed) {
        for (const QString &key : *m_requiredRights) {
            auto *line = new QLabel(Lang::txt(key), view);
            line->setObjectName(QStringLiteral("gerekliYetki"));
            line->setAlignment(Qt::AlignCenter);
            column->addWidget(line);
        }
    }
    return view;
}

QWidget *Manager::getPage(QWidget *context, QWidget *body, bool notPermitted) const
{
    if (notPermitted) {
        delete body;
        return yetkisizIslemWidget(context);
    }
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("pageScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(body);
    return scroll;
}

QWidget *Manager::getAppBar(QWidget *context, QVariant result, QString title)
{
    QPointer<QWidget> target(context);
    auto close = [target, result] {
        if (target)
            PageStack::pop(target, result);
    };
    OutsidePage::HeaderOptions header;
    header.title = title;
    header.background = ThemeApplier::colors().secondary();
    header.useTemplateHooks = false;
    header.gapBeforeClose = false;
    return OutsidePage::buildHeader(header, close, close);
}

QString Manager::toMoney(std::optional<double> amount)
{
    if (!amount)
        return QStringLiteral("0");
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(*amount, 'f', 2);
}

QWidget *temaDisSayfaSeridi(QWidget *strip)
{
    if (const auto active = ThemeManager::instance().activeTemplate()) {
        if (QWidget *answer = active->disSayfaSeridi(strip))
            return answer;
    }
    return strip;
}

BoxDecoration temaDisSayfaDekoru(const BoxDecoration &decoration)
{
    if (const auto active = ThemeManager::instance().activeTemplate()) {
        if (const std::optional<BoxDecoration> answer = active->disSayfaDekoru(decoration))
            return *answer;
    }
    return decoration;
}
