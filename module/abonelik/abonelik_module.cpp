#include "module/abonelik/abonelik_module.h"

QString AbonelikModule::moduleName() const
{
    return QStringLiteral("abonelik");
}
