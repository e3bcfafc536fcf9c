#pragma once

#include "core/module/app_template.h"

// The blue and red colour template.
class BlueRedTemplate : public AppTemplate
{
public:
    QString templateName() const override;
    void setTemplate() override;
};
