#pragma once

#include "core/module/app_module.h"

// The classic interface's home and module pages.
class AnalizModule : public AppModule
{
public:
    QString moduleName() const override;
};
