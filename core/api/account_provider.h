#pragma once

#include "core/api/http_transport.h"
#include "core/api/provider_controller.h"
#include "core/api/rest_result.h"
#include "core/model/account/account_model.h"

#include <QCoroTask>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

// The outcome of a sign-in: the new current account, or the failure text of the call (which may
// be absent when the back end gave none).
struct LoginOutcome
{
    std::shared_ptr<AccountModel> account;
    std::optional<QString> error;
    bool ok() const { return account != nullptr; }
};

// The calls that open and close a staff session at the back end.
class AccountProvider : public ProviderController
{
public:
    // Signs in on "<accountNo>/session" + "/login"; on success the account becomes current and
    // is written to the end of the saved-accounts list.
    QCoro::Task<LoginOutcome> login(QString accountName, QString accountNo, QString user, QString password);
    // Signs in again while an account is current (service path "session"); with doNotSave the
    // saved-accounts list is left alone and the account is marked as a remote session.
    QCoro::Task<LoginOutcome> relogin(QString accountName, QString accountNo, QString user, QString password,
                                      bool doNotSave);
    // Signs the given saved account out at the back end; never fails.
    QCoro::Task<RestResult> logout(AccountModel account);
    // The headers that describe the account being signed out, in order.
    QCoro::Task<QList<QPair<QByteArray, QByteArray>>> getLogoutHeaders(AccountModel account);

    // The sign-out's own clocks; tests shorten them.
    HttpTimeouts logoutTimeouts{ProviderController::kConnectTimeoutMs, 15'000, 300'000};

    // How the sign-out reads what its HTTP exchange brought back.
    static RestResult logoutResult(const HttpOutcome &outcome);
};
