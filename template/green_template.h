#pragma once

#include "core/module/app_template.h"

// The green colour template.
class GreenTemplate : public AppTemplate
{
public:
    QString templateName() const override;
    void setTemplate() override;
};
