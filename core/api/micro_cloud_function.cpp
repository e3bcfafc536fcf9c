#include "core/api/micro_cloud_function.h"

QCoro::Task<ParseResponse> MicroCloudFunction::execute(QJsonObject params) const
{
    const QString name = functionName;
    const ApiRequest request;
    const RestResult result = co_await request.function(name, params);

    ParseResponse answer;
    answer.success = result.success;
    answer.statusCode = result.statusCode;
    answer.result = result.result;
    answer.results = result.results;
    answer.count = 0;
    if (result.hasError()) {
        ParseError error;
        error.message = result.errorText();
        answer.error = error;
    }
    co_return answer;
}
