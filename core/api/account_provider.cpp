#include "core/api/account_provider.h"

// Placeholder bodies; the session calls replace them.
QCoro::Task<LoginOutcome> AccountProvider::login(QString, QString, QString, QString)
{
    co_return LoginOutcome{nullptr, QStringLiteral("not available")};
}

QCoro::Task<LoginOutcome> AccountProvider::relogin(QString, QString, QString, QString, bool)
{
    co_return LoginOutcome{nullptr, QStringLiteral("not available")};
}

QCoro::Task<RestResult> AccountProvider::logout(AccountModel)
{
    co_return RestResult::failure(QStringLiteral("not available"));
}

QCoro::Task<QList<QPair<QByteArray, QByteArray>>> AccountProvider::getLogoutHeaders(AccountModel)
{
    co_return {};
}
