#pragma once

#include "core/module/app_template.h"

// The standard colour template, the default look.
class StandartTemplate : public AppTemplate
{
public:
    QString templateName() const override;
    void setTemplate() override;
};
