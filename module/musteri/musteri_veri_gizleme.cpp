#include "module/musteri/musteri_veri_gizleme.h"

#include "core/controller/account_service.h"

#include <QJsonObject>

bool MusteriVeriGizleme::gizli(const QString &field)
{
    const std::shared_ptr<AccountModel> account = AccountService::currentAccount();
    if (!account || AccountService::isAdmin())
        return false;
    // The entry itself decides: managers and "musteri-full" are not exempt, and only the boolean
    // true hides.
    const QJsonValue authorities = account->get(QStringLiteral("authorities"));
    if (!authorities.isObject())
        return false;
    const QJsonValue entry = authorities.toObject().value(QStringLiteral("musteri-") + field + QStringLiteral("Gizle"));
    return entry.isBool() && entry.toBool();
}

bool MusteriVeriGizleme::maskeli(const QString &value)
{
    return value.contains(QLatin1Char('*')) || value.contains(QChar(0x2022));
}
