#pragma once

#include "core/api/provider_controller.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QCoroTask>
#include <optional>

// An error in the back-end client library's form.
struct ParseError
{
    static constexpr int kOtherCause = -1;

    int code = kOtherCause;
    QString message;
    QString type = QStringLiteral("OtherCause");  // the library's name for code -1
};

// A function answer in the back-end client library's form.
struct ParseResponse
{
    bool success = false;
    int statusCode = 0;
    QJsonValue result;
    QJsonArray results;
    int count = 0;
    std::optional<ParseError> error;
};

// A server function bound to one name.
class MicroCloudFunction : public ProviderController
{
public:
    MicroCloudFunction() = default;
    explicit MicroCloudFunction(QString name) : functionName(std::move(name)) {}

    QString functionName;

    // Runs the function; a server error answer becomes an error whose message is the server's
    // message (a map's "message", else its JSON text); a failure without an answer has none.
    QCoro::Task<ParseResponse> execute(QJsonObject params) const;
};
