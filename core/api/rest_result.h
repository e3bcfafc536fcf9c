#pragma once

#include "core/model/parse_object.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <optional>

// The answer of every REST call. Service calls never throw: a failure is a RestResult with
// success false and an error message.
struct RestResult
{
    bool success = false;
    QJsonValue result = QJsonObject();        // the answer's "result" as it came
    std::optional<ParseObject> resultObject;  // "result" as a record, when it carries "__className"
    QList<ParseObject> items;                 // the "results" elements that carry "__className"
    QJsonArray results;                       // the answer's "results" as it came
    QJsonValue data = QJsonObject();          // the whole decoded answer (also for failed answers)
    QJsonValue error;                         // the failure message (undefined/null when none)
    int statusCode = 0;                       // status of an answer that arrived without a transport failure
    bool connectionFailed = false;            // the failure was a connection error or connection time-out
    QByteArray body;                          // a 200 answer's bytes, kept only when the call asked (keepBody)

    bool hasError() const { return !error.isUndefined() && !error.isNull(); }
    // The error as text: a text as it is, a map by its "message", else its JSON form.
    QString errorText() const;
    QJsonObject resultMap() const { return result.toObject(); }

    static RestResult failure(const QString &message)
    {
        RestResult r;
        r.error = message;
        return r;
    }
};
