#pragma once

#include "core/api/rest_result.h"
#include "core/model/json_node.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// The records the AI service answers with. Parsing never throws: an operation that meets a
// present key with a value of the wrong type gives no record and sets `error` (when given),
// so the caller can treat the whole answer as failed.

// The tenant's AI credit.
struct AiCreditInfo
{
    double balanceUsd = 0;
    double balance = 0;      // in credits
    bool unlimited = false;  // the tenant runs skills on its own provider key; no credit is counted

    // Nothing unless the value is a JSON object.
    static std::optional<AiCreditInfo> tryFromJson(const QJsonValue &value, QString *error = nullptr);
};

// The cost estimate of one run; only the highest credit cost is kept.
struct AiEstimateResult
{
    double creditMax = 0;

    // Nothing unless the answer is an object whose "costUsd" and "credit" are objects.
    static std::optional<AiEstimateResult> tryFromJson(const QJsonValue &value, QString *error = nullptr);
};

// The token use of one run; only its cost is kept.
struct AiUsage
{
    double costUsd = 0;  // US dollars

    // Always a record (zero cost for anything but an object with "costUsd"), unless a present
    // key has the wrong type.
    static std::optional<AiUsage> fromJson(const QJsonValue &value, QString *error = nullptr);
};

// One choice of a "dropdown" form field.
struct AiFormFieldOption
{
    QString label;
    QJsonValue value = QJsonValue::Undefined;  // undefined when absent

    static std::optional<AiFormFieldOption> tryFromJson(const QJsonValue &value, QString *error = nullptr);
};

// One input of a skill's form.
struct AiFormField
{
    QString key;
    QString label;
    QString type;  // "text", "number", "checkbox", "switch", "dropdown"
    QJsonValue defaultValue = QJsonValue::Undefined;  // undefined when absent
    std::optional<QString> hint;
    bool required = false;
    std::optional<QList<AiFormFieldOption>> options;

    // Nothing unless the value is an object with "key", "type" and "label" present and not null.
    static std::optional<AiFormField> tryFromJson(const QJsonValue &value, QString *error = nullptr);
    // The fields of a list, those that give no record dropped; empty for anything but a list.
    static QList<AiFormField> listFromJson(const QJsonValue &value, QString *error = nullptr);
};

// A stored earlier result a module already holds: the dialog shows it (with the date badge
// when the date is known) instead of asking for a new run.
struct AiCachedView
{
    JsonNode output;  // the stored result map, in its written order when the answer's text was kept
    QString date;     // the date part of the stored time; empty: no badge
};

// What a module's own back end already knows about a skill, handed to the AI dialog before it
// asks the AI service anything.
class AiPrecheckResult
{
public:
    AiPrecheckResult() = default;
    // Reads the module's answer: "credit", "history", "aiData" and "aiDataAt" of its result
    // object. A malformed answer ("history" not a list, a credit of the wrong shape) sets
    // error(), which the dialog treats as a failed precheck.
    explicit AiPrecheckResult(RestResult result);

    RestResult result;
    std::optional<AiCreditInfo> credit;
    std::optional<QList<QJsonObject>> history;
    std::optional<AiCachedView> cachedView;

    const std::optional<QString> &error() const { return m_error; }

private:
    std::optional<QString> m_error;
};

// The answer's result object as written (key order and number literals kept) when the call kept
// the answer's bytes, else from the decoded map.
JsonNode aiResultNode(const RestResult &result);
