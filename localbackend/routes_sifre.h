#pragma once

#include "localbackend/routes.h"

// The staff user's own password change: checks the old password, stores the new one and clears
// the account's forced-change flag, so the next session resume no longer asks for it.
BackendReply sifremiGuncelle(const BackendCall &call);
