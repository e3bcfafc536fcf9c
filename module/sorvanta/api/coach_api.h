#pragma once

#include "core/api/provider_controller.h"

#include <QCoroTask>

// Client of the front desk's staff service "sorvanta-panel/staff".
class CoachApi : public ApiRequest
{
public:
    // The club's coaches as the answer's items ("objectId", "nameSurname").
    QCoro::Task<RestResult> getCoachList() const;
};
