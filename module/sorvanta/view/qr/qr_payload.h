#pragma once

#include <QList>
#include <QPair>
#include <QString>

// A back-end web page a scanned code leads to: the service path, the page path (a start code
// already encoded as one segment), the title's translation key and the query items in order,
// values as they are (encoded when the address is built).
struct QrWebRoute
{
    QString service;
    QString page;
    QString titleKey;
    QList<QPair<QString, QString>> items;
};

// A turnstile pass a scanned code asks for.
struct QrTurnstilePass
{
    bool firstGeneration = false;  // "p": the first-generation call; "3t": the current one
    QString requestId;
    QString deviceId;
    QString secureCode;
};

// What one payload stands for: exactly one outcome per payload.
struct QrPayloadResult
{
    enum class Kind
    {
        empty,      // nothing to do
        turnstile,  // `pass`
        web,        // `route`
        tooShort,   // a known prefix with fewer parts than it needs: nothing is sent or opened
        invalid,    // no prefix and no vending address, or a value that cannot be used
    };
    Kind kind = Kind::invalid;
    QrTurnstilePass pass;
    QrWebRoute route;
};

// The payloads of the codes the reader scans. They come from outside the panel: they are read by
// their grammar only, never loaded as addresses, and every value they carry is encoded where it
// is placed; the host of every address is the configured back end's.
namespace QrPayload {

// Longer payloads (in UTF-8 bytes) are refused.
constexpr int kMaxBytes = 4096;

QrPayloadResult parse(const QString &payload);

// The text when it holds anything but white space, else "none".
QString safeNull(const QString &text);
// Whether the text parses as an http(s) address with a host.
bool isHttpUrl(const QString &text);
// Whether a value can stand as one path segment: not empty, not "." or "..", no control
// characters.
bool usableSegment(const QString &value);

// The page's address on the back end's direct base: the REST address of the service and page,
// "?" when it has none, then "&" and each item, the dark-mode item and "&isWebView=1".
QString webAddress(const QrWebRoute &route, bool dark);

}  // namespace QrPayload
