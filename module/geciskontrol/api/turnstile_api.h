#pragma once

#include "core/api/provider_controller.h"

#include <QCoroTask>
#include <QString>

// Client of the turnstile devices. For now it carries the passes a scanned code asks for; the
// device commands join it with the front-desk home.
class TurnstileApi : public ApiRequest
{
public:
    // A pass at a current-generation turnstile: GET "sorvanta-mobile/turnstile-pass/<device>" on
    // the direct address (the base without its "/api"), with the request and secure codes as
    // query values. The result map may carry a "message" for the user.
    QCoro::Task<RestResult> turnstilePass(QString deviceId, QString requestId, QString secureCode) const;
    // The same for a first-generation turnstile ("turnstile-pass-v1/<device>"), which the back end
    // hands on to its proxy ("to-proxy=1").
    QCoro::Task<RestResult> turnstilePassV1(QString deviceId, QString requestId, QString secureCode) const;
};
