#include "core/controller/account_service.h"

#include "core/controller/saved_account_store.h"

#include <QDebug>

namespace {
std::shared_ptr<AccountModel> g_current;
std::optional<QString> g_tenant;
bool g_adminValidationPassed = false;
std::function<void(QWidget *)> g_restartHandler;

bool currentFlag(const QString &field)
{
    return g_current && g_current->userFlag(field);
}

// A text field of the staff user; none when absent, null or (logged) of another type.
std::optional<QString> currentText(const QString &field)
{
    if (!g_current)
        return std::nullopt;
    const QJsonValue v = g_current->get(field);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isString()) {
        qWarning() << "AccountService: staff field is not a text:" << field;
        return std::nullopt;
    }
    return v.toString();
}
}  // namespace

std::shared_ptr<AccountModel> AccountService::currentAccount() { return g_current; }
void AccountService::setCurrentAccount(std::shared_ptr<AccountModel> account) { g_current = std::move(account); }

std::optional<QString> AccountService::currentTenant() { return g_tenant; }
void AccountService::setCurrentTenant(std::optional<QString> tenant) { g_tenant = std::move(tenant); }

bool AccountService::adminValidationPassed() { return g_adminValidationPassed; }
void AccountService::setAdminValidationPassed(bool passed) { g_adminValidationPassed = passed; }

QString AccountService::sessionToken() { return g_current ? g_current->sessionToken : QString(); }
QString AccountService::accountNo() { return g_current ? g_current->accountNo : QString(); }

bool AccountService::isAccountLogged() { return g_current != nullptr; }
bool AccountService::isAdmin() { return currentFlag(QStringLiteral("isAdmin")); }
bool AccountService::isManager() { return currentFlag(QStringLiteral("isManager")); }
bool AccountService::isCashier() { return currentFlag(QStringLiteral("isCashier")); }
bool AccountService::isStaff() { return currentFlag(QStringLiteral("isStaff")); }

QString AccountService::getId() { return currentText(QStringLiteral("objectId")).value_or(QString()); }
QString AccountService::getUsername() { return currentText(QStringLiteral("username")).value_or(QString()); }
QString AccountService::getBranchId() { return currentText(QStringLiteral("branchId")).value_or(QString()); }
std::optional<QString> AccountService::getAvatarUrl() { return currentText(QStringLiteral("avatarUrl")); }

std::optional<ParseObject> AccountService::getStaffBranch()
{
    if (!g_current)
        return std::nullopt;
    return g_current->userData.getPointer(QStringLiteral("branch"));
}

QString AccountService::getContryCode() { return QStringLiteral("TR"); }

bool AccountService::issetRole()
{
    return g_current && AccountModel::holdsRight(g_current->userData, QStringLiteral("st_user_remove"));
}

bool AccountService::issetRemoteUserRole(const ParseObject &user, const QString &key)
{
    return AccountModel::holdsRight(user, key);
}

bool AccountService::issetRemoteUserRoleMultiple(const ParseObject &user, const QStringList &keys)
{
    for (const QString &key : keys)
        if (AccountModel::holdsRight(user, key.trimmed()))
            return true;
    return false;
}

bool AccountService::yetkili(const QList<YetkiMap> &rights)
{
    if (!g_current)
        return false;
    if (isAdmin())
        return true;
    for (const YetkiMap &map : rights)
        for (const auto &[module, code] : map)
            if (g_current->isModuleAuthorized(code, module))
                return true;
    return false;
}

bool AccountService::yetkiHatasi(const QString &module, const std::optional<QString> &authKey)
{
    if (!g_current)
        return true;
    if (isAdmin() || isManager())
        return false;
    return !g_current->isModuleAuthorized(authKey, module);
}

bool AccountService::sadeceBugunFinans()
{
    if (!g_current)
        return true;
    if (isAdmin())
        return false;
    return yetkili({{{QStringLiteral("finans"), QStringLiteral("sadeceBugunFinansKayitlari")}}});
}

QCoro::Task<> AccountService::clearAccount(AccountModel account)
{
    const bool written = co_await SavedAccountStore::removeAccount(std::move(account));
    if (!written)
        qWarning() << "AccountService.clearAccount: the saved-accounts list was not changed";
    g_current.reset();
}

QCoro::Task<> AccountService::logout()
{
    // No client-library user of its own exists here: signing out is clearing the current
    // account. The saved entry stays, so the account can be opened again.
    g_current.reset();
    co_return;
}

bool AccountService::remoteLogin(const QJsonObject &map)
{
    const QJsonValue accountNo = map.value(QStringLiteral("accountNo"));
    const QJsonValue token = map.value(QStringLiteral("sessionToken"));
    const QJsonValue name = map.value(QStringLiteral("accountName"));
    auto user = AccountModel::userFromMap(map);
    if (!accountNo.isString() || !token.isString() || !user || !(name.isString() || name.isNull() || name.isUndefined())) {
        qWarning() << "AccountService.remoteLogin: account not taken over, a key is missing or of the wrong type";
        return false;
    }
    auto account = std::make_shared<AccountModel>(accountNo.toString(), QDateTime::currentDateTime(), token.toString(), *user);
    if (name.isString())
        account->accountName = name.toString();
    account->remoteSession = true;
    g_current = std::move(account);
    return true;
}

void AccountService::setRestartHandler(std::function<void(QWidget *)> handler)
{
    g_restartHandler = std::move(handler);
}

void AccountService::refreshAccount(QWidget *context)
{
    if (!g_restartHandler) {
        qDebug() << "AccountService.refreshAccount: no page stack to restart yet";
        return;
    }
    g_restartHandler(context);
}

QCoro::Task<> AccountService::updateFcmToken()
{
    co_return;
}
