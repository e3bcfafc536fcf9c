#include "core/service/memory_cache_service.h"

QCoro::Task<std::optional<QJsonValue>> MemoryCacheService::getOrFetch() const
{
    co_return std::nullopt;
}
