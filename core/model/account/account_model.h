#pragma once

#include "core/api/rest_result.h"
#include "core/model/parse_object.h"

#include <QCoroTask>
#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace account_detail {
// A text default given as a literal reads the value as QString.
template<typename T>
struct ConfigValue { using type = T; };
template<>
struct ConfigValue<const char *> { using type = QString; };
}  // namespace account_detail

// The kind of value a configuration entry is read as: "boolVal", "stringVal", "numberVal" or
// "dateVal".
enum class ConfigType { Bool, String, Number, Date };

// What the session resume reports back to the main screen. Each callback is called at most
// once; an empty one is skipped.
struct SessionResumeCallbacks
{
    std::function<void()> loading;
    // The back end refused the session (with its result), or the resume failed (none).
    std::function<void(std::optional<RestResult>)> sessionError;
    // The modules' start-up hooks; the resume waits for them.
    std::function<QCoro::Task<>(RestResult)> moduleStartup;
    std::function<void()> passwordChange;
    std::function<void()> firstStart;
    std::function<void()> adminValidation;
    std::function<void()> branchValidation;
    std::function<void()> announcements;
    std::function<void()> ready;
};

// The staff account working in the panel; the same class is the record kept for every saved
// account on this machine.
class AccountModel
{
public:
    AccountModel(QString accountNo, QDateTime createdAt, QString sessionToken, ParseObject userData,
                 std::optional<QString> accountName = std::nullopt,
                 std::optional<QJsonArray> activeModules = std::nullopt,
                 std::optional<bool> autoSleepMode = std::nullopt,
                 std::optional<QString> lockPassword = std::nullopt,
                 std::optional<bool> lockPasswordEnable = std::nullopt);

    QString sessionToken;
    QString accountNo;
    std::optional<QString> accountName;
    ParseObject userData;
    bool noBanner = false;
    bool oldHomePage = false;
    std::optional<bool> lockPasswordEnable;
    std::optional<QString> lockPassword;  // MD5 digest of the lock code
    std::optional<bool> autoSleepMode;
    std::optional<QJsonArray> activeModules;
    QJsonObject config;                   // configuration code -> configuration entry
    std::optional<QJsonArray> zenitHomeButtons;
    std::optional<QJsonArray> v1HomeButtons;
    std::optional<QJsonArray> appBarKisayollar;
    bool destekErisimiAcik = false;
    bool destekErisimiKullanilabilir = false;
    bool remoteSession = false;
    QDateTime createdAt;

    // Builds an account from a saved-account record; empty (with a warning naming the key) when
    // a required key is missing or a key has the wrong type.
    static std::optional<AccountModel> fromJson(const QJsonObject &json);
    // The same from the record's JSON text.
    static std::optional<AccountModel> fromJsonText(const QString &text);
    // The saved-account record. QJsonObject sorts its keys; the stored text comes from
    // toJsonText, which keeps the record's key order.
    QJsonObject toJson() const;
    QString toJsonText() const;

    // The staff user record as the client library writes it: "className", "objectId", the
    // library's dates, then the other fields.
    static QByteArray userDataJsonText(const ParseObject &user);
    // A "_User" record filled from a map, its objectId taken from the map's "objectId";
    // empty when that objectId is present but not a text.
    static std::optional<ParseObject> userFromMap(const QJsonObject &map);

    // A field of the staff user record; undefined when absent.
    QJsonValue get(const QString &field) const { return userData.get(field); }

    // The configuration value of a code, or the default when the code or its value is missing.
    // A value of another type than T answers the default and logs a warning.
    template<typename T, typename R = typename account_detail::ConfigValue<T>::type>
    R getConfig(const QString &code, ConfigType type, T defaultValue) const;

    // The configuration map from the answer's list of entries; a later entry with the same
    // code replaces an earlier one, entries without a text "code" are skipped.
    static QJsonObject buildStartupConfigMap(const QJsonArray &entries);

    // Writes this account into the saved-accounts list, replacing its entry in place or
    // appending it. An account marked remoteSession is never written.
    QCoro::Task<> saveConfig() const;

    // Whether the staff user holds the right code of the module (the code alone when no
    // module is given). Administrators, managers and a code of none always pass.
    bool isModuleAuthorized(const std::optional<QString> &code, const std::optional<QString> &module = std::nullopt) const;
    // Whether the staff user may see the panel at all.
    bool isPanelShow() const;

    // The session resume: asks the back end to accept the stored session, refreshes the
    // account from the answer, saves it, runs the modules' start-up hooks and reports the next
    // account step. Returns after the last callback.
    static QCoro::Task<> setParseCurrentUser(std::shared_ptr<AccountModel> account, SessionResumeCallbacks callbacks);

    // Whether a user record's "authorities" holds the right key with true; a map or value of
    // another type is logged and counts as not held.
    static bool holdsRight(const ParseObject &user, const QString &key);

    // A boolean field of the staff user; absent or null counts as false, another type is
    // logged and counts as false.
    bool userFlag(const QString &field) const;

private:
    QJsonValue configValue(const QString &code, ConfigType type) const;
    static void warnConfigType(const QString &code);
};

namespace account_detail {
template<typename T>
std::optional<T> jsonAs(const QJsonValue &value)
{
    if constexpr (std::is_same_v<T, QJsonValue>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (value.isBool())
            return value.toBool();
    } else if constexpr (std::is_same_v<T, QString>) {
        if (value.isString())
            return value.toString();
    } else if constexpr (std::is_same_v<T, double>) {
        if (value.isDouble())
            return value.toDouble();
    } else if constexpr (std::is_integral_v<T>) {
        if (value.isDouble()) {
            const double d = value.toDouble();
            const auto whole = static_cast<T>(d);
            if (static_cast<double>(whole) == d)
                return whole;
        }
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        // ISO-8601 text or the back end's {"__type":"Date","iso":…}
        if (value.isString())
            return ParseObject::parseIsoDate(value.toString());
        if (value.isObject() && value.toObject().value(QStringLiteral("__type")).toString() == QLatin1String("Date"))
            return ParseObject::parseIsoDate(value.toObject().value(QStringLiteral("iso")).toString());
    } else if constexpr (std::is_same_v<T, QJsonArray>) {
        if (value.isArray())
            return value.toArray();
    } else if constexpr (std::is_same_v<T, QJsonObject>) {
        if (value.isObject())
            return value.toObject();
    } else {
        static_assert(!sizeof(T), "getConfig: unsupported value type");
    }
    return std::nullopt;
}
}  // namespace account_detail

template<typename T, typename R>
R AccountModel::getConfig(const QString &code, ConfigType type, T defaultValue) const
{
    const QJsonValue value = configValue(code, type);
    if (value.isUndefined() || value.isNull())
        return R(defaultValue);
    if (auto typed = account_detail::jsonAs<R>(value))
        return *typed;
    warnConfigType(code);
    return R(defaultValue);
}
