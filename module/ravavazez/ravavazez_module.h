#pragma once

#include "core/module/app_module.h"

// The class scheduling: lessons, timetable, attendance and recurring lessons.
class RavavazezModule : public AppModule
{
public:
    QString moduleName() const override;
};
