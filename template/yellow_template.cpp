#include "template/yellow_template.h"

QString YellowTemplate::templateName() const
{
    return QStringLiteral("yellow");
}
