#include "module/analiz/analiz_module.h"

QString AnalizModule::moduleName() const
{
    return QStringLiteral("analiz");
}
