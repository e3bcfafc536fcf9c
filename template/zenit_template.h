#pragma once

#include "core/module/app_template.h"

// The zenit colour template.
class ZenitTemplate : public AppTemplate
{
public:
    QString templateName() const override;
    void setTemplate() override;
};
