#pragma once

#include "core/api/provider_controller.h"

#include <QCoroTask>
#include <QString>

// Client of the member services. Its creator names the service path, since the member module
// and the front desk reach members through different services ("sorvanta-panel/customer" for
// the front desk's reports).
class CustomerApi : public ApiRequest
{
public:
    explicit CustomerApi(QString servicePath);

    QString servicePath() const { return m_servicePath; }

    // The members with the coach each is assigned to: GET "antrenorlerden-musteriler" with the
    // page ("limit", "skip"), the branch value of the report, the coach ("" for every coach) and
    // the member type ("all", "musteri", "potansiyel"). The result map holds "items" and
    // "totalCount".
    QCoro::Task<RestResult> getAntronorlerdenMusteriler(QString branch, QString coachId, QString customerType,
                                                        int limit, int skip) const;

private:
    QString m_servicePath;
};
