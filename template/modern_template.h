#pragma once

#include "core/module/app_template.h"

// The modern template: its own shapes and drawings of menus, cards, tiles and the member profile.
class ModernTemplate : public AppTemplate
{
public:
    QString templateName() const override;
};
