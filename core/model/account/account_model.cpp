#include "core/model/account/account_model.h"

#include "core/api/provider_controller.h"
#include "core/controller/account_service.h"
#include "core/controller/saved_account_store.h"
#include "core/model/account/ordered_json.h"
#include "core/module/run_configuration.h"

#include <QDebug>
#include <QJsonDocument>
#include <exception>

namespace {
const QString kUserClass = QStringLiteral("_User");

QString isoLocal(const QDateTime &dateTime)
{
    return dateTime.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

// Reads typed values out of an answer or a record, remembering the first key whose value had
// the wrong type. Null counts as absent.
class TypedReader
{
public:
    explicit TypedReader(const QJsonObject &map) : m_map(map) {}

    bool ok() const { return m_badKey.isEmpty(); }
    QString badKey() const { return m_badKey; }

    std::optional<bool> boolean(const QString &key)
    {
        return read<bool>(key, [](const QJsonValue &v) { return v.isBool(); }, [](const QJsonValue &v) { return v.toBool(); });
    }
    std::optional<QString> text(const QString &key)
    {
        return read<QString>(key, [](const QJsonValue &v) { return v.isString(); }, [](const QJsonValue &v) { return v.toString(); });
    }
    std::optional<QJsonArray> array(const QString &key)
    {
        return read<QJsonArray>(key, [](const QJsonValue &v) { return v.isArray(); }, [](const QJsonValue &v) { return v.toArray(); });
    }
    std::optional<QJsonObject> object(const QString &key)
    {
        return read<QJsonObject>(key, [](const QJsonValue &v) { return v.isObject(); }, [](const QJsonValue &v) { return v.toObject(); });
    }
    void fail(const QString &key)
    {
        if (m_badKey.isEmpty())
            m_badKey = key;
    }

private:
    template<typename T, typename Test, typename Convert>
    std::optional<T> read(const QString &key, Test test, Convert convert)
    {
        const QJsonValue v = m_map.value(key);
        if (v.isUndefined() || v.isNull())
            return std::nullopt;
        if (!test(v)) {
            fail(key);
            return std::nullopt;
        }
        return convert(v);
    }

    const QJsonObject &m_map;
    QString m_badKey;
};

void callIfSet(const std::function<void()> &callback)
{
    if (callback)
        callback();
}

// The refreshed values of a session answer, read completely before the account is touched, so
// that a wrong-typed value never leaves the account half refreshed.
struct SessionRefresh
{
    bool oldHomePage = false;
    QString companyName;
    QJsonArray abonelikler;
    QJsonArray zenitHomeButtons;
    QJsonArray v1HomeButtons;
    QJsonArray appBarKisayollar;
    bool destekErisimiAcik = false;
    bool destekErisimiKullanilabilir = false;
    QJsonObject config;
    ParseObject staff;
    bool noBanner = false;
    bool needAdminValidate = false;
    bool duyuruVar = false;
    bool needBranchValidate = false;
    bool ilkKullanimIste = false;
    bool sifreDegistirmeZorunlu = false;

    // Empty with the offending key named when a value has the wrong type.
    static std::optional<SessionRefresh> read(const QJsonValue &result, QString *badKey)
    {
        if (!result.isObject()) {
            *badKey = QStringLiteral("result");
            return std::nullopt;
        }
        const QJsonObject r = result.toObject();
        TypedReader in(r);
        SessionRefresh s;
        s.oldHomePage = in.boolean(QStringLiteral("oldHomePage")).value_or(false);
        s.companyName = in.text(QStringLiteral("companyName")).value_or(QString());
        s.abonelikler = in.array(QStringLiteral("abonelikler")).value_or(QJsonArray());
        s.zenitHomeButtons = in.array(QStringLiteral("zenitHomeButtons")).value_or(QJsonArray());
        s.v1HomeButtons = in.array(QStringLiteral("v1HomeButtons")).value_or(QJsonArray());
        s.appBarKisayollar = in.array(QStringLiteral("appBarKisayollar")).value_or(QJsonArray());
        s.destekErisimiAcik = in.boolean(QStringLiteral("destekErisimiAcik")).value_or(false);
        s.destekErisimiKullanilabilir = in.boolean(QStringLiteral("destekErisimiKullanilabilir")).value_or(false);
        s.config = AccountModel::buildStartupConfigMap(in.array(QStringLiteral("startupConfig")).value_or(QJsonArray()));
        const auto staff = in.object(QStringLiteral("staff"));
        if (!staff)
            in.fail(QStringLiteral("staff"));
        else if (auto user = AccountModel::userFromMap(*staff))
            s.staff = *user;
        else
            in.fail(QStringLiteral("staff.objectId"));
        s.noBanner = in.boolean(QStringLiteral("noBanner")).value_or(false);
        s.needAdminValidate = in.boolean(QStringLiteral("needAdminValidate")).value_or(false);
        s.duyuruVar = in.boolean(QStringLiteral("duyuruVar")).value_or(false);
        s.needBranchValidate = in.boolean(QStringLiteral("needBranchValidate")).value_or(false);
        s.ilkKullanimIste = in.boolean(QStringLiteral("ilkKullanimIste")).value_or(false);
        s.sifreDegistirmeZorunlu = in.boolean(QStringLiteral("sifreDegistirmeZorunlu")).value_or(false);
        if (!in.ok()) {
            *badKey = in.badKey();
            return std::nullopt;
        }
        return s;
    }

    void applyTo(AccountModel &account) const
    {
        account.oldHomePage = oldHomePage;
        account.accountName = companyName;
        account.activeModules = abonelikler;
        account.zenitHomeButtons = zenitHomeButtons;
        account.v1HomeButtons = v1HomeButtons;
        account.appBarKisayollar = appBarKisayollar;
        account.destekErisimiAcik = destekErisimiAcik;
        account.destekErisimiKullanilabilir = destekErisimiKullanilabilir;
        account.config = config;
        account.userData = staff;
        account.noBanner = noBanner;
    }

    // The one account step that is due, in the order the back end's flags are honoured.
    std::function<void()> nextStep(const SessionResumeCallbacks &cb) const
    {
        if (sifreDegistirmeZorunlu)
            return cb.passwordChange;
        if (ilkKullanimIste)
            return cb.firstStart;
        if (needAdminValidate && !AccountService::adminValidationPassed())
            return cb.adminValidation;
        if (needBranchValidate)
            return cb.branchValidation;
        if (duyuruVar)
            return cb.announcements;
        return cb.ready;
    }
};

QCoro::Task<> saveAccount(AccountModel account)
{
    if (account.remoteSession)
        co_return;
    co_await SavedAccountStore::replaceOrAppend(std::move(account));
}
}  // namespace

AccountModel::AccountModel(QString accountNo_, QDateTime createdAt_, QString sessionToken_, ParseObject userData_,
                           std::optional<QString> accountName_, std::optional<QJsonArray> activeModules_,
                           std::optional<bool> autoSleepMode_, std::optional<QString> lockPassword_,
                           std::optional<bool> lockPasswordEnable_)
    : sessionToken(std::move(sessionToken_)),
      accountNo(std::move(accountNo_)),
      accountName(std::move(accountName_)),
      userData(std::move(userData_)),
      lockPasswordEnable(lockPasswordEnable_),
      lockPassword(std::move(lockPassword_)),
      autoSleepMode(autoSleepMode_),
      activeModules(std::move(activeModules_)),
      createdAt(std::move(createdAt_))
{
}

std::optional<ParseObject> AccountModel::userFromMap(const QJsonObject &map)
{
    ParseObject user = ParseObject::fromClientJson(kUserClass, map);
    const QJsonValue id = map.value(QStringLiteral("objectId"));
    if (id.isString())
        user.setObjectId(id.toString());
    else if (!id.isUndefined() && !id.isNull())
        return std::nullopt;
    else
        user.remove(QStringLiteral("objectId"));
    return user;
}

std::optional<AccountModel> AccountModel::fromJson(const QJsonObject &json)
{
    TypedReader in(json);
    const auto sessionToken = in.text(QStringLiteral("sessionToken"));
    const auto accountNo = in.text(QStringLiteral("accountNo"));
    const auto createdAtText = in.text(QStringLiteral("createdAt"));
    const auto userMap = in.object(QStringLiteral("userData"));
    const auto accountName = in.text(QStringLiteral("accountName"));
    const auto lockPasswordEnable = in.boolean(QStringLiteral("lockPasswordEnable"));
    const auto lockPassword = in.text(QStringLiteral("lockPassword"));
    const auto autoSleepMode = in.boolean(QStringLiteral("autoSleepMode"));
    const auto activeModules = in.array(QStringLiteral("activeModules"));

    // Required keys: a missing one fails like a mistyped one.
    if (!sessionToken)
        in.fail(QStringLiteral("sessionToken"));
    if (!accountNo)
        in.fail(QStringLiteral("accountNo"));
    std::optional<QDateTime> createdAt;
    if (createdAtText)
        createdAt = ParseObject::parseIsoDate(*createdAtText);
    if (!createdAt)
        in.fail(QStringLiteral("createdAt"));
    std::optional<ParseObject> user;
    if (userMap)
        user = userFromMap(*userMap);
    if (!user)
        in.fail(QStringLiteral("userData"));
    if (!in.ok()) {
        qWarning() << "AccountModel.fromJson: missing or mistyped key" << in.badKey();
        return std::nullopt;
    }
    return AccountModel(*accountNo, *createdAt, *sessionToken, *user, accountName, activeModules, autoSleepMode,
                        lockPassword, lockPasswordEnable);
}

std::optional<AccountModel> AccountModel::fromJsonText(const QString &text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qWarning() << "AccountModel.fromJsonText: not a JSON object";
        return std::nullopt;
    }
    return fromJson(doc.object());
}

QByteArray AccountModel::userDataJsonText(const ParseObject &user)
{
    static const QStringList kLeading = {QStringLiteral("objectId"), QStringLiteral("createdAt"),
                                         QStringLiteral("updatedAt")};
    OrderedJsonWriter out;
    out.add(QStringLiteral("className"), user.className().isEmpty() ? kUserClass : user.className());
    if (user.has(QStringLiteral("objectId")))
        out.add(QStringLiteral("objectId"), user.get(QStringLiteral("objectId")));
    for (const QString &dateKey : {QStringLiteral("createdAt"), QStringLiteral("updatedAt")}) {
        if (const auto date = user.getDate(dateKey))
            out.add(dateKey, ParseObject::formatIsoDate(*date));
    }
    const QJsonObject &fields = user.fields();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        // A date the library cannot read stays as it came, among the other fields.
        if (kLeading.contains(it.key()) && out.contains(it.key()))
            continue;
        if (it.key() == QLatin1String("className") || it.key() == QLatin1String("__className"))
            continue;
        out.add(it.key(), it.value());
    }
    return out.toJson();
}

QString AccountModel::toJsonText() const
{
    auto orNull = [](const auto &optional) -> QJsonValue {
        return optional ? QJsonValue(*optional) : QJsonValue(QJsonValue::Null);
    };
    OrderedJsonWriter out;
    out.add(QStringLiteral("sessionToken"), sessionToken);
    out.add(QStringLiteral("accountNo"), accountNo);
    out.add(QStringLiteral("accountName"), orNull(accountName));
    out.addEncoded(QStringLiteral("userData"), userDataJsonText(userData));
    out.add(QStringLiteral("lockPasswordEnable"), orNull(lockPasswordEnable));
    out.add(QStringLiteral("lockPassword"), orNull(lockPassword));
    out.add(QStringLiteral("autoSleepMode"), orNull(autoSleepMode));
    out.add(QStringLiteral("activeModules"), orNull(activeModules));
    out.add(QStringLiteral("createdAt"), isoLocal(createdAt));
    return QString::fromUtf8(out.toJson());
}

QJsonObject AccountModel::toJson() const
{
    return QJsonDocument::fromJson(toJsonText().toUtf8()).object();
}

QJsonValue AccountModel::configValue(const QString &code, ConfigType type) const
{
    const QJsonValue entry = config.value(code);
    if (!entry.isObject())
        return QJsonValue::Undefined;
    switch (type) {
    case ConfigType::Bool:
        return entry.toObject().value(QStringLiteral("boolVal"));
    case ConfigType::String:
        return entry.toObject().value(QStringLiteral("stringVal"));
    case ConfigType::Number:
        return entry.toObject().value(QStringLiteral("numberVal"));
    case ConfigType::Date:
        return entry.toObject().value(QStringLiteral("dateVal"));
    }
    return QJsonValue::Undefined;
}

void AccountModel::warnConfigType(const QString &code)
{
    qWarning() << "AccountModel.getConfig: value of another type than asked for, code" << code;
}

QJsonObject AccountModel::buildStartupConfigMap(const QJsonArray &entries)
{
    QJsonObject map;
    for (const QJsonValue &entry : entries) {
        const QJsonValue code = entry.toObject().value(QStringLiteral("code"));
        if (code.isUndefined() || code.isNull())
            continue;
        if (!code.isString()) {
            qWarning() << "AccountModel.buildStartupConfigMap: entry skipped, code is not a text";
            continue;
        }
        map.insert(code.toString(), entry);
    }
    return map;
}

QCoro::Task<> AccountModel::saveConfig() const
{
    // The copy is taken before the first suspension: the account may be gone when the
    // keychain answers.
    return saveAccount(*this);
}

bool AccountModel::userFlag(const QString &field) const
{
    const QJsonValue v = userData.get(field);
    if (v.isUndefined() || v.isNull())
        return false;
    if (!v.isBool()) {
        qWarning() << "AccountModel: staff field is not a boolean:" << field;
        return false;
    }
    return v.toBool();
}

bool AccountModel::holdsRight(const ParseObject &user, const QString &key)
{
    const QJsonValue authorities = user.get(QStringLiteral("authorities"));
    if (authorities.isUndefined() || authorities.isNull())
        return false;
    if (!authorities.isObject()) {
        qWarning() << "AccountModel: authorities is not a map";
        return false;
    }
    const QJsonValue held = authorities.toObject().value(key);
    if (!held.isUndefined() && !held.isNull() && !held.isBool())
        qWarning() << "AccountModel: right is not a boolean:" << key;
    return held.isBool() && held.toBool();
}

bool AccountModel::isModuleAuthorized(const std::optional<QString> &code, const std::optional<QString> &module) const
{
    if (userFlag(QStringLiteral("isAdmin")) || userFlag(QStringLiteral("isManager")))
        return true;
    if (!code)
        return true;
    return holdsRight(userData, module ? *module + QLatin1Char('-') + *code : *code);
}

bool AccountModel::isPanelShow() const
{
    if (userFlag(QStringLiteral("isAdmin")) || userFlag(QStringLiteral("isManager")))
        return true;
    return holdsRight(userData, QStringLiteral("Admin")) || holdsRight(userData, QStringLiteral("PanelShow"));
}

QCoro::Task<> AccountModel::setParseCurrentUser(std::shared_ptr<AccountModel> account, SessionResumeCallbacks cb)
{
    if (!account) {
        qWarning() << "session resume: no account";
        if (cb.sessionError)
            cb.sessionError(std::nullopt);
        co_return;
    }
    bool failed = false;
    try {
        callIfSet(cb.loading);

        // The push token is none while push messaging is off; the REST client writes it as the
        // bare key.
        QJsonObject query;
        query.insert(QStringLiteral("panel"), RunConfiguration::current().panelId);
        query.insert(QStringLiteral("fbToken"), QJsonValue(QJsonValue::Null));
        const ApiRequest api;
        const RestResult result = co_await api.get(QStringLiteral("session"), QStringLiteral("become"), query);

        if (!result.success) {
            if (cb.sessionError)
                cb.sessionError(result);
            co_return;
        }

        QString badKey;
        const auto refresh = SessionRefresh::read(result.result, &badKey);
        if (!refresh) {
            qWarning() << "session resume: answer value of the wrong type:" << badKey;
            failed = true;
        } else {
            // Push token and screen tracking would be reported here; both are off on this
            // platform (push messaging is switched off by the run configuration).
            refresh->applyTo(*account);

            if (!account->remoteSession)
                co_await account->saveConfig();

            if (cb.moduleStartup) {
                try {
                    co_await cb.moduleStartup(result);
                } catch (const std::exception &e) {
                    qWarning() << "session resume: module start-up failed:" << e.what();
                } catch (...) {
                    qWarning() << "session resume: module start-up failed";
                }
            }

            callIfSet(refresh->nextStep(cb));
        }
    } catch (const std::exception &e) {
        qWarning() << "session resume failed:" << e.what();
        failed = true;
    } catch (...) {
        qWarning() << "session resume failed";
        failed = true;
    }
    if (failed && cb.sessionError)
        cb.sessionError(std::nullopt);
}
