#pragma once

#include "core/model/account/account_model.h"

#include <memory>
#include <optional>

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
};
