#include "localbackend/routes.h"

#include "localbackend/routes_sifre.h"
#include "localbackend/routes_sistem.h"
#include "localbackend/routes_admin.h"
#include "localbackend/routes_branch.h"
#include "localbackend/routes_report.h"
#include "localbackend/routes_ai.h"
#include "localbackend/routes_autotask.h"
#include "localbackend/routes_sorvanta.h"
#include "localbackend/routes_hesabim.h"
#include "localbackend/routes_uye.h"

namespace {

const QString kUserClass = QStringLiteral("_User");
const QString kAccountClass = QStringLiteral("Account");

// The fields of a stored record that belong to the store, not to the record's content.
bool isStoreField(const QString &key)
{
    return key == QLatin1String("objectId") || key == QLatin1String("createdAt") || key == QLatin1String("updatedAt");
}

// Sign-in, on "<tenant>/session/login", also with the current account's number in front.
BackendReply login(const BackendCall &call)
{
    const QString tenant = call.params.value(QStringLiteral("tenant"));
    if (!accountOf(call.store, tenant))
        return failure(404, QStringLiteral("Tesis bulunamadı."));
    const QString name = call.body.value(QStringLiteral("email")).toString().trimmed();
    const QString password = call.body.value(QStringLiteral("password")).toString();
    const QList<QJsonObject> users = call.store.select(kUserClass, tenant, [&](const QJsonObject &user) {
        const bool nameFits = !name.isEmpty()
                           && (user.value(QStringLiteral("username")).toString().compare(name, Qt::CaseInsensitive) == 0
                               || user.value(QStringLiteral("email")).toString().compare(name, Qt::CaseInsensitive) == 0);
        return nameFits && user.value(QStringLiteral("_password")).toString() == password;
    });
    if (users.isEmpty())
        return failure(400, QStringLiteral("Kullanıcı adı veya şifre hatalı."));
    const QJsonObject user = users.first();
    const QString token = call.store.createSession(tenant, user.value(QStringLiteral("objectId")).toString());
    return okResult(QJsonObject{{"token", token}, {"staff", publicRecord(kUserClass, user)}});
}

// Session resume: the account's configuration and step flags, and the signed-in staff user.
BackendReply become(const BackendCall &call)
{
    const std::optional<QJsonObject> account = accountOf(call.store, call.session->tenant);
    const std::optional<QJsonObject> staff = call.store.find(kUserClass, call.session->tenant, call.session->userId);
    if (!account || !staff)
        return sessionError();
    QJsonObject result;
    for (auto it = account->begin(); it != account->end(); ++it) {
        if (!isStoreField(it.key()) && it.key() != QLatin1String("accountNo") && !it.key().startsWith(QLatin1Char('_')))
            result.insert(it.key(), it.value());
    }
    result.insert(QStringLiteral("staff"), publicRecord(kUserClass, *staff));
    return okResult(result);
}

BackendReply logout(const BackendCall &call)
{
    call.store.removeSession(call.session->token);
    return okResult(QJsonObject{});
}

BackendReply health(const BackendCall &)
{
    return okResult(QJsonObject{{"status", "ok"}});
}

BackendReply userById(const BackendCall &call)
{
    const std::optional<QJsonObject> user =
        call.store.find(kUserClass, call.session->tenant, call.params.value(QStringLiteral("id")));
    if (!user)
        return failure(404, QStringLiteral("Kullanıcı bulunamadı."));
    return okResult(publicRecord(kUserClass, *user));
}

BackendReply namedFunction(const BackendCall &call)
{
    const QString name = call.params.value(QStringLiteral("name"));
    if (!call.functions || !call.functions->contains(name))
        return failure(404, QStringLiteral("Fonksiyon bulunamadı: ") + name);
    return call.functions->value(name)(call);
}

} // namespace

const QList<Route> &routeTable()
{
    static const QList<Route> table{
        {"GET", "/health", false, health},
        {"POST", "/api/{tenant}/session/login", false, login},
        {"POST", "/api/{current}/{tenant}/session/login", false, login},
        {"GET", "/api/{tenant}/session/become", true, become},
        {"POST", "/api/{tenant}/session/logout", true, logout},
        {"POST", "/api/{current}/{tenant}/session/logout", true, logout},
        {"GET", "/api/{tenant}/user/search", true, UyeRoutes::search},
        {"POST", "/api/{tenant}/musteri/update-avatar/{id}", true, UyeRoutes::updateAvatar},
        {"GET", "/api/{tenant}/user/{id}", true, userById},
        {"POST", "/api/{tenant}/rest-functions/v2/{name}", true, namedFunction},
        {"PATCH", "/api/{tenant}/sistem/sifremi-guncelle", true, sifremiGuncelle},
        {"GET", "/api/{tenant}/sistem/okunmayan-duyurular", true, SistemRoutes::unreadAnnouncements},
        {"POST", "/api/{tenant}/sistem/duyuru-okundu", true, SistemRoutes::markRead},
        {"POST", "/api/{tenant}/sistem/ilk-kullanim-hazirla", true, SistemRoutes::prepareFirstUse},
        {"GET", "/api/{tenant}/admin/dogrula-kontrol", true, admin_routes::checkValidation},
        {"POST", "/api/{tenant}/admin/dogrula-hazirla", true, admin_routes::requestCode},
        {"POST", "/api/{tenant}/admin/dogrula", true, admin_routes::checkCode},
        {"POST", "/api/{tenant}/admin/update-info", true, admin_routes::updateInfo},
        {"GET", "/api/{tenant}/staff/rapor-personel-listesi", true, ReportRoutes::staffList},
        {"GET", "/api/{tenant}/rapor/ornek-satislar", true, ReportRoutes::demoReport},
        {"GET", "/api/{tenant}/rapor/ornek-satislar-kisa", true, ReportRoutes::shortDemoReport},
        {"GET", "/api/{tenant}/rapor/ornek-satislar-liste", true, ReportRoutes::demoListReport},
        {"GET", "/api/{tenant}/branch", true, BranchRoutes::branchList},
        {"GET", "/api/{tenant}/sistem/hesabim", true, hesabim},
        {"GET", "/api/{tenant}/autotask/otomatik-gorev", true, AutoTaskRoutes::gorevler},
        {"POST", "/api/{tenant}/autotask/otomatik-gorev/calistir", true, AutoTaskRoutes::calistir},
        {"POST", "/api/{tenant}/autotask/otomatik-gorev/toggle", true, AutoTaskRoutes::toggle},
        {"GET", "/api/{tenant}/autotask/otomatik-gorev/gecmis", true, AutoTaskRoutes::gecmis},
        {"GET", "/api/{tenant}/autotask/loglar", true, AutoTaskRoutes::loglar},
        {"GET", "/api/{tenant}/sorvanta-panel/sorvanta/init-user-qr/{member}", true, SorvantaRoutes::initUserQr},
        {"POST", "/api/{tenant}/sorvanta-panel/sorvanta/qr-tanimla/{member}", true, SorvantaRoutes::qrTanimla},
        {"GET", "/api/{tenant}/sorvanta-panel/sorvanta/keypad-kodu/{member}", true, SorvantaRoutes::keypadDurum},
        {"POST", "/api/{tenant}/sorvanta-panel/sorvanta/keypad-kodu/{member}", true, SorvantaRoutes::keypadOlustur},
        {"GET", "/api/{tenant}/sorvanta-panel/sorvanta/online-oturumlar/{member}", true, SorvantaRoutes::onlineOturumlar},
        {"GET", "/api/{tenant}/sorvanta-panel/customer/antrenorlerden-musteriler", true,
         SorvantaRoutes::antrenorlerdenMusteriler},
        {"GET", "/api/{tenant}/sorvanta-panel/staff/coach-list", true, SorvantaRoutes::coachList},
        {"GET", "/{tenant}/sorvanta-mobile/turnstile-pass/{device}", true, SorvantaRoutes::turnstilePass},
        {"GET", "/{tenant}/sorvanta-mobile/turnstile-pass-v1/{device}", true, SorvantaRoutes::turnstilePassV1},
        {"GET", "/ai/api/{tenant}/ai/credit", true, AiRoutes::credit},
        {"GET", "/ai/api/{tenant}/ai/skill/{skill}", true, AiRoutes::skill},
        {"POST", "/ai/api/{tenant}/ai/estimate", true, AiRoutes::estimate},
        {"POST", "/ai/api/{tenant}/ai/run", true, AiRoutes::run},
        {"GET", "/ai/api/{tenant}/ai/calls", true, AiRoutes::calls},
        {"GET", "/ai/api/{tenant}/ai/analyses", true, AiRoutes::analyses},
        {"GET", "/ai/api/{tenant}/ai/talimatlar", true, AiRoutes::talimatlar},
        {"POST", "/ai/api/{tenant}/ai/talimat", true, AiRoutes::talimatKaydet},
        {"DELETE", "/ai/api/{tenant}/ai/talimat/{skill}", true, AiRoutes::talimatSil},
        {"GET", "/ai/api/{tenant}/ai/talimat-ornek/{skill}", true, AiRoutes::talimatOrnek},
    };
    return table;
}

const QList<StreamRoute> &streamRouteTable()
{
    static const QList<StreamRoute> table{
        {"POST", "/ai/api/{tenant}/ai/run-stream", true, AiRoutes::runStream},
    };
    return table;
}

QHash<QString, CallHandler> serverFunctions()
{
    return {};
}

std::optional<QHash<QString, QString>> matchRoute(const QString &pattern, const QString &path)
{
    const QStringList want = pattern.split(QLatin1Char('/'));
    const QStringList have = path.split(QLatin1Char('/'));
    if (want.size() != have.size())
        return std::nullopt;
    QHash<QString, QString> params;
    for (qsizetype i = 0; i < want.size(); ++i) {
        const QString &segment = want.at(i);
        if (segment.startsWith(QLatin1Char('{')) && segment.endsWith(QLatin1Char('}')))
            params.insert(segment.mid(1, segment.size() - 2), have.at(i));
        else if (segment != have.at(i))
            return std::nullopt;
    }
    return params;
}

std::optional<QJsonObject> accountOf(const RecordStore &store, const QString &tenant)
{
    const QList<QJsonObject> accounts = store.select(kAccountClass, tenant);
    if (accounts.isEmpty())
        return std::nullopt;
    return accounts.first();
}

BackendReply okResult(const QJsonValue &result)
{
    return {200, QJsonObject{{"success", true}, {"result", result}}};
}

BackendReply okResults(const QJsonArray &results)
{
    return {200, QJsonObject{{"success", true}, {"results", results}}};
}

BackendReply failure(int status, const QString &message)
{
    return {status, QJsonObject{{"success", false}, {"message", message}}};
}

BackendReply sessionError()
{
    return {401, QJsonObject{{"success", false}, {"error", "session_error"}}};
}

QJsonObject publicRecord(const QString &className, const QJsonObject &fields)
{
    QJsonObject out;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (!it.key().startsWith(QLatin1Char('_')))
            out.insert(it.key(), it.value());
    }
    out.insert(QStringLiteral("__className"), className);
    return out;
}
