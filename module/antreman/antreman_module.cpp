#include "module/antreman/antreman_module.h"

QString AntremanModule::moduleName() const
{
    return QStringLiteral("antreman");
}
