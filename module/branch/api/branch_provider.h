#pragma once

#include "core/api/provider_controller.h"

#include <QCoroTask>

// The tenant's branch list, unfiltered.
class BranchProvider : public ProviderController
{
public:
    // GET "branch": the answer's branch records in server order on success; a failed answer as
    // it came (its message tells a refusal from a failure without one).
    QCoro::Task<RestResult> getBranchList() const;
};
