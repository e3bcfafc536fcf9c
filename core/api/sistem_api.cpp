#include "core/api/sistem_api.h"

#include <QJsonObject>

QCoro::Task<RestResult> SistemApi::okunmayanDuyuruAl() const
{
    co_return co_await get(kServicePath, QStringLiteral("okunmayan-duyurular"), QJsonObject());
}

QCoro::Task<RestResult> SistemApi::duyuruOkundu(QString id) const
{
    QJsonObject body;
    body.insert(QStringLiteral("id"), id);
    co_return co_await post(kServicePath, QStringLiteral("duyuru-okundu"), body);
}

QCoro::Task<RestResult> SistemApi::sistemHazirla() const
{
    co_return co_await post(kServicePath, QStringLiteral("ilk-kullanim-hazirla"), QJsonObject());
}
