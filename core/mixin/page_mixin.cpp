#include "core/mixin/page_mixin.h"

#include "core/controller/account_service.h"
#include "core/controls/branch_selector_widget.h"
#include "core/lang/lang.h"
#include "core/view/core_page.h"

PageMixin::~PageMixin() = default;

QWidget *PageMixin::menuSahnesi(QWidget *)
{
    return nullptr;
}

CorePage *PageMixin::build(QWidget *context)
{
    Q_UNUSED(context);
    CorePageOptions options;
    options.moduleCode = moduleCode();
    options.title = title();
    options.longTitle = longTitle();
    options.rightKey = rightKey();
    options.icon = icon();
    options.subtitle = Lang::txt(QStringLiteral("modul_alt_baslik_") + subtitleSuffix());
    // The frame lives inside the page, so the page outlives these calls.
    options.getNav = [this](QWidget *ctx) { return getNav(ctx); };
    options.getBody = [this](QWidget *ctx, PageKeyPtr key) { return getBody(ctx, std::move(key)); };
    options.menuSahnesi = [this](QWidget *ctx) { return menuSahnesi(ctx); };
    options.pageKey = m_pageKey;
    return new CorePage(std::move(options));
}

bool PageMixin::isNotAuthorized(const std::optional<QString> &key) const
{
    if (AccountService::isAdmin() || AccountService::isManager())
        return false;
    const auto account = AccountService::currentAccount();
    if (!account)
        return true;
    const QString module = moduleCode();
    return !account->isModuleAuthorized(QStringLiteral("full"), module) && !account->isModuleAuthorized(key, module);
}

void PageMixin::refreshContent()
{
    if (auto *content = m_pageKey->current<BranchSelectorWidget>())
        content->refresh();
}
