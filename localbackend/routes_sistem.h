#pragma once

#include "localbackend/routes.h"

// The administration calls of the account steps: unread system announcements, their read
// marks and the first-use preparation. Each clears its step flag on the account once done.
namespace SistemRoutes {
BackendReply unreadAnnouncements(const BackendCall &call);
BackendReply markRead(const BackendCall &call);
BackendReply prepareFirstUse(const BackendCall &call);
// The demo announcements.
QList<DemoRecord> demoRecords(const QString &tenant);
}  // namespace SistemRoutes
