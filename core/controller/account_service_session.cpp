#include "core/api/account_provider.h"
#include "core/controller/account_service.h"

QCoro::Task<LoginOutcome> AccountService::login(QString accountName, QString accountNo, QString user, QString password)
{
    AccountProvider provider;
    co_return co_await provider.login(std::move(accountName), std::move(accountNo), std::move(user),
                                      std::move(password));
}

QCoro::Task<LoginOutcome> AccountService::relogin(QString accountName, QString accountNo, QString user,
                                                  QString password, bool doNotSave)
{
    AccountProvider provider;
    co_return co_await provider.relogin(std::move(accountName), std::move(accountNo), std::move(user),
                                        std::move(password), doNotSave);
}
