#include "core/controller/account_service.h"

namespace {
std::shared_ptr<AccountModel> g_current;
std::optional<QString> g_tenant;
bool g_adminValidationPassed = false;
}

std::shared_ptr<AccountModel> AccountService::currentAccount() { return g_current; }
void AccountService::setCurrentAccount(std::shared_ptr<AccountModel> account) { g_current = std::move(account); }

std::optional<QString> AccountService::currentTenant() { return g_tenant; }
void AccountService::setCurrentTenant(std::optional<QString> tenant) { g_tenant = std::move(tenant); }

bool AccountService::adminValidationPassed() { return g_adminValidationPassed; }
void AccountService::setAdminValidationPassed(bool passed) { g_adminValidationPassed = passed; }

QString AccountService::sessionToken() { return g_current ? g_current->sessionToken : QString(); }
QString AccountService::accountNo() { return g_current ? g_current->accountNo : QString(); }
