#include "core/template.h"

#include "core/controller/account_service.h"
#include "core/controller/setting_controller.h"

#include <QUrl>

namespace {
bool isAbsoluteAddress(const QString &reference)
{
    return !QUrl(reference).scheme().isEmpty() && reference.contains(QLatin1String("://"));
}

// A media path completed on the media server. The session token rides along as a query value,
// percent-encoded; callers must not log the result or use it as a cache key.
QString mediaAddress(const QString &path)
{
    QString address = SettingController::mediaServerUrl + QLatin1Char('/') + path;
    if (Template::fileIsPrivate(path) || Template::fileIsSecret(path))
        address += QStringLiteral("?token=")
                 + QString::fromLatin1(QUrl::toPercentEncoding(AccountService::sessionToken()));
    return address;
}
}

bool Template::fileIsPrivate(const QString &path)
{
    return path.startsWith(QLatin1String("private/"));
}

bool Template::fileIsSecret(const QString &path)
{
    return path.startsWith(QLatin1String("secret/"));
}

QString Template::imageUrl(const QString &reference, std::optional<bool> thumb)
{
    if (reference.trimmed().isEmpty())
        return {};
    if (isAbsoluteAddress(reference)) {
        QString address = reference;
        if (thumb.value_or(true))
            address.replace(QLatin1String("/storage/"), QLatin1String("/thumb/"));
        return address;
    }
    return mediaAddress(reference);
}

QString Template::fileUrl(const QString &reference)
{
    if (isAbsoluteAddress(reference))
        return reference;
    if (reference.trimmed().isEmpty())
        return {};
    return mediaAddress(reference);
}
