#pragma once

#include "core/api/provider_controller.h"

#include <QString>
#include <QCoroTask>

// The signed-in staff user's own-account client. Its calls answer a failed RestResult rather
// than throwing; the failure text is the result's error.
class VelmarindHesabimApi : public ProviderController
{
public:
    explicit VelmarindHesabimApi(QString servicePath = QStringLiteral("sistem"));

    QString servicePath() const { return m_servicePath; }

    // The signed-in user's account details (GET "hesabim"): the result map, with its "profile".
    QCoro::Task<RestResult> getHesapBilgileri() const;

    // Replaces the staff user's password. Neither password is written to the log.
    QCoro::Task<RestResult> sifreGuncelle(QString oldPassword, QString newPassword, QString username) const;

    // The call's body, keys in the order the back end reads them.
    static QByteArray sifreGuncelleBody(const QString &oldPassword, const QString &newPassword,
                                        const QString &username);

private:
    QString m_servicePath;
};
