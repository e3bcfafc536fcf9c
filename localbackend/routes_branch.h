#pragma once

#include "localbackend/routes.h"

// The branch calls: the tenant's branch list, which the panel loads at every session start.
namespace BranchRoutes {
// Every Branch record of the session's tenant, in store order, each with its "branchName".
BackendReply branchList(const BackendCall &call);
}  // namespace BranchRoutes
