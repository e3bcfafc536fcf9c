#include "template/modern_template.h"

QString ModernTemplate::templateName() const
{
    return QStringLiteral("modern");
}
