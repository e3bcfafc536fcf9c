#pragma once

#include "localbackend/routes.h"

// The signed-in staff user's own account details ("sistem/hesabim"): the account and the
// user's profile.
BackendReply hesabim(const BackendCall &call);
