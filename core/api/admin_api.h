#pragma once

#include "core/api/provider_controller.h"

#include <QCoroTask>
#include <QString>

// Client of the "admin" service: the administrator validation, the cancellation of a user's
// validation and the forgotten-password calls. Every operation hands back the verb's answer
// unchanged.
class AdminApi : public ApiRequest
{
public:
    // Answer "status" 1 (a number) when the administrator is already validated.
    QCoro::Task<RestResult> dogrulamaKontrol() const;
    // Asks for a one-time code to the number or address; answers "uuid" and "expiryDate".
    QCoro::Task<RestResult> sendValidateRequest(QString keyName, QString type) const;
    QCoro::Task<RestResult> sendValidate(QString code, QString keyName, QString type, QString uuid) const;
    QCoro::Task<RestResult> updateInfo(QString name, QString surname) const;
    QCoro::Task<RestResult> dogrulamaIptal(QString userId, bool yetkiKaldir) const;

    QCoro::Task<RestResult> sifremiUnuttumTalep(QString keyName, QString type) const;
    QCoro::Task<RestResult> sifremiUnuttumDogrula(QString code, QString uuid) const;
    QCoro::Task<RestResult> yeniSifre(QString accountNo, QString password, QString token, QString userId,
                                      QString username, QString uuid) const;
};
