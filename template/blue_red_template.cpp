#include "template/blue_red_template.h"

QString BlueRedTemplate::templateName() const
{
    return QStringLiteral("bluered");
}
