#include "template/red_template.h"

QString RedTemplate::templateName() const
{
    return QStringLiteral("red");
}
