#include "core/platform/web_origin.h"

#include "core/controller/setting_controller.h"
#include "core/module/run_configuration.h"

#include <QHostAddress>

namespace {
int portOf(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.port(scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1);
}
}  // namespace

namespace WebOrigin {

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

bool isWebAddress(const QString &address)
{
    return isWebAddress(QUrl(address.trimmed(), QUrl::StrictMode));
}

bool isLoopback(const QUrl &url)
{
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost"))
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return isWebAddress(a) && isWebAddress(b) && a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
           && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && portOf(a) == portOf(b);
}

bool isPanelOrigin(const QUrl &url)
{
    if (!isWebAddress(url))
        return false;
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 && !isLoopback(url))
        return false;
    const RunConfiguration &config = RunConfiguration::current();
    for (const QString &base : {config.apiBaseUrl, config.secondaryApiBaseUrl, SettingController::mediaServerUrl}) {
        if (sameOrigin(url, QUrl(base)))
            return true;
    }
    return false;
}

}  // namespace WebOrigin
