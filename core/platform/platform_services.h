#pragma once

#include <QList>
#include <QString>

// The platform services the host registers before the application runs, in a fixed order. A
// service of a kind that has no meaning on this platform is registered as inactive, so the list
// keeps its order and length on every platform.
class PlatformServices
{
public:
    struct Service
    {
        QString name;  // the service's class name, its key in the registry
        QString kind;  // what it offers
        bool active = true;
    };

    static void registerService(const Service &service);
    // The registered services in registration order.
    static QList<Service> services();
    // Whether a service of that name is registered and active.
    static bool isActive(const QString &name);
    static void reset();
};
