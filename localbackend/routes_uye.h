#pragma once

#include "localbackend/routes.h"

// The members of the demo club: records of the user class that nobody signs in with, the member
// search the picker sends, and the member photo upload.
namespace UyeRoutes {
// The demo members: people and companies, staff and coaches, a supplier-only record, with
// balances of several kinds (a debt, a fraction of a cent, a credit, an unreadable text, none).
QList<DemoRecord> demoRecords(const QString &tenant);

// "user/search?str=…": the records whose name, company name, phone, e-mail, card, citizen or file
// number contains the text, compared with Turkish letters folded; "extraParams[isStaff]=true"
// keeps staff only. Nothing is written to the log about the text or the records.
BackendReply search(const BackendCall &call);
// "musteri/update-avatar/<id>": stores the member's new photo and answers the stored file.
BackendReply updateAvatar(const BackendCall &call);

// The search key: Turkish letters folded to their plain forms, then lower case.
QString foldKey(const QString &text);
}  // namespace UyeRoutes
