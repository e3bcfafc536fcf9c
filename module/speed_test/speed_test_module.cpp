#include "module/speed_test/speed_test_module.h"

QString SpeedTestModule::moduleName() const
{
    return QStringLiteral("speedtest");
}
