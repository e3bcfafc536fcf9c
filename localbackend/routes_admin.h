#pragma once

#include "localbackend/routes.h"

// The administrator validation calls of the "admin" service.
namespace admin_routes {

// How long a one-time code stays valid, in seconds (the answer's "expiryDate").
constexpr int kCodeValiditySeconds = 300;
// Where the codes wait: one record per request, identified by the request's uuid.
inline const char *const kValidationClass = "AdminValidation";

BackendReply checkValidation(const BackendCall &call);
BackendReply requestCode(const BackendCall &call);
BackendReply checkCode(const BackendCall &call);
BackendReply updateInfo(const BackendCall &call);

} // namespace admin_routes
