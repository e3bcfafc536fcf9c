#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkRequest>
#include <QPair>
#include <QString>
#include <QCoroTask>
#include <functional>

class QHttpMultiPart;
class QNetworkAccessManager;

// How an HTTP exchange ended when it did not bring a 2xx answer.
enum class TransportErrorKind {
    None,               // an answer with a 2xx status arrived
    ConnectionTimeout,  // no connection within the connect time-out
    SendTimeout,        // the request could not be sent within the send time-out
    ReceiveTimeout,     // the answer did not arrive within the receive time-out
    BadCertificate,     // TLS handshake refused
    BadResponse,        // an answer arrived with a status outside 200-299
    Cancelled,          // aborted by the caller
    ConnectionError,    // refused, host not found, or dropped before the request went out
    TooLarge,           // the answer was larger than the caller accepts; it was cut off
    Unknown,            // anything else after the connection was made
};

// The three phases of an exchange, each with its own clock (Qt itself has one transfer time-out).
struct HttpTimeouts
{
    int connectMs = 50'000;
    int sendMs = 15'000;
    int receiveMs = 300'000;
};

struct HttpOutcome
{
    int status = 0;         // HTTP status of an answer; 0 when none arrived
    QByteArray body;        // the answer's body, also for error statuses
    QList<QPair<QByteArray, QByteArray>> headers;
    TransportErrorKind kind = TransportErrorKind::None;
    QString message;        // the client's description of a failure

    bool ok() const { return kind == TransportErrorKind::None; }
    // A failure in the connect phase: the request never reached the server.
    bool isConnectionFailure() const
    {
        return kind == TransportErrorKind::ConnectionError || kind == TransportErrorKind::ConnectionTimeout;
    }
};

using UploadProgress = std::function<void(qint64 sent, qint64 total)>;

// The process-wide HTTP client under every REST, function and upload call.
class HttpTransport
{
public:
    static QNetworkAccessManager *network();
    // Ends the shared network manager (calls in flight fail); the next call makes a new one.
    // Runs when the application is about to quit, and must run before the application object
    // is destroyed.
    static void shutdown();

    // Sends one request with the given verb and body (empty body: none is sent).
    static QCoro::Task<HttpOutcome> send(QNetworkRequest request, QByteArray verb, QByteArray body,
                                         HttpTimeouts timeouts);
    // Fetches an address with a GET; an answer announced or arriving larger than maxBytes is cut
    // off and fails as TooLarge.
    static QCoro::Task<HttpOutcome> download(QNetworkRequest request, HttpTimeouts timeouts, qint64 maxBytes);
    // Posts a multipart form; the transport takes ownership of the form.
    static QCoro::Task<HttpOutcome> postMultipart(QNetworkRequest request, QHttpMultiPart *form,
                                                  HttpTimeouts timeouts, UploadProgress progress = {});
};
