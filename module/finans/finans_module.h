#pragma once

#include "core/module/app_module.h"

// The finance area: collections, payments, cash desks, statements and the virtual wallet.
class FinansModule : public AppModule
{
public:
    QString moduleName() const override;
};
