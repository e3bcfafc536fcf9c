#pragma once

#include "core/module/app_template.h"

// The modern template: its own colour data now; its shapes, component styles and drawings of
// menus, cards, tiles and the member profile are still to come, so until then it answers like a
// colour template.
class ModernTemplate : public AppTemplate
{
public:
    QString templateName() const override;
    void setTemplate() override;
};
