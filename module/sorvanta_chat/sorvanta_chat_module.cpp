#include "module/sorvanta_chat/sorvanta_chat_module.h"

QString SorvantaChatModule::moduleName() const
{
    return QStringLiteral("sorvantaChat");
}
