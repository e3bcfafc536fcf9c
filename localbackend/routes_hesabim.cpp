#include "localbackend/routes_hesabim.h"

BackendReply hesabim(const BackendCall &call)
{
    const std::optional<QJsonObject> user =
        call.store.find(QStringLiteral("_User"), call.session->tenant, call.session->userId);
    const std::optional<QJsonObject> account = accountOf(call.store, call.session->tenant);
    if (!user || !account)
        return sessionError();
    QJsonObject profile;
    for (const char *key : {"username", "email", "name", "surname", "isAdmin", "isManager", "branchId"})
        profile.insert(QLatin1String(key), user->value(QLatin1String(key)));
    return okResult(QJsonObject{{"accountNo", call.session->tenant},
                                {"companyName", account->value(QStringLiteral("companyName"))},
                                {"profile", profile}});
}
