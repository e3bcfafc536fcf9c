#include "template/standart_template.h"

QString StandartTemplate::templateName() const
{
    return QStringLiteral("standart");
}
