#pragma once

#include "core/api/provider_controller.h"

#include <QCoroTask>
#include <QString>

// The administration module's calls the start-up steps use: unread system announcements, their
// read marks and the preparation of a new account. Every call answers a RestResult, never throws.
class SistemApi : public ApiRequest
{
public:
    static inline const QString kServicePath = QStringLiteral("sistem");

    // The signed-in user's unread announcements as the answer's records.
    QCoro::Task<RestResult> okunmayanDuyuruAl() const;
    // Marks one announcement read for the signed-in user.
    QCoro::Task<RestResult> duyuruOkundu(QString id) const;
    // Prepares a new account on its first use.
    QCoro::Task<RestResult> sistemHazirla() const;
};
