#pragma once

#include "core/api/rest_result.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The state of one automatic task as the automatic-jobs page keeps it, one per task code. A
// flag is set only when its JSON value is the boolean true; text values take the text form of
// their JSON value. A code the task list lacks has the empty record: switched off, no
// parameters, every flag false.
struct OtomatikGorevDurum
{
    QString code;
    bool enabled = false;
    QJsonObject params;
    QJsonValue lastRunAt;   // ISO-8601 text or {"iso": …}; undefined when absent
    QString lastStatus;
    QString lastError;      // any text marks the last run as failed
    bool readOnly = false;  // a system task: its switch cannot be moved
    bool manualDisabled = false;
    bool singleton = false;
    bool onRunning = false;
    QJsonValue runningAt;
    QString aiCallId;
    QString customCron;

    static OtomatikGorevDurum fromJson(const QJsonObject &json);
    bool hasLastRunAt() const { return !lastRunAt.isUndefined() && !lastRunAt.isNull(); }
};

// One choice of a "select" parameter: the value stored in "params" and the label shown.
struct OtomatikGorevParamSecenek
{
    QString value;
    QString label;
};

// One editable parameter of a task, built by the module that owns the task.
struct OtomatikGorevParamAlan
{
    QString key;
    // For text fields it may carry a description after " — " and placeholders in double braces.
    QString label;
    QString type;  // "bool", "select", "number" or "text"
    QJsonValue defaultValue;
    QList<OtomatikGorevParamSecenek> options;
    QStringList placeholders;  // each written like "{{nameSurname}}"
};

// What the automatic-jobs page hands every module section: its operations for one task code.
struct OtomatikGorevKontrol
{
    std::function<OtomatikGorevDurum(const QString &code)> getDurum;
    std::function<bool(const QString &code)> isLoading;
    // Switches the task; with parameters it also saves them.
    std::function<void(const QString &code, bool enabled, std::optional<QJsonObject> params)> setGorev;
    std::function<void(const QString &code)> runGorev;
    std::function<QCoro::Task<QList<QJsonObject>>(const QString &code)> gecmis;
};
