#include "module/sorvantachat/sorvantachat_module.h"

QString SorvantaChatModule::moduleName() const
{
    return QStringLiteral("sorvantaChat");
}
