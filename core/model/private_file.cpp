#include "core/model/private_file.h"

QJsonObject PrivateFile::toMeta() const
{
    QJsonObject meta;
    meta.insert(QStringLiteral("key"), key);
    meta.insert(QStringLiteral("name"), name);
    meta.insert(QStringLiteral("mimeType"), mimeType);
    meta.insert(QStringLiteral("type"), type);
    meta.insert(QStringLiteral("boyut"), boyut);
    return meta;
}
