#pragma once

#include "core/api/ai_records.h"
#include "core/api/provider_controller.h"

#include <QJsonObject>
#include <QString>
#include <QStringView>
#include <QCoroTask>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

// ---- the events of a streamed AI answer ----

enum class AiStreamEventType { start, delta, done, error };

class AiStreamEvent
{
public:
    virtual ~AiStreamEvent() = default;
    virtual AiStreamEventType type() const = 0;
};

class AiStartEvent : public AiStreamEvent
{
public:
    AiStreamEventType type() const override { return AiStreamEventType::start; }
    QString callLogId;
    bool cached = false;  // the service answers from a stored result
    std::optional<AiCreditInfo> credit;
};

class AiDeltaEvent : public AiStreamEvent
{
public:
    AiStreamEventType type() const override { return AiStreamEventType::delta; }
    QString field;
    QString text;
};

class AiDoneEvent : public AiStreamEvent
{
public:
    AiStreamEventType type() const override { return AiStreamEventType::done; }
    QJsonObject output;
    JsonNode writtenOutput;  // the same map in the order the service wrote it
    AiUsage usage;
    qint64 durationMs = 0;
    std::optional<double> chargedUsd;
    std::optional<AiCreditInfo> credit;
};

class AiErrorEvent : public AiStreamEvent
{
public:
    AiStreamEventType type() const override { return AiStreamEventType::error; }
    QString message;
    std::optional<QString> code;
    std::optional<QJsonObject> payload;

    // The current credit the service puts into the payload of a credit error.
    std::optional<AiCreditInfo> creditInfo() const;
};

using AiAnyStreamEvent = std::variant<AiStartEvent, AiDeltaEvent, AiDoneEvent, AiErrorEvent>;

// The outcome of one streamed run.
struct AiStreamResult
{
    bool ok = false;  // a done event arrived and no error event
    std::optional<AiErrorEvent> error;
};

// ---- the event-stream format ----

// Cuts the decoded text of an event stream into blocks at each empty line ("\n\n"; a carriage
// return is no part of a separator) and reads the event of each block. The pending text holds
// only the unfinished tail; it is bounded, so a stream that never ends a block cannot grow it
// without limit.
class AiEventStreamParser
{
public:
    // The most pending text (UTF-16 units, 4 MiB of text) before the stream counts as broken.
    static constexpr qsizetype kMaxPending = 4 * 1024 * 1024;

    // Appends text and hands the event of every completed block to `deliver`, in order. A
    // callback may stop the reading: `deliver` answers false to stop. Answers false when the
    // pending text passed its bound (nothing more is read then).
    bool feed(QStringView text, const std::function<bool(AiAnyStreamEvent &&)> &deliver);
    const QString &pending() const { return m_pending; }

    // The event of one block (without its separator), or nothing for a block that has none.
    static std::optional<AiAnyStreamEvent> parseBlock(QStringView block);

private:
    QString m_pending;
    qsizetype m_scanned = 0;  // the pending text before this holds no separator
};

// ---- the transport ----

// The open request of a streamed run.
class AiStreamConnection
{
public:
    virtual ~AiStreamConnection() = default;
    // The answer's status; 0 before (or without) an answer.
    virtual int statusCode() const = 0;
    virtual bool cancelled() const = 0;
    // Aborts the request once; errors while aborting are ignored.
    virtual void cancel() = 0;
};

using AiHeaderProvider = std::function<QCoro::Task<HeaderList>()>;

// One streamed request: sends the body, turns the answer's event stream into the four
// callbacks, and completes once the answer has ended, failed or been refused. Set the
// callbacks after construction and before start(); start once.
//
// The run keeps its own state, so the handle may go away at any time: a handle that is
// destroyed aborts its request and calls none of its callbacks any more.
class AiStreamHandle
{
public:
    AiStreamHandle(QJsonObject body, AiHeaderProvider headerProvider, QString address);
    ~AiStreamHandle();
    AiStreamHandle(const AiStreamHandle &) = delete;
    AiStreamHandle &operator=(const AiStreamHandle &) = delete;

    std::function<void(const AiStartEvent &)> onStart;
    std::function<void(const QString &field, const QString &text)> onDelta;
    std::function<void(const AiDoneEvent &)> onDone;
    std::function<void(const AiErrorEvent &)> onError;

    // The limit for the status line and headers to arrive (no limit applies to the body).
    static constexpr int kConnectTimeoutMs = 30'000;
    void setConnectTimeoutMs(int ms) { m_connectTimeoutMs = ms; }

    // The largest error answer (a status other than 200) that is read.
    static constexpr qsizetype kMaxErrorBody = 64 * 1024;

    QCoro::Task<AiStreamResult> start();
    // Aborts the request; the run ends as a broken stream ("STREAM_IO_ERROR").
    void cancel();

    const QString &address() const { return m_address; }
    const QJsonObject &body() const { return m_body; }
    // The open request, or nullptr before start().
    AiStreamConnection *connection() const;

    struct Run;

private:
    QJsonObject m_body;
    AiHeaderProvider m_headerProvider;
    QString m_address;
    int m_connectTimeoutMs = kConnectTimeoutMs;
    std::shared_ptr<Run> m_run;
};
