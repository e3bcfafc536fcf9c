#include "module/kafe/kafe_module.h"

#include "core/controller/account_service.h"

QString KafeModule::moduleName() const
{
    return QStringLiteral("kafe");
}

bool KafeModule::modulGorur()
{
    for (const char *key : {"kafeSatis", "kafeHesapKapat", "kafeBar", "kafeAyar", "kafeRapor"}) {
        if (!AccountService::yetkiHatasi(QStringLiteral("kafe"), QString::fromLatin1(key)))
            return true;
    }
    return false;
}
