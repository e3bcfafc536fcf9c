#pragma once

#include "core/api/provider_controller.h"

#include <QCoroTask>
#include <QString>

// Client of the front desk's service "sorvanta-panel/sorvanta": a member's QR definition with
// its payment, the door keypad code and the member's open sessions. Member identifiers go into
// the call path as one encoded segment.
class SorvantaApi : public ApiRequest
{
public:
    static inline const QString kService = QStringLiteral("sorvanta-panel/sorvanta");

    // The QR section's data: "product", "qrTanimlamalari", "kasalar", "bankalar", "hesaplar",
    // "qrCount", "branch", "user".
    QCoro::Task<RestResult> initCreateCustomer(QString userId) const;
    // Defines a QR for the member; the result map's "qr" is the text to show.
    QCoro::Task<RestResult> qrTanimla(std::optional<QString> hesapId, std::optional<QString> kasaId, QString price,
                                      QString sourceType, bool tahsilEdildi, bool ucretsiz, QString userId) const;
    // "aktif", "kodVar", "gsmVar".
    QCoro::Task<RestResult> keypadKoduDurum(QString userId) const;
    // A new code: the result map's "kod" and "sms" ("gonderildi", "gonderilemedi", "gsm_yok").
    QCoro::Task<RestResult> keypadKoduOlustur(QString userId, bool sms) const;
    // The member's open sign-ins, as the answer's items.
    QCoro::Task<RestResult> loadSessions(QString userId) const;

    // The call path of a member's call: the prefix and the identifier as one encoded segment.
    static QString memberPath(const QString &prefix, const QString &userId);
};
