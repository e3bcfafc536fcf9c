#pragma once

#include "core/model/account/account_model.h"

#include "core/api/account_provider.h"

#include <QCoroTask>
#include <QList>
#include <QPair>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

// One map of a permission question: module name -> right code, in the order given.
using YetkiMap = QList<QPair<QString, std::optional<QString>>>;

// Static questions and actions over the current account.
class AccountService
{
public:
    // The process-wide current account; null while nobody is signed in.
    static std::shared_ptr<AccountModel> currentAccount();
    static void setCurrentAccount(std::shared_ptr<AccountModel> account);

    // The tenant number of the account last signed in or opened.
    static std::optional<QString> currentTenant();
    static void setCurrentTenant(std::optional<QString> tenant);

    // Set by the administrator validation; the session resume skips that step while it is set.
    static bool adminValidationPassed();
    static void setAdminValidationPassed(bool passed);

    // The session token and tenant number the REST client sends; empty without an account.
    static QString sessionToken();
    static QString accountNo();

    // Questions about the staff user. Without an account they answer false, the empty text or
    // none; a value of the wrong type is logged and answers the same.
    static bool isAccountLogged();
    static bool isAdmin();
    static bool isManager();
    static bool isCashier();
    static bool isStaff();
    static QString getId();
    static QString getUsername();
    static QString getBranchId();
    static std::optional<ParseObject> getStaffBranch();
    static std::optional<QString> getAvatarUrl();
    static QString getContryCode();
    static bool issetRole();
    static bool issetRemoteUserRole(const ParseObject &user, const QString &key);
    static bool issetRemoteUserRoleMultiple(const ParseObject &user, const QStringList &keys);

    // True as soon as one (module, right code) pair passes; an administrator always passes.
    static bool yetkili(const QList<YetkiMap> &rights);
    // True when the user is NOT permitted for the module's right (always true without account).
    static bool yetkiHatasi(const QString &module, const std::optional<QString> &authKey = std::nullopt);
    // True when the user may see only today's finance records.
    static bool sadeceBugunFinans();

    // Removes every saved entry of the account (and every undecodable entry), then clears the
    // current account.
    static QCoro::Task<> clearAccount(AccountModel account);
    // Signs out locally: clears the current account; the saved list and the tenant stay.
    static QCoro::Task<> logout();
    // Makes the account handed over in the start address current, never to be saved. False
    // (nothing changed) when its "accountNo" or "sessionToken" is not a text.
    static bool remoteLogin(const QJsonObject &map);
    // Replaces the page stack by a new start page, through the handler the page shell installs.
    static void refreshAccount(QWidget *context);
    static void setRestartHandler(std::function<void(QWidget *)> handler);
    // Sign-in through a new AccountProvider (see there); the pages call these.
    static QCoro::Task<LoginOutcome> login(QString accountName, QString accountNo, QString user, QString password);
    static QCoro::Task<LoginOutcome> relogin(QString accountName, QString accountNo, QString user, QString password,
                                             bool doNotSave);
    // The push token is not used on this platform.
    static QCoro::Task<> updateFcmToken();
};
