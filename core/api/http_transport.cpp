#include "core/api/http_transport.h"

#include <QCoreApplication>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <QCoroNetworkReply>

namespace {

// Watches one reply through its phases and aborts it when the clock of the current phase runs out.
class PhaseWatch : public QObject
{
public:
    PhaseWatch(QNetworkReply *reply, const HttpTimeouts &t, bool hasBody, const UploadProgress &progress)
        : QObject(reply), m_reply(reply), m_timeouts(t)
    {
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, &PhaseWatch::expire);
        arm(Phase::Connect);

        // Qt's requestSent fires once the first bytes are out, so a body is only sent when its
        // upload progress reaches the total; every step of progress restarts the send clock.
        connect(reply, &QNetworkReply::uploadProgress, this, [this, progress](qint64 sent, qint64 total) {
            if (progress)
                progress(sent, total);
            if (m_phase != Phase::Connect && m_phase != Phase::Send)
                return;
            if (total > 0 && sent >= total)
                arm(Phase::Receive);
            else if (sent > 0)
                arm(Phase::Send);
        });
        connect(reply, &QNetworkReply::requestSent, this, [this, hasBody] {
            if (m_phase == Phase::Connect)
                arm(hasBody ? Phase::Send : Phase::Receive);
        });
        auto dataArrived = [this] {
            if (m_phase != Phase::Done)
                arm(Phase::Receive);
        };
        connect(reply, &QNetworkReply::metaDataChanged, this, dataArrived);
        connect(reply, &QNetworkReply::readyRead, this, dataArrived);
        connect(reply, &QNetworkReply::finished, this, [this] {
            m_timer.stop();
            m_phase = Phase::Done;
        });
    }

    bool connected() const { return m_connected; }
    TransportErrorKind expired() const { return m_expired; }

private:
    enum class Phase { Connect, Send, Receive, Done };

    void arm(Phase phase)
    {
        if (phase != Phase::Connect)
            m_connected = true;
        m_phase = phase;
        const int ms = phase == Phase::Connect ? m_timeouts.connectMs
                     : phase == Phase::Send    ? m_timeouts.sendMs
                                               : m_timeouts.receiveMs;
        m_timer.start(ms);
    }

    void expire()
    {
        m_expired = m_phase == Phase::Connect ? TransportErrorKind::ConnectionTimeout
                  : m_phase == Phase::Send    ? TransportErrorKind::SendTimeout
                                              : TransportErrorKind::ReceiveTimeout;
        m_phase = Phase::Done;
        if (m_reply)
            m_reply->abort();
    }

    QPointer<QNetworkReply> m_reply;
    HttpTimeouts m_timeouts;
    QTimer m_timer;
    Phase m_phase = Phase::Connect;
    bool m_connected = false;
    TransportErrorKind m_expired = TransportErrorKind::None;
};

QString timeoutMessage(TransportErrorKind kind, const HttpTimeouts &t)
{
    switch (kind) {
    case TransportErrorKind::ConnectionTimeout:
        return QStringLiteral("The connection could not be made within %1 ms").arg(t.connectMs);
    case TransportErrorKind::SendTimeout:
        return QStringLiteral("The request could not be sent within %1 ms").arg(t.sendMs);
    default:
        return QStringLiteral("The answer did not arrive within %1 ms").arg(t.receiveMs);
    }
}

bool isConnectPhaseError(QNetworkReply::NetworkError e)
{
    switch (e) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyConnectionClosedError:
        return true;
    default:
        return false;
    }
}

const char *const kTooLarge = "sorvantaTooLarge";

QCoro::Task<HttpOutcome> finish(QNetworkReply *reply, HttpTimeouts timeouts, bool hasBody, UploadProgress progress)
{
    auto *watch = new PhaseWatch(reply, timeouts, hasBody, progress);
    if (!reply->isFinished())
        co_await reply;

    HttpOutcome out;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    if (reply->property(kTooLarge).toBool()) {
        out.kind = TransportErrorKind::TooLarge;
        out.message = QStringLiteral("The answer is larger than this call accepts");
    } else if (watch->expired() != TransportErrorKind::None) {
        out.kind = watch->expired();
        out.message = timeoutMessage(out.kind, timeouts);
    } else if (status.isValid() && status.toInt() > 0) {
        out.status = status.toInt();
        out.body = reply->readAll();
        out.headers = reply->rawHeaderPairs();
        if (out.status < 200 || out.status > 299) {
            out.kind = TransportErrorKind::BadResponse;
            out.message = reply->errorString();
        }
    } else if (error == QNetworkReply::NoError) {
        // Finished without a status (should not happen over HTTP): treat as an empty answer.
        out.kind = TransportErrorKind::Unknown;
        out.message = QStringLiteral("No HTTP status in the answer");
    } else {
        out.message = reply->errorString();
        if (error == QNetworkReply::SslHandshakeFailedError)
            out.kind = TransportErrorKind::BadCertificate;
        else if (error == QNetworkReply::OperationCanceledError)
            out.kind = TransportErrorKind::Cancelled;
        else if (!watch->connected() && isConnectPhaseError(error))
            out.kind = TransportErrorKind::ConnectionError;
        else
            out.kind = TransportErrorKind::Unknown;
    }
    reply->deleteLater();
    co_return out;
}

} // namespace

namespace {
QPointer<QNetworkAccessManager> &sharedManager()
{
    static QPointer<QNetworkAccessManager> manager;
    return manager;
}
}

QNetworkAccessManager *HttpTransport::network()
{
    QPointer<QNetworkAccessManager> &manager = sharedManager();
    if (!manager) {
        // Owned by the application object as a last resort; normally shut down before the
        // application is torn down (see shutdown()).
        manager = new QNetworkAccessManager(QCoreApplication::instance());
        manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, manager,
                         &HttpTransport::shutdown);
    }
    return manager;
}

void HttpTransport::shutdown()
{
    // The manager's worker thread must stop while the application object still exists: once the
    // application's destructor has begun, an event delivered by that thread crashes the process.
    delete sharedManager().data();
}

QCoro::Task<HttpOutcome> HttpTransport::send(QNetworkRequest request, QByteArray verb, QByteArray body,
                                             HttpTimeouts timeouts)
{
    request.setTransferTimeout(0);  // our own phase clocks decide
    QNetworkReply *reply = body.isEmpty() ? network()->sendCustomRequest(request, verb)
                                          : network()->sendCustomRequest(request, verb, body);
    co_return co_await finish(reply, timeouts, !body.isEmpty(), {});
}

QCoro::Task<HttpOutcome> HttpTransport::download(QNetworkRequest request, HttpTimeouts timeouts, qint64 maxBytes)
{
    request.setTransferTimeout(0);
    QNetworkReply *reply = network()->get(request);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64 total) {
        if (received > maxBytes || total > maxBytes) {
            reply->setProperty(kTooLarge, true);
            reply->abort();
        }
    });
    co_return co_await finish(reply, timeouts, false, {});
}

QCoro::Task<HttpOutcome> HttpTransport::postMultipart(QNetworkRequest request, QHttpMultiPart *form,
                                                      HttpTimeouts timeouts, UploadProgress progress)
{
    request.setTransferTimeout(0);
    QNetworkReply *reply = network()->post(request, form);
    form->setParent(reply);
    co_return co_await finish(reply, timeouts, true, std::move(progress));
}
