#include "core/api/ai_records.h"

#include "core/model/core_report_model.h"

#include <QJsonArray>
#include <cmath>

namespace {

bool present(const QJsonValue &value)
{
    return !value.isUndefined() && !value.isNull();
}

// Records a wrong type; answers false so the caller can return at once.
bool wrongType(QString *error, const QString &key, const char *expected)
{
    if (error)
        *error = QStringLiteral("\"%1\" is not %2").arg(key, QLatin1String(expected));
    return false;
}

// A number field: 0 when absent.
bool readNumber(const QJsonObject &map, const QString &key, double &out, QString *error)
{
    const QJsonValue value = map.value(key);
    out = 0;
    if (!present(value))
        return true;
    if (!value.isDouble())
        return wrongType(error, key, "a number");
    out = value.toDouble();
    return true;
}

// Fields that are checked and not kept.
bool checkInteger(const QJsonObject &map, const QString &key, QString *error)
{
    const QJsonValue value = map.value(key);
    if (present(value) && (!value.isDouble() || value.toDouble() != std::trunc(value.toDouble())))
        return wrongType(error, key, "a whole number");
    return true;
}

bool checkNumber(const QJsonObject &map, const QString &key, QString *error)
{
    const QJsonValue value = map.value(key);
    if (present(value) && !value.isDouble())
        return wrongType(error, key, "a number");
    return true;
}

bool checkText(const QJsonObject &map, const QString &key, QString *error)
{
    const QJsonValue value = map.value(key);
    if (present(value) && !value.isString())
        return wrongType(error, key, "a text");
    return true;
}

} // namespace

std::optional<AiCreditInfo> AiCreditInfo::tryFromJson(const QJsonValue &value, QString *error)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject map = value.toObject();
    AiCreditInfo credit;
    if (!readNumber(map, QStringLiteral("balanceUsd"), credit.balanceUsd, error)
        || !readNumber(map, QStringLiteral("balance"), credit.balance, error))
        return std::nullopt;
    const QJsonValue unlimited = map.value(QStringLiteral("unlimited"));
    if (present(unlimited) && !unlimited.isBool()) {
        wrongType(error, QStringLiteral("unlimited"), "a flag");
        return std::nullopt;
    }
    credit.unlimited = unlimited == QJsonValue(true);
    return credit;
}

std::optional<AiEstimateResult> AiEstimateResult::tryFromJson(const QJsonValue &value, QString *error)
{
    const QJsonObject map = value.toObject();
    const QJsonValue costUsd = map.value(QStringLiteral("costUsd"));
    const QJsonValue credit = map.value(QStringLiteral("credit"));
    if (!value.isObject() || !costUsd.isObject() || !credit.isObject())
        return std::nullopt;
    for (const char *key : {"provider", "model"}) {
        if (!checkText(map, QLatin1String(key), error))
            return std::nullopt;
    }
    for (const char *key : {"promptTokens", "maxCompletionTokens", "avgCompletionTokens"}) {
        if (!checkInteger(map, QLatin1String(key), error))
            return std::nullopt;
    }
    for (const QJsonObject &pair : {costUsd.toObject(), credit.toObject()}) {
        if (!checkNumber(pair, QStringLiteral("avg"), error) || !checkNumber(pair, QStringLiteral("max"), error))
            return std::nullopt;
    }
    AiEstimateResult estimate;
    readNumber(credit.toObject(), QStringLiteral("max"), estimate.creditMax, error);
    return estimate;
}

std::optional<AiUsage> AiUsage::fromJson(const QJsonValue &value, QString *error)
{
    AiUsage usage;
    if (!value.isObject())
        return usage;
    const QJsonObject map = value.toObject();
    for (const char *key : {"promptTokens", "completionTokens", "totalTokens"}) {
        if (!checkInteger(map, QLatin1String(key), error))
            return std::nullopt;
    }
    if (!readNumber(map, QStringLiteral("costUsd"), usage.costUsd, error))
        return std::nullopt;
    return usage;
}

std::optional<AiFormFieldOption> AiFormFieldOption::tryFromJson(const QJsonValue &value, QString *)
{
    const QJsonValue label = value.toObject().value(QStringLiteral("label"));
    if (!value.isObject() || !present(label))
        return std::nullopt;
    AiFormFieldOption option;
    option.label = reportValueText(label);
    option.value = value.toObject().value(QStringLiteral("value"));
    return option;
}

std::optional<AiFormField> AiFormField::tryFromJson(const QJsonValue &value, QString *error)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject map = value.toObject();
    for (const char *key : {"key", "type", "label"}) {
        if (!present(map.value(QLatin1String(key))))
            return std::nullopt;
    }
    if (!checkNumber(map, QStringLiteral("min"), error) || !checkNumber(map, QStringLiteral("max"), error))
        return std::nullopt;
    AiFormField field;
    field.key = reportValueText(map.value(QStringLiteral("key")));
    field.type = reportValueText(map.value(QStringLiteral("type")));
    field.label = reportValueText(map.value(QStringLiteral("label")));
    field.defaultValue = map.value(QStringLiteral("defaultValue"));
    if (field.defaultValue.isNull())
        field.defaultValue = QJsonValue::Undefined;
    const QJsonValue hint = map.value(QStringLiteral("hint"));
    if (present(hint))
        field.hint = reportValueText(hint);
    field.required = map.value(QStringLiteral("required")) == QJsonValue(true);
    const QJsonValue options = map.value(QStringLiteral("options"));
    if (present(options)) {
        if (!options.isArray()) {
            wrongType(error, QStringLiteral("options"), "a list");
            return std::nullopt;
        }
        QList<AiFormFieldOption> parsed;
        for (const QJsonValue &element : options.toArray()) {
            if (std::optional<AiFormFieldOption> option = AiFormFieldOption::tryFromJson(element, error))
                parsed.append(*option);
        }
        field.options = parsed;
    }
    return field;
}

QList<AiFormField> AiFormField::listFromJson(const QJsonValue &value, QString *error)
{
    QList<AiFormField> fields;
    if (!value.isArray())
        return fields;
    for (const QJsonValue &element : value.toArray()) {
        QString problem;
        std::optional<AiFormField> field = tryFromJson(element, &problem);
        if (!problem.isEmpty()) {
            if (error)
                *error = problem;
            return {};
        }
        if (field)
            fields.append(std::move(*field));
    }
    return fields;
}

AiPrecheckResult::AiPrecheckResult(RestResult answer)
    : result(std::move(answer))
{
    if (!result.success || !result.result.isObject())
        return;
    const QJsonObject map = result.result.toObject();
    QString problem;
    credit = AiCreditInfo::tryFromJson(map.value(QStringLiteral("credit")), &problem);
    const QJsonValue earlier = map.value(QStringLiteral("history"));
    if (present(earlier)) {
        if (!earlier.isArray()) {
            problem = QStringLiteral("\"history\" is not a list");
        } else {
            QList<QJsonObject> entries;
            for (const QJsonValue &entry : earlier.toArray()) {
                if (entry.isObject())
                    entries.append(entry.toObject());
            }
            history = entries;
        }
    }
    if (!problem.isEmpty()) {
        m_error = problem;
        credit.reset();
        history.reset();
        return;
    }
    if (!map.value(QStringLiteral("aiData")).isObject())
        return;
    const JsonNode written = aiResultNode(result);
    const JsonNode *stored = written.member(u"aiData");
    const QString at = reportValueText(map.value(QStringLiteral("aiDataAt")));
    const qsizetype t = at.indexOf(QLatin1Char('T'));
    cachedView = AiCachedView{stored && stored->isObject() ? *stored
                                                           : JsonNode::fromJson(map.value(QStringLiteral("aiData"))),
                              t < 0 ? at : at.left(t)};
}

JsonNode aiResultNode(const RestResult &result)
{
    if (!result.body.isEmpty()) {
        if (const std::optional<JsonNode> answer = JsonNode::parse(result.body)) {
            if (const JsonNode *written = answer->member(u"result"); written && written->isObject())
                return *written;
        }
    }
    return JsonNode::fromJson(result.result);
}
