#pragma once

#include "core/module/app_module.h"

// The data intelligence and workflow automation.
class IntelligenceModule : public AppModule
{
public:
    QString moduleName() const override;
    // Its rights are not edited in the permission editor.
    bool authEditorHidden() const override;
};
