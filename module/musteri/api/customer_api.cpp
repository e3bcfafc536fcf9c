#include "module/musteri/api/customer_api.h"

CustomerApi::CustomerApi(QString servicePath)
    : m_servicePath(std::move(servicePath))
{
}

QCoro::Task<RestResult> CustomerApi::getAntronorlerdenMusteriler(QString branch, QString coachId,
                                                                 QString customerType, int limit, int skip) const
{
    const QJsonObject query{{QStringLiteral("limit"), QString::number(limit)},
                            {QStringLiteral("skip"), QString::number(skip)},
                            {QStringLiteral("branch"), branch},
                            {QStringLiteral("coachId"), coachId},
                            {QStringLiteral("customerType"), customerType}};
    const QString service = m_servicePath;  // copied: the client may go before the answer comes
    const ApiRequest request;
    co_return co_await request.get(service, QStringLiteral("antrenorlerden-musteriler"), query);
}
