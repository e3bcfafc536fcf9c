#pragma once

#include "core/api/rest_result.h"
#include "core/module/app_module_models.h"
#include "core/module/core_auth_model.h"
#include "core/module/providers.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <optional>

class QWidget;

// The contract of a business module. A module takes part in the shared interface only through
// these members: every getter builds a fresh list on each read, so hidden tests, titles and
// functions inside the records are evaluated when they are read. A module that overrides
// nothing has the name "" and contributes nothing.
class AppModule
{
public:
    AppModule() = default;
    virtual ~AppModule();
    AppModule(const AppModule &) = delete;
    AppModule &operator=(const AppModule &) = delete;

    virtual QString moduleName() const;
    virtual QList<AppModuleTumGroupModel> tumIslemButtonGrubu() const;
    virtual QList<AppModuleTumIslemButonModel> tumIslemButtonlari() const;
    virtual QList<AppModuleNavButonModel> mainNavButonlari() const;
    virtual QList<RightBarItem> rightBarItems() const;
    virtual QList<AppModuleAppBarButonModel> appBarItems() const;
    virtual QList<AppModuleAboneProfileButonModel> aboneProfilButtonlari() const;
    virtual bool authEditorHidden() const;
    virtual QList<CoreAuthModel> authorizations() const;
    virtual QList<CoreAuthModel> staffAuthorizations() const;
    virtual QList<CoreNamedRouter> namedRouterList() const;
    virtual QList<HookWidgetModel> hookWidgets() const;
    virtual QList<HookItemModel> hookItems() const;
    virtual QList<DynamicFunctionModel> dynamicFunctions() const;
    virtual QList<WebViewRouter> webViewRouters() const;
    // Set by the registry from the module-order table; the permission editor sorts by it.
    std::optional<int> moduleOrder() const { return m_moduleOrder; }
    void setModuleOrder(std::optional<int> order) { m_moduleOrder = order; }
    virtual QList<SystemConfigPageModel> sistemAyarSayfasi() const;
    virtual QList<OtomatikGorevSayfasiModel> otomatikGorevSayfasi() const;

    // The state holders the module wants created at start, after the application-wide ones.
    virtual QList<Providers::Provider> getProviders() const;
    // Runs after the signed-in account was resumed; all modules at once, awaited together.
    virtual QCoro::Task<> startUpFunctionSync(QWidget *context, RestResult session);
    // Runs each time the panel becomes ready; not awaited.
    virtual QCoro::Task<> startUpFunctionAsync(QWidget *context);
    // The subtitle under the module's title in the permission editor, or nullptr.
    virtual QWidget *getAuthDescription() const;
    // Whether the signed-in staff user lacks the module's right `key`. Administrators and
    // managers pass; "<module>-full" grants every key; nobody signed in means not permitted.
    virtual bool isNotAuthorized(const QString &key) const;

protected:
    std::optional<int> m_moduleOrder;
};
