#pragma once

#include "core/module/app_template.h"

// The yellow colour template.
class YellowTemplate : public AppTemplate
{
public:
    QString templateName() const override;
    void setTemplate() override;
};
