#pragma once

#include <QJsonValue>
#include <QCoroTask>
#include <optional>

// The get-or-fetch cache of the report tables. It keeps nothing: callers treat the missing
// value as empty and load their lists themselves.
class MemoryCacheService
{
public:
    QCoro::Task<std::optional<QJsonValue>> getOrFetch() const;
};
