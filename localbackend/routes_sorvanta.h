#pragma once

#include "localbackend/routes.h"

// The front desk's calls: under "<tenant>/sorvanta-panel/sorvanta/" a member's QR section
// ("init-user-qr/<member>", "qr-tanimla/<member>"), door keypad code ("keypad-kodu/<member>") and
// open sessions ("online-oturumlar/<member>"); the members-per-coach report
// ("sorvanta-panel/customer/antrenorlerden-musteriler") and its coach list
// ("sorvanta-panel/staff/coach-list"); and the turnstile passes of scanned codes on the direct
// base ("<tenant>/sorvanta-mobile/turnstile-pass/<device>", "turnstile-pass-v1/<device>").
namespace SorvantaRoutes {

BackendReply initUserQr(const BackendCall &call);
BackendReply qrTanimla(const BackendCall &call);
BackendReply keypadDurum(const BackendCall &call);
BackendReply keypadOlustur(const BackendCall &call);
BackendReply onlineOturumlar(const BackendCall &call);
BackendReply antrenorlerdenMusteriler(const BackendCall &call);
BackendReply coachList(const BackendCall &call);
BackendReply turnstilePass(const BackendCall &call);
BackendReply turnstilePassV1(const BackendCall &call);

// The front desk's demo: the members' QR and keypad state (uye_1 premium without a keypad code,
// uye_2 an ordinary member with earlier definitions, uye_3 premium with a keypad code and no
// mobile number), the QR product of the central branch only, the facility's QR definitions
// left, cash desks, banks and bank accounts, open sessions, coaches and the members' coaches,
// and the turnstiles that accept a pass.
QList<DemoRecord> demoRecords(const QString &tenant);

}  // namespace SorvantaRoutes
