#include "core/controller/push_messaging_platform.h"

#include "core/module/run_configuration.h"

namespace {
PushMessagingPlatform *g_platform = nullptr;
}

PushMessagingPlatform *PushMessagingPlatform::instance()
{
    return g_platform;
}

void PushMessagingPlatform::setInstance(PushMessagingPlatform *platform)
{
    g_platform = platform;
}

PushMessagingPlatform *PushMessagingPlatform::active()
{
    if (RunConfiguration::current().pushDisabled)
        return nullptr;
    return g_platform;
}
