#include "module/speedtest/speedtest_module.h"

QString SpeedTestModule::moduleName() const
{
    return QStringLiteral("speedtest");
}
