#include "template/blue_grey_template.h"

QString BlueGreyTemplate::templateName() const
{
    return QStringLiteral("blueGrey");
}
