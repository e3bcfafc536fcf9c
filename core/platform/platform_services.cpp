#include "core/platform/platform_services.h"

namespace {
QList<PlatformServices::Service> &registry()
{
    static QList<PlatformServices::Service> list;
    return list;
}
}

void PlatformServices::registerService(const Service &service)
{
    registry().append(service);
}

QList<PlatformServices::Service> PlatformServices::services()
{
    return registry();
}

bool PlatformServices::isActive(const QString &name)
{
    for (const Service &service : std::as_const(registry())) {
        if (service.name == name)
            return service.active;
    }
    return false;
}

void PlatformServices::reset()
{
    registry().clear();
}
