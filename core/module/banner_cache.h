#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QString>

// One entry of the navigation banners' cache: the banners of one code as the banner service
// sent them, kept for half an hour.
struct BannerCache
{
    static constexpr qint64 kLifetimeSeconds = 1800;

    BannerCache(QString code_, QJsonArray items_, QDateTime createdAt_ = QDateTime::currentDateTime())
        : code(std::move(code_))
        , items(std::move(items_))
        , createdAt(std::move(createdAt_))
    {
    }

    QString code;
    QJsonArray items;
    QDateTime createdAt;  // local wall-clock time the entry was made
    qint64 lifetimeSeconds = kLifetimeSeconds;

    // More than the lifetime has passed since the entry was made; exactly the lifetime is fresh.
    bool isExpired(const QDateTime &now = QDateTime::currentDateTime()) const
    {
        return createdAt.msecsTo(now) > lifetimeSeconds * 1000;
    }
};
