#include "template/zenit_template.h"

QString ZenitTemplate::templateName() const
{
    return QStringLiteral("zenit");
}
