#include "core/module/app_module.h"

#include "core/controller/account_service.h"

AppModule::~AppModule() = default;

QString AppModule::moduleName() const { return {}; }
QList<AppModuleTumGroupModel> AppModule::tumIslemButtonGrubu() const { return {}; }
QList<AppModuleTumIslemButonModel> AppModule::tumIslemButtonlari() const { return {}; }
QList<AppModuleNavButonModel> AppModule::mainNavButonlari() const { return {}; }
QList<RightBarItem> AppModule::rightBarItems() const { return {}; }
QList<AppModuleAppBarButonModel> AppModule::appBarItems() const { return {}; }
QList<AppModuleAboneProfileButonModel> AppModule::aboneProfilButtonlari() const { return {}; }
bool AppModule::authEditorHidden() const { return false; }
QList<CoreAuthModel> AppModule::authorizations() const { return {}; }
QList<CoreAuthModel> AppModule::staffAuthorizations() const { return {}; }
QList<CoreNamedRouter> AppModule::namedRouterList() const { return {}; }
QList<HookWidgetModel> AppModule::hookWidgets() const { return {}; }
QList<HookItemModel> AppModule::hookItems() const { return {}; }
QList<DynamicFunctionModel> AppModule::dynamicFunctions() const { return {}; }
QList<WebViewRouter> AppModule::webViewRouters() const { return {}; }
QList<SystemConfigPageModel> AppModule::sistemAyarSayfasi() const { return {}; }
QList<OtomatikGorevSayfasiModel> AppModule::otomatikGorevSayfasi() const { return {}; }
QList<Providers::Provider> AppModule::getProviders() const { return {}; }

QCoro::Task<> AppModule::startUpFunctionSync(QWidget *, RestResult)
{
    co_return;
}

QCoro::Task<> AppModule::startUpFunctionAsync(QWidget *)
{
    co_return;
}

QWidget *AppModule::getAuthDescription() const
{
    return nullptr;
}

bool AppModule::isNotAuthorized(const QString &key) const
{
    if (AccountService::isAdmin() || AccountService::isManager())
        return false;
    const auto account = AccountService::currentAccount();
    if (!account)
        return true;
    // The whole-module right grants every key of the module.
    const QString prefix = moduleName() + QLatin1Char('-');
    return !AccountModel::holdsRight(account->userData, prefix + QStringLiteral("full"))
        && !AccountModel::holdsRight(account->userData, prefix + key);
}
