#pragma once

#include "core/module/app_template.h"

// The red colour template.
class RedTemplate : public AppTemplate
{
public:
    QString templateName() const override;
    void setTemplate() override;
};
