#include "module/sorvanta/view/qr/qr_payload.h"

#include "core/api/provider_controller.h"
#include "core/module/run_configuration.h"

#include <QStringList>
#include <QUrl>

namespace {

using Item = QPair<QString, QString>;

QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QrPayloadResult of(QrPayloadResult::Kind kind)
{
    QrPayloadResult result;
    result.kind = kind;
    return result;
}

QrPayloadResult web(QString service, QString page, QString titleKey, QList<Item> items)
{
    QrPayloadResult result = of(QrPayloadResult::Kind::web);
    result.route = QrWebRoute{std::move(service), std::move(page), std::move(titleKey), std::move(items)};
    return result;
}

// A vending start: the start code becomes one encoded segment of the page path.
QrPayloadResult vending(const QString &pagePrefix, const QString &startCode)
{
    if (!QrPayload::usableSegment(startCode))
        return of(QrPayloadResult::Kind::invalid);
    return web(QStringLiteral("otomat-mobile"), pagePrefix + encoded(startCode), QStringLiteral("otomat"),
               {{QStringLiteral("targetServer"), RunConfiguration::current().vendingServerHost}});
}

// "m" and "3m": five values into the params items.
QList<Item> paramsItems(const QStringList &parts)
{
    QList<Item> items;
    for (int i = 1; i <= 5; ++i)
        items.append({QStringLiteral("params%1").arg(i), QrPayload::safeNull(parts.at(i))});
    return items;
}

// The start code of a vending machine's address: its last path segment, decoded, when one
// segment reads "otomat"; the address itself is never loaded.
std::optional<QString> vendingStartCode(const QString &payload)
{
    if (!QrPayload::isHttpUrl(payload))
        return std::nullopt;
    const QUrl url(payload, QUrl::StrictMode);
    // Split before decoding, so that an encoded "/" stays inside its segment.
    const QString path = url.path(QUrl::FullyEncoded);
    if (!path.startsWith(QLatin1Char('/')))
        return std::nullopt;
    QStringList segments = path.mid(1).split(QLatin1Char('/'));
    if (segments.isEmpty() || (segments.size() == 1 && segments.first().isEmpty()))
        return std::nullopt;
    bool otomat = false;
    for (QString &segment : segments) {
        segment = QUrl::fromPercentEncoding(segment.toLatin1());
        otomat = otomat || segment.toLower() == QLatin1String("otomat");
    }
    if (!otomat)
        return std::nullopt;
    return segments.last();
}

}  // namespace

namespace QrPayload {

QString safeNull(const QString &text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("none") : text;
}

bool isHttpUrl(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

bool usableSegment(const QString &value)
{
    if (value.isEmpty() || value == QLatin1String(".") || value == QLatin1String(".."))
        return false;
    for (const QChar c : value) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QrPayloadResult parse(const QString &payload)
{
    if (payload.isEmpty())
        return of(QrPayloadResult::Kind::empty);
    if (payload.toUtf8().size() > kMaxBytes)
        return of(QrPayloadResult::Kind::invalid);
    const QStringList parts = payload.split(QLatin1Char('-'));
    const QString &prefix = parts.first();
    const qsizetype count = parts.size();
    auto needs = [count](qsizetype n) { return count >= n; };
    const QString locker = QStringLiteral("dolap-mobile");
    const QString cabinet = QStringLiteral("cabinet-control");

    if (prefix == QLatin1String("p") || prefix == QLatin1String("3t")) {
        if (!needs(4))
            return of(QrPayloadResult::Kind::tooShort);
        // The device becomes a path segment of the call.
        if (!usableSegment(parts.at(2)))
            return of(QrPayloadResult::Kind::invalid);
        QrPayloadResult result = of(QrPayloadResult::Kind::turnstile);
        result.pass = QrTurnstilePass{prefix == QLatin1String("p"), parts.at(1), parts.at(2), parts.at(3)};
        return result;
    }
    if (prefix == QLatin1String("m") || prefix == QLatin1String("3m")) {
        if (!needs(6))
            return of(QrPayloadResult::Kind::tooShort);
        QList<Item> items = paramsItems(parts);
        items.append({QStringLiteral("version"), prefix == QLatin1String("m") ? QStringLiteral("v1") : QStringLiteral("v3")});
        return web(QStringLiteral("nuvra-market"), QStringLiteral("qr-odeme"), QStringLiteral("market_onayi"), items);
    }
    if (prefix == QLatin1String("y")) {
        if (!needs(6))
            return of(QrPayloadResult::Kind::tooShort);
        QList<Item> items{{QStringLiteral("requestId"), parts.at(1)},
                          {QStringLiteral("deviceId"), parts.at(2)},
                          {QStringLiteral("secureCode"), parts.at(3)}};
        items.append(paramsItems(parts));
        items.append({QStringLiteral("version"), QStringLiteral("v1")});
        return web(QStringLiteral("pt-asistan"), QStringLiteral("turkine-yoklama"), QStringLiteral("yoklama"), items);
    }
    if (prefix == QLatin1String("y3")) {
        if (!needs(4))
            return of(QrPayloadResult::Kind::tooShort);
        return web(QStringLiteral("pt-asistan"), QStringLiteral("turkine-yoklama"), QStringLiteral("yoklama"),
                   {{QStringLiteral("requestId"), parts.at(1)},
                    {QStringLiteral("deviceId"), parts.at(2)},
                    {QStringLiteral("secureCode"), parts.at(3)},
                    {QStringLiteral("version"), QStringLiteral("v3")}});
    }
    if (prefix == QLatin1String("c")) {
        if (!needs(3))
            return of(QrPayloadResult::Kind::tooShort);
        return web(locker, cabinet, QStringLiteral("otomatik_dolap"),
                   {{QStringLiteral("secureCode"), parts.at(2)},
                    {QStringLiteral("panelId"), parts.at(1)},
                    {QStringLiteral("version"), QStringLiteral("v1")}});
    }
    if (prefix == QLatin1String("3c")) {
        if (!needs(3))
            return of(QrPayloadResult::Kind::tooShort);
        return web(locker, cabinet, QStringLiteral("otomatik_dolap"),
                   {{QStringLiteral("secureCode"), parts.at(2)},
                    {QStringLiteral("panelId"), parts.at(1)},
                    {QStringLiteral("version"), QStringLiteral("v3")},
                    {QStringLiteral("targetServer"), RunConfiguration::current().lockerServerHost}});
    }
    if (prefix == QLatin1String("ot") || prefix == QLatin1String("3ot")) {
        if (!needs(2))
            return of(QrPayloadResult::Kind::tooShort);
        return vending(prefix == QLatin1String("ot") ? QStringLiteral("start/v1/") : QStringLiteral("start/v3/"),
                       parts.at(1));
    }
    if (const std::optional<QString> startCode = vendingStartCode(payload))
        return vending(QStringLiteral("start/"), *startCode);
    return of(QrPayloadResult::Kind::invalid);
}

QString webAddress(const QrWebRoute &route, bool dark)
{
    QString address = ApiRequest().getToUrl(route.page, route.service, std::nullopt, true);
    if (!address.contains(QLatin1Char('?')))
        address += QLatin1Char('?');
    QList<Item> items = route.items;
    items.append({QStringLiteral("dark"), dark ? QStringLiteral("1") : QStringLiteral("0")});
    for (const Item &item : items)
        address += QLatin1Char('&') + encoded(item.first) + QLatin1Char('=') + encoded(item.second);
    return address + QStringLiteral("&isWebView=1");
}

}  // namespace QrPayload
