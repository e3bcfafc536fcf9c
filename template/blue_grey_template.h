#pragma once

#include "core/module/app_template.h"

// The blue-grey colour template.
class BlueGreyTemplate : public AppTemplate
{
public:
    QString templateName() const override;
    void setTemplate() override;
};
