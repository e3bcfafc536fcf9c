#include "core/api/core_user_provider.h"

#include <QDebug>
#include <QUrl>

QString CoreUserProvider::pathSegment(const QString &text)
{
    return QString::fromUtf8(QUrl::toPercentEncoding(text));
}

QCoro::Task<QList<ParseObject>> CoreUserProvider::searchUser(QString text, std::optional<QJsonObject> extraParams) const
{
    QJsonObject query;
    query.insert(QStringLiteral("str"), text);
    query.insert(QStringLiteral("equals"), QJsonArray());
    // No map is sent as the bare key.
    query.insert(QStringLiteral("extraParams"), extraParams ? QJsonValue(*extraParams) : QJsonValue(QJsonValue::Null));
    const ApiRequest request;
    const RestResult result = co_await request.get(QStringLiteral("user"), QStringLiteral("search"), query);
    const QList<ParseObject> items = result.success ? result.items : QList<ParseObject>();
    qInfo().noquote() << "searchUser:" << items.size() << "users";
    co_return items;
}

QCoro::Task<RestResult> CoreUserProvider::getUserWithId(QString userId) const
{
    const ApiRequest request;
    co_return co_await request.get(QStringLiteral("user"), pathSegment(userId), QJsonObject());
}

QCoro::Task<RestResult> CoreUserProvider::getReportStaffList(std::optional<QString> branch) const
{
    QJsonObject query;
    query.insert(QStringLiteral("branch"), branch ? QJsonValue(*branch) : QJsonValue(QJsonValue::Null));
    const ApiRequest request;
    co_return co_await request.get(QStringLiteral("staff"), QStringLiteral("rapor-personel-listesi"), query);
}

QCoro::Task<RestResult> CoreUserProvider::updateUsernamePassword(QString userId, QString username, QString password) const
{
    QJsonObject body;
    body.insert(QStringLiteral("username"), username);
    body.insert(QStringLiteral("password"), password);
    const ApiRequest request;
    co_return co_await request.patch(QStringLiteral("user"), QStringLiteral("password-update/") + pathSegment(userId), body);
}

QCoro::Task<RestResult> CoreUserProvider::getUserRolesWithId(QString userId) const
{
    const ApiRequest request;
    co_return co_await request.get(QStringLiteral("user/role"), pathSegment(userId), QJsonObject());
}

QCoro::Task<RestResult> CoreUserProvider::userRole(QString role, QString type, QString userId) const
{
    QJsonObject body;
    body.insert(QStringLiteral("role"), role);
    body.insert(QStringLiteral("type"), type);
    const ApiRequest request;
    co_return co_await request.patch(QStringLiteral("sistem"), QStringLiteral("yetki-guncelle/") + pathSegment(userId), body);
}
