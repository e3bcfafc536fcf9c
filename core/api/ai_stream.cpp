#include "core/api/ai_stream.h"

#include "core/api/http_transport.h"
#include "core/model/core_report_model.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>
#include <QCoroNetworkReply>

namespace {

const QString kSeparator = QStringLiteral("\n\n");
const QString kIoErrorCode = QStringLiteral("STREAM_IO_ERROR");
const QString kConnectErrorCode = QStringLiteral("STREAM_CONNECT_FAILED");

bool present(const QJsonValue &value)
{
    return !value.isUndefined() && !value.isNull();
}

AiErrorEvent makeErrorEvent(const QString &message, const std::optional<QString> &code)
{
    AiErrorEvent event;
    event.message = message;
    event.code = code;
    return event;
}

// The event the name selects, built from the block's object; nothing for any other name or
// for an object whose fields have the wrong type.
std::optional<AiAnyStreamEvent> buildEvent(const QString &name, const QJsonObject &map, QStringView data)
{
    QString problem;
    if (name == QLatin1String("start")) {
        AiStartEvent event;
        event.callLogId = reportValueText(map.value(QStringLiteral("callLogId")));
        event.cached = map.value(QStringLiteral("cached")) == QJsonValue(true);
        event.credit = AiCreditInfo::tryFromJson(map.value(QStringLiteral("credit")), &problem);
        if (!problem.isEmpty())
            return std::nullopt;
        return event;
    }
    if (name == QLatin1String("delta")) {
        AiDeltaEvent event;
        event.field = reportValueText(map.value(QStringLiteral("field")));
        event.text = reportValueText(map.value(QStringLiteral("text")));
        return event;
    }
    if (name == QLatin1String("done")) {
        AiDoneEvent event;
        event.output = map.value(QStringLiteral("output")).toObject();
        const std::optional<JsonNode> written = JsonNode::parse(data);
        const JsonNode *writtenOutput = written ? written->member(u"output") : nullptr;
        event.writtenOutput = writtenOutput && writtenOutput->isObject() ? *writtenOutput
                                                                         : JsonNode::fromJson(event.output);
        const std::optional<AiUsage> usage = AiUsage::fromJson(map.value(QStringLiteral("usage")), &problem);
        event.credit = AiCreditInfo::tryFromJson(map.value(QStringLiteral("credit")), &problem);
        if (!usage || !problem.isEmpty())
            return std::nullopt;
        event.usage = *usage;
        const QJsonValue duration = map.value(QStringLiteral("durationMs"));
        event.durationMs = duration.isDouble() ? qint64(duration.toDouble()) : 0;
        const QJsonValue charged = map.value(QStringLiteral("chargedUsd"));
        if (charged.isDouble())
            event.chargedUsd = charged.toDouble();
        return event;
    }
    if (name == QLatin1String("error")) {
        AiErrorEvent event;
        event.message = reportValueText(map.value(QStringLiteral("message")));
        const QJsonValue code = map.value(QStringLiteral("code"));
        if (present(code))
            event.code = reportValueText(code);
        const QJsonValue payload = map.value(QStringLiteral("payload"));
        if (payload.isObject())
            event.payload = payload.toObject();
        return event;
    }
    return std::nullopt;
}

} // namespace

std::optional<AiCreditInfo> AiErrorEvent::creditInfo() const
{
    if (!payload)
        return std::nullopt;
    return AiCreditInfo::tryFromJson(*payload);
}

// ---- AiEventStreamParser ---------------------------------------------------------------------

std::optional<AiAnyStreamEvent> AiEventStreamParser::parseBlock(QStringView block)
{
    std::optional<QString> name;
    bool hadEventLine = false;
    QStringList data;
    for (QStringView line : block.split(u'\n')) {
        if (line.startsWith(u':'))
            continue;
        if (line.startsWith(u"event:")) {
            hadEventLine = true;
            name = line.mid(6).trimmed().toString();
        } else if (line.startsWith(u"data:")) {
            data << line.mid(5).trimmed().toString();
        }
    }
    if (data.isEmpty())
        return std::nullopt;
    const QString joined = data.join(QLatin1Char('\n'));
    const QJsonDocument doc = QJsonDocument::fromJson(joined.toUtf8());
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject map = doc.object();
    if (!hadEventLine) {
        const QJsonValue type = map.value(QStringLiteral("type"));
        if (present(type))
            name = reportValueText(type);
    }
    if (!name)
        return std::nullopt;
    return buildEvent(*name, map, joined);
}

bool AiEventStreamParser::feed(QStringView text, const std::function<bool(AiAnyStreamEvent &&)> &deliver)
{
    m_pending.append(text);
    // Every completed block leaves the pending text before any event is handed on.
    QList<AiAnyStreamEvent> events;
    qsizetype from = 0;
    qsizetype at = m_pending.indexOf(kSeparator, qMax<qsizetype>(0, m_scanned - 1));
    while (at >= 0) {
        if (std::optional<AiAnyStreamEvent> event = parseBlock(QStringView(m_pending).mid(from, at - from)))
            events.append(std::move(*event));
        from = at + kSeparator.size();
        at = m_pending.indexOf(kSeparator, from);
    }
    if (from > 0)
        m_pending.remove(0, from);
    m_scanned = m_pending.size();
    for (AiAnyStreamEvent &event : events) {
        if (!deliver(std::move(event)))
            break;
    }
    return m_pending.size() <= kMaxPending;
}

// ---- the transport ---------------------------------------------------------------------------

namespace {

class IoAiStreamConnection : public AiStreamConnection
{
public:
    explicit IoAiStreamConnection(QNetworkReply *reply) : m_reply(reply) {}

    int statusCode() const override { return m_status; }
    bool cancelled() const override { return m_cancelled; }
    void cancel() override
    {
        if (m_cancelled)
            return;
        m_cancelled = true;
        if (m_reply && m_reply->isRunning())
            m_reply->abort();
    }
    void setStatus(int status) { m_status = status; }
    QNetworkReply *reply() const { return m_reply; }

private:
    QPointer<QNetworkReply> m_reply;
    int m_status = 0;
    bool m_cancelled = false;
};

} // namespace

// Everything one run needs after start() has begun: the handle may be gone by then.
struct AiStreamHandle::Run
{
    QJsonObject body;
    AiHeaderProvider headerProvider;
    QString address;
    int connectTimeoutMs = kConnectTimeoutMs;
    std::function<void(const AiStartEvent &)> onStart;
    std::function<void(const QString &, const QString &)> onDelta;
    std::function<void(const AiDoneEvent &)> onDone;
    std::function<void(const AiErrorEvent &)> onError;

    bool detached = false;         // the handle went away: no more callbacks
    bool cancelRequested = false;  // cancelled before the request was open
    bool connectTimedOut = false;
    bool completed = false;
    AiStreamResult result;
    std::optional<AiDoneEvent> doneEvent;
    std::optional<AiErrorEvent> errorEvent;
    std::unique_ptr<IoAiStreamConnection> connection;
    QStringDecoder decoder{QStringDecoder::Utf8};
    AiEventStreamParser parser;
    QByteArray errorBody;

    // Hands one event on; answers false once the run is over or nobody listens.
    bool dispatch(AiAnyStreamEvent &&any)
    {
        if (completed || detached)
            return false;
        if (auto *start = std::get_if<AiStartEvent>(&any)) {
            if (onStart)
                onStart(*start);
        } else if (auto *delta = std::get_if<AiDeltaEvent>(&any)) {
            if (onDelta)
                onDelta(delta->field, delta->text);
        } else if (auto *done = std::get_if<AiDoneEvent>(&any)) {
            doneEvent = *done;
            if (onDone)
                onDone(*done);
        } else if (auto *error = std::get_if<AiErrorEvent>(&any)) {
            errorEvent = *error;
            if (onError)
                onError(*error);
        }
        return !completed && !detached;
    }

    // Ends the run with a failure of its own; the service's error event, when one came, is the
    // one reported, and onError is called only when none came.
    void fail(const QString &message, const QString &code)
    {
        if (completed)
            return;
        const bool earlier = errorEvent.has_value();
        if (!earlier)
            errorEvent = makeErrorEvent(message, code);
        completed = true;
        result = {false, errorEvent};
        if (!earlier && !detached && onError)
            onError(*errorEvent);
    }

    void succeedOrNot()
    {
        if (completed)
            return;
        completed = true;
        result = {doneEvent.has_value() && !errorEvent.has_value(), errorEvent};
    }

    // The status other than 200: the answer's JSON "message" (else "error") and its "error" as
    // the code; any other body gives "HTTP <status>".
    void refuse(int status)
    {
        if (completed)
            return;
        const QString text = decoder.decode(errorBody);
        QString message = QStringLiteral("HTTP %1").arg(status);
        std::optional<QString> code;
        const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
        if (doc.isObject()) {
            const QJsonObject map = doc.object();
            const QJsonValue serverMessage = map.value(QStringLiteral("message"));
            const QJsonValue serverError = map.value(QStringLiteral("error"));
            if (present(serverMessage))
                message = reportValueText(serverMessage);
            else if (present(serverError))
                message = reportValueText(serverError);
            if (present(serverError))
                code = reportValueText(serverError);
        }
        errorEvent = makeErrorEvent(message, code);
        completed = true;
        result = {false, errorEvent};
        if (!detached && onError)
            onError(*errorEvent);
    }

    // Reads what has arrived: the event stream of a 200 answer, the bounded body of any other.
    void read(QNetworkReply *reply)
    {
        if (completed)
            return;
        const QByteArray chunk = reply->readAll();
        if (chunk.isEmpty())
            return;
        if (connection->statusCode() != 200) {
            if (errorBody.size() + chunk.size() > kMaxErrorBody) {
                fail(QStringLiteral("stream_io_error: error answer larger than 64 KiB"), kIoErrorCode);
                reply->abort();
                return;
            }
            errorBody += chunk;
            return;
        }
        const QString text = decoder.decode(chunk);
        const bool withinBound = parser.feed(text, [this](AiAnyStreamEvent &&event) { return dispatch(std::move(event)); });
        if (!withinBound) {
            fail(QStringLiteral("stream_io_error: unfinished event text larger than 4 MiB"), kIoErrorCode);
            reply->abort();
        }
    }
};

AiStreamHandle::AiStreamHandle(QJsonObject body, AiHeaderProvider headerProvider, QString address)
    : m_body(std::move(body))
    , m_headerProvider(std::move(headerProvider))
    , m_address(std::move(address))
{
}

AiStreamHandle::~AiStreamHandle()
{
    if (!m_run)
        return;
    m_run->detached = true;
    cancel();
}

AiStreamConnection *AiStreamHandle::connection() const
{
    return m_run ? m_run->connection.get() : nullptr;
}

void AiStreamHandle::cancel()
{
    if (!m_run)
        return;
    if (m_run->connection)
        m_run->connection->cancel();
    else
        m_run->cancelRequested = true;
}

QCoro::Task<AiStreamResult> AiStreamHandle::start()
{
    auto run = std::make_shared<Run>();
    run->body = m_body;
    run->headerProvider = m_headerProvider;
    run->address = m_address;
    run->connectTimeoutMs = m_connectTimeoutMs;
    run->onStart = onStart;
    run->onDelta = onDelta;
    run->onDone = onDone;
    run->onError = onError;
    m_run = run;

    // From here on only `run` is used: the handle may be destroyed at any suspension.
    const HeaderList headers = co_await run->headerProvider();
    if (run->cancelRequested || run->detached) {
        run->fail(QStringLiteral("stream_io_error: cancelled"), kIoErrorCode);
        co_return run->result;
    }

    QNetworkRequest request{QUrl(run->address)};
    for (const auto &header : headers)
        request.setRawHeader(header.first, header.second);
    request.setRawHeader("Accept", "text/event-stream");
    request.setRawHeader("Cache-Control", "no-cache, no-transform");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));

    QNetworkReply *reply =
        HttpTransport::network()->post(request, QJsonDocument(run->body).toJson(QJsonDocument::Compact));
    run->connection = std::make_unique<IoAiStreamConnection>(reply);

    // Only the connection has a limit; once the headers are in, the answer may stream for as
    // long as the service writes.
    auto *connectTimer = new QTimer(reply);
    connectTimer->setSingleShot(true);
    QObject::connect(connectTimer, &QTimer::timeout, reply, [run, reply] {
        run->connectTimedOut = true;
        reply->abort();
    });
    connectTimer->start(run->connectTimeoutMs);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [run, reply, connectTimer] {
        connectTimer->stop();
        run->connection->setStatus(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [run, reply] { run->read(reply); });

    co_await qCoro(reply).waitForFinished();
    connectTimer->stop();
    reply->deleteLater();
    if (run->completed)
        co_return run->result;

    const int status = run->connection->statusCode();
    const QNetworkReply::NetworkError error = reply->error();
    // Qt reports answers with an error status as errors above the transport range.
    const bool transportFailed = error != QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError;
    if (run->connection->cancelled()) {
        run->fail(QStringLiteral("stream_io_error: ") + reply->errorString(), kIoErrorCode);
    } else if (status == 0 || run->connectTimedOut) {
        const QString why = run->connectTimedOut
                                ? QStringLiteral("no answer within %1 ms").arg(run->connectTimeoutMs)
                                : reply->errorString();
        run->fail(QStringLiteral("stream_connect_failed: ") + why, kConnectErrorCode);
    } else if (status != 200) {
        run->read(reply);
        if (transportFailed)
            run->fail(QStringLiteral("stream_connect_failed: ") + reply->errorString(), kConnectErrorCode);
        else
            run->refuse(status);
    } else {
        run->read(reply);
        if (transportFailed)
            run->fail(QStringLiteral("stream_io_error: ") + reply->errorString(), kIoErrorCode);
        else
            run->succeedOrNot();
    }
    co_return run->result;
}
