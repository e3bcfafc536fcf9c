#include "core/api/ai_api.h"
#include "tests/support/rest_test.h"

#include <QJsonArray>
#include <QPointer>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// ---- the format ----

// One line per event, for comparing what two readings delivered.
QString describe(const AiAnyStreamEvent &any)
{
    if (auto *e = std::get_if<AiStartEvent>(&any))
        return QStringLiteral("start %1 %2 %3").arg(e->callLogId).arg(e->cached).arg(e->credit ? e->credit->balance : -1);
    if (auto *e = std::get_if<AiDeltaEvent>(&any))
        return QStringLiteral("delta %1 %2").arg(e->field, e->text);
    if (auto *e = std::get_if<AiDoneEvent>(&any))
        return QStringLiteral("done %1 %2 %3").arg(e->writtenOutput.toCompactJson()).arg(e->durationMs).arg(e->usage.costUsd);
    const auto &e = std::get<AiErrorEvent>(any);
    return QStringLiteral("error %1 %2").arg(e.message, e.code.value_or(QStringLiteral("-")));
}

// Reads bytes as the handle does: one decoder for the whole stream, then the block parser.
class Reader
{
public:
    void feed(const QByteArray &bytes)
    {
        const QString text = m_decoder.decode(bytes);
        const bool within = m_parser.feed(text, [this](AiAnyStreamEvent &&event) {
            events << describe(event);
            return true;
        });
        EXPECT_TRUE(within);
        EXPECT_FALSE(m_parser.pending().contains(QStringLiteral("\n\n")));
    }
    QStringList events;

private:
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    AiEventStreamParser m_parser;
};

QStringList readAll(const QByteArray &stream)
{
    Reader reader;
    reader.feed(stream);
    return reader.events;
}

struct BlockCase
{
    std::string name;
    QString block;
    QString event;  // empty: no event
};

class AiStreamBlock : public ::testing::TestWithParam<BlockCase>
{
};

TEST_P(AiStreamBlock, GivesItsEvent)
{
    const std::optional<AiAnyStreamEvent> event = AiEventStreamParser::parseBlock(GetParam().block);
    EXPECT_EQ(event ? describe(*event) : QString(), GetParam().event);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, AiStreamBlock,
    ::testing::Values(
        BlockCase{"Delta", "event: delta\ndata: {\"field\":\"narrative\",\"text\":\"Merhaba\"}",
                  "delta narrative Merhaba"},
        BlockCase{"CommentsOnly", ": ping\n: pong", ""},
        BlockCase{"TypeWithoutEventLine", "data: {\"type\":\"done\",\"output\":{\"a\":1}}", "done {\"a\":1} 0 0"},
        BlockCase{"EventLineWins", "event: start\ndata: {\"type\":\"delta\",\"callLogId\":7}", "start 7 0 -1"},
        BlockCase{"TwoDataLines", "event: done\ndata: {\ndata: }", "done {} 0 0"},
        BlockCase{"NotJson", "event: delta\ndata: {oops", ""},
        BlockCase{"NotAnObject", "event: delta\ndata: [1]", ""},
        BlockCase{"BlankEventName", "event:   \ndata: {\"type\":\"delta\"}", ""},
        BlockCase{"UnknownName", "event: Delta\ndata: {}", ""},
        BlockCase{"NoData", "event: done", ""},
        BlockCase{"LaterEventLineWins", "event: start\nevent: error\ndata: {\"message\":\"m\",\"code\":\"C\"}",
                  "error m C"},
        BlockCase{"TrimmedWithCarriageReturns", "event: delta \r\ndata:  {\"text\":\"x\"} \r", "delta  x"},
        BlockCase{"ErrorWithoutCode", "event: error\ndata: {\"payload\":{\"balance\":2}}", "error  -"},
        BlockCase{"WrongCreditType", "event: start\ndata: {\"credit\":{\"balance\":\"9\"}}", ""},
        BlockCase{"DoneInFull",
                  "event: done\ndata: {\"output\":{\"skor\":5.0,\"a\":\"b\"},\"usage\":{\"costUsd\":0.01},"
                  "\"durationMs\":1200,\"chargedUsd\":0.02,\"creditCost\":1}",
                  "done {\"skor\":5.0,\"a\":\"b\"} 1200 0.01"}),
    CaseName());

TEST(AiStreamFormat, ErrorEventCarriesTheCreditOfItsPayload)
{
    const std::optional<AiAnyStreamEvent> event = AiEventStreamParser::parseBlock(
        u"event: error\ndata: {\"message\":\"Kredi yok\",\"code\":\"AI_INSUFFICIENT_CREDIT\",\"payload\":{\"balance\":3}}");
    ASSERT_TRUE(event);
    const auto &error = std::get<AiErrorEvent>(*event);
    ASSERT_TRUE(error.creditInfo());
    EXPECT_EQ(error.creditInfo()->balance, 3);
}

TEST(AiStreamFormat, BlocksBeforeAndAfterABadOneArrive)
{
    const QByteArray stream = "event: delta\ndata: {\"text\":\"a\"}\n\nevent: delta\ndata: {bad\n\n"
                              "event: delta\ndata: {\"text\":\"b\"}\n\nevent: delta\ndata: {\"text\":\"c\"}";
    EXPECT_EQ(readAll(stream), (QStringList{"delta  a", "delta  b"}));
}

TEST(AiStreamFormat, CarriageReturnsDoNotSeparateBlocks)
{
    EXPECT_TRUE(readAll("event: delta\r\ndata: {\"text\":\"a\"}\r\n\r\n").isEmpty());
    EXPECT_EQ(readAll("event: delta\r\ndata: {\"text\":\"a\"}\r\n\n"), QStringList{"delta  a"});
}

TEST(AiStreamFormat, ABlockIsDeliveredByTheChunkThatEndsItsSeparator)
{
    Reader reader;
    reader.feed("event: del");
    reader.feed("ta\ndata: {\"text\":\"ş\"}\n");
    EXPECT_TRUE(reader.events.isEmpty());
    reader.feed("\nevent");
    EXPECT_EQ(reader.events, QStringList{"delta  ş"});
}

TEST(AiStreamFormat, ALetterSplitAcrossChunksArrivesWhole)
{
    const QByteArray letter = QStringLiteral("ğ").toUtf8();
    ASSERT_EQ(letter.size(), 2);
    Reader reader;
    reader.feed("data: {\"type\":\"delta\",\"text\":\"" + letter.left(1));
    reader.feed(letter.mid(1) + "\"}\n\n");
    EXPECT_EQ(reader.events, QStringList{"delta  ğ"});
}

// A stream of random events, comments, stray lines and carriage returns.
QByteArray randomStream(QRandomGenerator &random)
{
    const QStringList texts{"Merhaba", "çığ öşü", "İyi günler", "a\\nb", "😀 ok", "", "{}", "x\\\"y"};
    QByteArray stream;
    for (int i = random.bounded(5, 25); i > 0; --i) {
        switch (random.bounded(7)) {
        case 0: stream += ": yorum\n\n"; break;
        case 1: stream += "event: start\ndata: {\"callLogId\":\"c" + QByteArray::number(i) + "\",\"cached\":true}\n\n"; break;
        case 2: stream += "event: done\r\ndata: {\"output\":{\"b\":1,\"a\":" + QByteArray::number(i) + ".0}}\n\n"; break;
        case 3: stream += "id: 4\nevent: error\ndata: {\"message\":\"hata\",\"code\":\"C\"}\n\n"; break;
        case 4: stream += "data: {\n data: \"type\": \"delta\" }\n\n"; break;
        default:
            stream += "event: delta\ndata: {\"field\":\"narrative\",\"text\":\"" +
                      texts.at(random.bounded(int(texts.size()))).toUtf8() + "\"}\n\n";
        }
    }
    stream += "event: delta\ndata: {\"text\":\"unfinished\"}\n";
    return stream;
}

TEST(AiStreamFuzz, EverySplitPointGivesTheSameEvents)
{
    for (quint32 seed : {1u, 7u, 42u, 2024u}) {
        QRandomGenerator random(seed);
        const QByteArray stream = randomStream(random);
        const QStringList whole = readAll(stream);
        ASSERT_FALSE(whole.isEmpty());
        EXPECT_FALSE(whole.contains("delta  unfinished"));
        for (qsizetype at = 0; at <= stream.size(); ++at) {
            Reader reader;
            reader.feed(stream.left(at));
            reader.feed(stream.mid(at));
            ASSERT_EQ(reader.events, whole) << "seed " << seed << " split at " << at;
        }
        // Three chunks at random points, many times over.
        for (int round = 0; round < 200; ++round) {
            qsizetype a = random.bounded(int(stream.size()) + 1);
            qsizetype b = random.bounded(int(stream.size()) + 1);
            if (a > b)
                std::swap(a, b);
            Reader reader;
            reader.feed(stream.left(a));
            reader.feed(stream.mid(a, b - a));
            reader.feed(stream.mid(b));
            ASSERT_EQ(reader.events, whole) << "seed " << seed;
        }
    }
}

TEST(AiStreamFuzz, RandomBytesNeverBreakTheReader)
{
    for (quint32 seed : {3u, 99u, 31337u}) {
        QRandomGenerator random(seed);
        Reader reader;
        for (int chunk = 0; chunk < 400; ++chunk) {
            QByteArray bytes(random.bounded(1, 64), Qt::Uninitialized);
            for (char &b : bytes) {
                // Mostly the stream's own characters, with NULs and broken UTF-8 among them.
                const int pick = random.bounded(10);
                b = pick < 3 ? "\n\n:{}\"d"[random.bounded(7)] : pick == 3 ? '\0' : char(random.bounded(256));
            }
            reader.feed(bytes);
        }
    }
}

// ---- the handle over HTTP ----

// A loopback HTTP server that answers one request with a scripted, chunked answer: pieces
// written after given pauses, then a proper end, a reset, or nothing (the answer stays open).
class ScriptedStreamServer
{
public:
    enum class Ending { end, reset, hold };
    struct Piece
    {
        int afterMs = 0;
        QByteArray bytes;
    };

    ScriptedStreamServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(&m_server);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { receive(socket); });
            }
        });
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1/ai/api/1234/ai/run-stream").arg(m_server.serverPort()); }
    void answer(int status, QList<Piece> pieces, Ending ending = Ending::end, QByteArray contentType = "text/event-stream")
    {
        m_status = status;
        m_pieces = std::move(pieces);
        m_ending = ending;
        m_contentType = std::move(contentType);
    }
    QByteArray request() const { return m_request; }
    QByteArray requestHeader(const QByteArray &name) const
    {
        for (const QByteArray &line : m_request.left(m_request.indexOf("\r\n\r\n")).split('\n')) {
            if (line.toLower().startsWith(name.toLower() + ':'))
                return line.mid(name.size() + 1).trimmed();
        }
        return {};
    }
    QByteArray requestBody() const { return m_request.mid(m_request.indexOf("\r\n\r\n") + 4); }
    QTcpSocket *socket() const { return m_socket; }

private:
    void receive(QTcpSocket *socket)
    {
        m_request += socket->readAll();
        const qsizetype end = m_request.indexOf("\r\n\r\n");
        if (end < 0 || m_socket)
            return;
        const qsizetype length = requestHeader("content-length").toLongLong();
        if (m_request.size() < end + 4 + length)
            return;
        m_socket = socket;
        socket->write("HTTP/1.1 " + QByteArray::number(m_status) + " X\r\nContent-Type: " + m_contentType +
                      "\r\nTransfer-Encoding: chunked\r\n\r\n");
        socket->flush();
        int at = 0;
        for (const Piece &piece : std::as_const(m_pieces)) {
            at += piece.afterMs;
            QTimer::singleShot(at, socket, [socket, bytes = piece.bytes] {
                socket->write(QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n");
                socket->flush();
            });
        }
        QTimer::singleShot(at + 5, socket, [this, socket] {
            if (m_ending == Ending::end) {
                socket->write("0\r\n\r\n");
                socket->disconnectFromHost();
            } else if (m_ending == Ending::reset) {
                socket->abort();
            }
        });
    }

    QTcpServer m_server;
    QByteArray m_request;
    QPointer<QTcpSocket> m_socket;
    int m_status = 200;
    QList<Piece> m_pieces;
    Ending m_ending = Ending::end;
    QByteArray m_contentType;
};

// What one run handed to its callbacks.
struct Seen
{
    QStringList events;
    int errors = 0;
};

class AiStreamHandleTest : public RestTest
{
protected:
    void SetUp() override
    {
        RestTest::SetUp();
        signIn("tok", "1234");
    }

    std::unique_ptr<AiStreamHandle> handleOn(const QString &url, Seen &seen)
    {
        auto handle = std::make_unique<AiStreamHandle>(QJsonObject{{"skillCode", "s"}, {"input", QJsonObject{}}},
                                                       [] { return ProviderController().getHeaders(); }, url);
        handle->onStart = [&seen](const AiStartEvent &e) { seen.events << describe(e); };
        handle->onDelta = [&seen](const QString &field, const QString &text) { seen.events << "delta " + field + " " + text; };
        handle->onDone = [&seen](const AiDoneEvent &e) { seen.events << describe(e); };
        handle->onError = [&seen](const AiErrorEvent &e) {
            ++seen.errors;
            seen.events << describe(e);
        };
        return handle;
    }

    ScriptedStreamServer server;
};

TEST_F(AiStreamHandleTest, StreamsTheEventsAsTheyArrive)
{
    const QByteArray letter = QStringLiteral("ş").toUtf8();
    server.answer(200, {{0, "event: start\ndata: {\"callLogId\":\"c1\",\"credit\":{\"balance\":5}}\n\n: ping\n\n"
                            "event: delta\ndata: {\"field\":\"narrative\",\"text\":\"Mer" + letter.left(1)},
                        {20, letter.mid(1) + "a\"}\n"},
                        {20, "\nevent: done\ndata: {\"output\":{\"z\":1,\"a\":2}}\n\nevent: delta\ndata: {\"text\":\"x\"}"}});
    Seen seen;
    auto handle = handleOn(server.url(), seen);
    const AiStreamResult result = runTask(handle->start());
    EXPECT_TRUE(result.ok);
    EXPECT_FALSE(result.error);
    EXPECT_EQ(seen.events, (QStringList{"start c1 0 5", "delta narrative Merşa", "done {\"z\":1,\"a\":2} 0 0"}));
    EXPECT_EQ(handle->connection()->statusCode(), 200);

    EXPECT_TRUE(server.request().startsWith("POST /ai/api/1234/ai/run-stream HTTP/1.1"));
    EXPECT_EQ(server.requestHeader("accept"), "text/event-stream");
    EXPECT_EQ(server.requestHeader("cache-control"), "no-cache, no-transform");
    EXPECT_EQ(server.requestHeader("content-type"), "application/json");
    EXPECT_EQ(server.requestHeader("x-parse-session-token"), "tok");
    EXPECT_EQ(server.requestHeader("x-tenant-id"), "1234");
    EXPECT_EQ(QJsonDocument::fromJson(server.requestBody()).object(),
              (QJsonObject{{"skillCode", "s"}, {"input", QJsonObject{}}}));
}

struct OutcomeCase
{
    std::string name;
    int status;
    QByteArray body;
    ScriptedStreamServer::Ending ending;
    bool ok;
    QString error;  // "message code" of the result's error; empty: none
    int onErrorCalls;
};

class AiStreamOutcome : public AiStreamHandleTest, public ::testing::WithParamInterface<OutcomeCase>
{
};

TEST_P(AiStreamOutcome, EndsAsTheAnswerSays)
{
    const OutcomeCase &c = GetParam();
    server.answer(c.status, {{0, c.body}}, c.ending, c.status == 200 ? "text/event-stream" : "application/json");
    Seen seen;
    auto handle = handleOn(server.url(), seen);
    const AiStreamResult result = runTask(handle->start());
    EXPECT_EQ(result.ok, c.ok);
    const QString error = result.error ? result.error->message + " " + result.error->code.value_or("-") : QString();
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(seen.errors, c.onErrorCalls);
}

const QByteArray kStart = "event: start\ndata: {\"callLogId\":\"c\"}\n\nevent: delta\ndata: {\"text\":\"a\"}\n\n";
const QByteArray kDone = "event: done\ndata: {\"output\":{}}\n\n";
const QByteArray kError = "event: error\ndata: {\"message\":\"Sağlayıcı meşgul\",\"code\":\"AI_PROVIDER_RATE_LIMIT\"}\n\n";

INSTANTIATE_TEST_SUITE_P(
    Answers, AiStreamOutcome,
    ::testing::Values(
        OutcomeCase{"Done", 200, kStart + kDone, ScriptedStreamServer::Ending::end, true, "", 0},
        OutcomeCase{"EndWithoutDone", 200, kStart, ScriptedStreamServer::Ending::end, false, "", 0},
        OutcomeCase{"ErrorEvent", 200, kStart + kError, ScriptedStreamServer::Ending::end, false,
                    "Sağlayıcı meşgul AI_PROVIDER_RATE_LIMIT", 1},
        OutcomeCase{"ErrorThenReset", 200, kStart + kError, ScriptedStreamServer::Ending::reset, false,
                    "Sağlayıcı meşgul AI_PROVIDER_RATE_LIMIT", 1},
        OutcomeCase{"DoneAndErrorEvent", 200, kStart + kDone + kError, ScriptedStreamServer::Ending::end, false,
                    "Sağlayıcı meşgul AI_PROVIDER_RATE_LIMIT", 1},
        OutcomeCase{"TwoErrorEvents", 200, kError + "event: error\ndata: {\"message\":\"ikinci\"}\n\n",
                    ScriptedStreamServer::Ending::end, false, "ikinci -", 2},
        OutcomeCase{"CreditRefused", 402, R"({"error":"AI_INSUFFICIENT_CREDIT","message":"Krediniz yetersiz"})",
                    ScriptedStreamServer::Ending::end, false, "Krediniz yetersiz AI_INSUFFICIENT_CREDIT", 1},
        OutcomeCase{"CodeOnly", 403, R"({"error":"AI_NOT_ENABLED"})", ScriptedStreamServer::Ending::end, false,
                    "AI_NOT_ENABLED AI_NOT_ENABLED", 1},
        OutcomeCase{"NullFields", 404, R"({"message":null,"error":null})", ScriptedStreamServer::Ending::end, false,
                    "HTTP 404 -", 1},
        OutcomeCase{"NotJson", 500, "Internal Server Error", ScriptedStreamServer::Ending::end, false, "HTTP 500 -", 1}),
    CaseName());

TEST_F(AiStreamHandleTest, RefusedConnectionFailsToConnect)
{
    Seen seen;
    auto handle = handleOn(TestApp::refusedBaseUrl() + "/1234/ai/run-stream", seen);
    const AiStreamResult result = runTask(handle->start());
    EXPECT_FALSE(result.ok);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->code, QStringLiteral("STREAM_CONNECT_FAILED"));
    EXPECT_TRUE(result.error->message.startsWith("stream_connect_failed: "));
    EXPECT_EQ(seen.errors, 1);
}

TEST_F(AiStreamHandleTest, NoAnswerWithinTheConnectLimitFailsToConnect)
{
    HangingListener hanging;
    Seen seen;
    auto handle = handleOn(QStringLiteral("http://127.0.0.1:%1/s").arg(hanging.port()), seen);
    handle->setConnectTimeoutMs(150);
    const AiStreamResult result = runTask(handle->start());
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->message, "stream_connect_failed: no answer within 150 ms");
    EXPECT_EQ(result.error->code, QStringLiteral("STREAM_CONNECT_FAILED"));
}

// Once the headers are in, a pause longer than the connect limit does not end the answer.
TEST_F(AiStreamHandleTest, TheConnectLimitStopsAtTheHeaders)
{
    server.answer(200, {{0, kStart}, {300, kDone}});
    Seen seen;
    auto handle = handleOn(server.url(), seen);
    handle->setConnectTimeoutMs(100);
    EXPECT_TRUE(runTask(handle->start()).ok);
}

TEST_F(AiStreamHandleTest, CancelEndsAsABrokenStreamOnce)
{
    server.answer(200, {{0, kStart}}, ScriptedStreamServer::Ending::hold);
    Seen seen;
    auto handle = handleOn(server.url(), seen);
    auto task = handle->start();
    ASSERT_TRUE(waitUntil([&] { return seen.events.size() == 2; }));
    handle->cancel();
    handle->cancel();
    const AiStreamResult result = runTask(std::move(task));
    EXPECT_FALSE(result.ok);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->code, QStringLiteral("STREAM_IO_ERROR"));
    EXPECT_EQ(seen.errors, 1);
    EXPECT_TRUE(handle->connection()->cancelled());
    handle->cancel();
    EXPECT_EQ(seen.errors, 1);
}

TEST_F(AiStreamHandleTest, AHandleThatGoesAwayCallsNothingMore)
{
    server.answer(200, {{0, kStart}, {50, kDone}});
    Seen seen;
    auto handle = handleOn(server.url(), seen);
    auto task = handle->start();
    ASSERT_TRUE(waitUntil([&] { return seen.events.size() == 2; }));
    handle.reset();
    EXPECT_FALSE(runTask(std::move(task)).ok);
    QTest::qWait(80);
    EXPECT_EQ(seen.events.size(), 2);
    EXPECT_EQ(seen.errors, 0);
}

TEST_F(AiStreamHandleTest, PendingTextBeyondItsBoundBreaksTheStream)
{
    server.answer(200, {{0, kStart}, {0, QByteArray(AiEventStreamParser::kMaxPending + 16, 'x')}},
                  ScriptedStreamServer::Ending::hold);
    Seen seen;
    auto handle = handleOn(server.url(), seen);
    const AiStreamResult result = runTask(handle->start());
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->code, QStringLiteral("STREAM_IO_ERROR"));
    EXPECT_EQ(seen.errors, 1);
}

TEST_F(AiStreamHandleTest, AnErrorAnswerBeyondItsBoundBreaksTheStream)
{
    server.answer(500, {{0, QByteArray(AiStreamHandle::kMaxErrorBody + 1, ' ')}}, ScriptedStreamServer::Ending::hold);
    Seen seen;
    auto handle = handleOn(server.url(), seen);
    const AiStreamResult result = runTask(handle->start());
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->code, QStringLiteral("STREAM_IO_ERROR"));
}

} // namespace
