#include "core/client_template.h"

#include "core/theme/color_math.h"

QColor ClientTemplate::colorPrimary()
{
    return argb(0xFF256BFF);
}
