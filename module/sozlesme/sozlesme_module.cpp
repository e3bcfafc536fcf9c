#include "module/sozlesme/sozlesme_module.h"

QString SozlesmeModule::moduleName() const
{
    return QStringLiteral("sozlesme");
}
