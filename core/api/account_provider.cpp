#include "core/api/account_provider.h"

#include "core/controller/account_service.h"
#include "core/controller/language_service.h"
#include "core/controller/saved_account_store.h"
#include "core/controller/setting_controller.h"
#include "core/model/account/ordered_json.h"
#include "core/module/run_configuration.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QUrl>
#include <QtDebug>
#include <exception>

namespace {

// The back end reads the sign-in body in this key order, so it is written as ordered text.
QByteArray loginBody(const QString &user, const QString &password)
{
    OrderedJsonWriter body;
    body.add(QStringLiteral("email"), user);
    body.add(QStringLiteral("password"), password);
    body.add(QStringLiteral("panel"), RunConfiguration::current().productName);
    return body.toJson();
}

// Turns a sign-in answer into the new account; a failed call or an answer of the wrong shape
// gives the failure text instead.
LoginOutcome accountFromAnswer(const RestResult &result, const QString &accountName, const QString &accountNo,
                               bool remoteSession)
{
    LoginOutcome outcome;
    if (!result.success) {
        if (result.hasError())
            outcome.error = result.errorText();
        return outcome;
    }
    const QJsonObject answer = result.resultMap();
    const QJsonValue token = answer.value(QStringLiteral("token"));
    const QJsonValue staff = answer.value(QStringLiteral("staff"));
    if (!token.isString()) {
        outcome.error = QStringLiteral("The sign-in answer's \"token\" is not a text");
        return outcome;
    }
    if (!staff.isObject()) {
        outcome.error = QStringLiteral("The sign-in answer's \"staff\" is not a map");
        return outcome;
    }
    const std::optional<ParseObject> user = AccountModel::userFromMap(staff.toObject());
    if (!user) {
        outcome.error = QStringLiteral("The sign-in answer's staff \"objectId\" is not a text");
        return outcome;
    }
    auto account = std::make_shared<AccountModel>(accountNo, QDateTime::currentDateTime(), token.toString(), *user);
    account->accountName = accountName;
    account->remoteSession = remoteSession;
    outcome.account = std::move(account);
    return outcome;
}

// Both sign-ins: the tenant number is set first and stays set whatever the answer.
QCoro::Task<LoginOutcome> signIn(QString servicePath, QString accountName, QString accountNo, QString user,
                                 QString password, bool doNotSave)
{
    AccountService::setCurrentTenant(accountNo);
    RequestOptions options;
    options.jsonBodyText = loginBody(user, password);
    const ApiRequest api;
    const RestResult result = co_await api.post(servicePath, QStringLiteral("/login"), std::nullopt, options);

    LoginOutcome outcome = accountFromAnswer(result, accountName, accountNo, doNotSave);
    if (!outcome.ok())
        co_return outcome;
    if (!doNotSave && !co_await SavedAccountStore::appendOrMoveToEnd(*outcome.account))
        qWarning() << "sign-in: the saved-accounts list was not written";
    AccountService::setCurrentAccount(outcome.account);
    co_return outcome;
}

// A header value that is sent even when empty (Qt drops headers whose value is null).
QByteArray headerText(const QString &text)
{
    QByteArray value = text.toUtf8();
    return value.isNull() ? QByteArray("") : value;
}

QString answerText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    return QString::fromUtf8(OrderedJsonWriter::encode(value));
}

// The body of an error answer: JSON when it parses, else the text itself.
QJsonValue errorAnswer(const QByteArray &body)
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (doc.isObject())
        return doc.object();
    if (doc.isArray())
        return doc.array();
    return body.isEmpty() ? QJsonValue() : QJsonValue(QString::fromUtf8(body));
}

} // namespace

QCoro::Task<LoginOutcome> AccountProvider::login(QString accountName, QString accountNo, QString user,
                                                 QString password)
{
    QString servicePath = accountNo + QStringLiteral("/session");
    return signIn(std::move(servicePath), std::move(accountName), std::move(accountNo), std::move(user),
                  std::move(password), false);
}

QCoro::Task<LoginOutcome> AccountProvider::relogin(QString accountName, QString accountNo, QString user,
                                                   QString password, bool doNotSave)
{
    // An account is current here: the REST client puts its number in front of "session".
    return signIn(QStringLiteral("session"), std::move(accountName), std::move(accountNo), std::move(user),
                  std::move(password), doNotSave);
}

QCoro::Task<QList<QPair<QByteArray, QByteArray>>> AccountProvider::getLogoutHeaders(AccountModel account)
{
    const QString agent = co_await getUserAgent();
    HeaderList headers;
    headers.append({"x-parse-session-token", headerText(account.sessionToken)});
    headers.append({"x-tenant-id", headerText(account.accountNo)});
    headers.append({"x-device-uuid", headerText(SettingController::deviceId())});
    headers.append({"x-app-lang-code", headerText(LanguageService::currentLanguage())});
    if (!agent.isEmpty())
        headers.append({"User-Agent", agent.toUtf8()});
    co_return headers;
}

QCoro::Task<RestResult> AccountProvider::logout(AccountModel account)
{
    // Everything is copied before the first suspension: the provider may be gone afterwards.
    const HttpTimeouts timeouts = logoutTimeouts;
    const QUrl url(toUrl(QStringLiteral("logout"), account.accountNo + QStringLiteral("/session")));
    std::optional<HttpOutcome> outcome;
    QString unexpected;
    try {
        const HeaderList headers = co_await getLogoutHeaders(account);
        if (!url.isValid() || url.host().isEmpty()) {
            unexpected = QStringLiteral("invalid sign-out address");
        } else {
            QNetworkRequest request(url);
            for (const auto &header : headers)
                request.setRawHeader(header.first, header.second);
            outcome = co_await HttpTransport::send(std::move(request), "POST", QByteArray(), timeouts);
        }
    } catch (const std::exception &e) {
        unexpected = QString::fromUtf8(e.what());
    } catch (...) {
        unexpected = QStringLiteral("unknown failure");
    }
    if (!outcome) {
        qWarning().noquote() << QStringLiteral("Unexpected Error: ") + unexpected;
        co_return RestResult::failure(QStringLiteral("Bağlantı Başarısız Oldu!"));
    }
    co_return logoutResult(*outcome);
}

RestResult AccountProvider::logoutResult(const HttpOutcome &outcome)
{
    if (outcome.ok()) {
        if (outcome.status == 200 && !outcome.body.isEmpty())
            return ApiRequest::parseAnswer(outcome.body);
        RestResult result;
        result.statusCode = outcome.status;
        // The size only: answers may carry personal data.
        qWarning().noquote() << QStringLiteral("Response Status: %1").arg(outcome.status);
        qWarning().noquote() << QStringLiteral("Response Body: %1 bytes").arg(outcome.body.size());
        return result;
    }

    // Unlike the REST verbs, every clock running out counts as a connection failure here, only
    // the answer's "error" is read, and the status stays 0.
    RestResult result;
    if (outcome.kind == TransportErrorKind::BadResponse) {
        const QJsonValue answer = errorAnswer(outcome.body);
        if (!answer.isUndefined() && !answer.isNull())
            result.data = answer;
        if (answer.isObject() && answer.toObject().contains(QStringLiteral("error")))
            result.error = answerText(answer.toObject().value(QStringLiteral("error")));
        else if (answer.isString())
            result.error = answer;
        else
            result.error = QStringLiteral("Bilinmeyen bir hata oluştu.");
        // The answer's size only: error answers may carry personal data.
        qWarning().noquote() << QStringLiteral("Bad Response: %1").arg(outcome.status);
        qWarning().noquote() << QStringLiteral("Error Data: %1 bytes").arg(outcome.body.size());
        return result;
    }
    result.error = transportFailureMessage(outcome);
    switch (outcome.kind) {
    case TransportErrorKind::ConnectionTimeout:
    case TransportErrorKind::SendTimeout:
    case TransportErrorKind::ReceiveTimeout:
    case TransportErrorKind::ConnectionError:
        result.connectionFailed = true;
        break;
    default:
        break;
    }
    return result;
}
