#include "template/green_template.h"

QString GreenTemplate::templateName() const
{
    return QStringLiteral("green");
}
