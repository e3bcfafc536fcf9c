#pragma once

#include "core/module/app_module.h"

// The documents and file storage.
class StorageModule : public AppModule
{
public:
    QString moduleName() const override;
};
