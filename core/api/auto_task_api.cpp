#include "core/api/auto_task_api.h"

QCoro::Task<RestResult> AutoTaskApi::otomatikGorevler() const
{
    const ApiRequest request;  // lives in this frame, whatever becomes of the caller
    co_return co_await request.get(kService, QStringLiteral("otomatik-gorev"));
}

QCoro::Task<RestResult> AutoTaskApi::otomatikGorevCalistir(QString taskCode) const
{
    const QJsonObject body{{QStringLiteral("taskCode"), taskCode}};
    const ApiRequest request;
    co_return co_await request.post(kService, QStringLiteral("otomatik-gorev/calistir"), body);
}

QCoro::Task<RestResult> AutoTaskApi::otomatikGorevToggle(QString taskCode, bool enabled,
                                                         std::optional<QJsonObject> params) const
{
    QJsonObject body{{QStringLiteral("taskCode"), taskCode}, {QStringLiteral("enabled"), enabled}};
    if (params)
        body.insert(QStringLiteral("params"), *params);
    const ApiRequest request;
    co_return co_await request.post(kService, QStringLiteral("otomatik-gorev/toggle"), body);
}

QCoro::Task<RestResult> AutoTaskApi::otomatikGorevGecmis(QString taskCode) const
{
    const QJsonObject query{{QStringLiteral("taskCode"), taskCode}, {QStringLiteral("limit"), kHistoryLimit}};
    const ApiRequest request;
    co_return co_await request.get(kService, QStringLiteral("otomatik-gorev/gecmis"), query);
}

QCoro::Task<RestResult> AutoTaskApi::loglar(QJsonObject query) const
{
    const ApiRequest request;
    co_return co_await request.get(kService, QStringLiteral("loglar"), query);
}
