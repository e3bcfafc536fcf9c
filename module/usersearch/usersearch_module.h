#pragma once

#include "core/module/app_module.h"

// The member search and the member picker.
class UserSearchModule : public AppModule
{
public:
    QString moduleName() const override;
};
