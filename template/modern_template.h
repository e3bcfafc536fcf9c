#pragma once

#include "core/module/app_template.h"

// The modern template: an orange and ink-purple colour set. Its own shapes, component styles and
// drawings of menus, cards, tiles and the member profile are not built yet; meanwhile it answers
// nothing to those members, as the colour templates do.
class ModernTemplate : public AppTemplate
{
public:
    QString templateName() const override;
    void setTemplate() override;
};
