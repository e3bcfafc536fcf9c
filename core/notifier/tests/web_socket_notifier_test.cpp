#include "core/notifier/web_socket_notifier.h"

#include "core/module/run_configuration.h"
#include "tests/support/log_capture.h"
#include "tests/support/sign_in.h"
#include "tests/support/test_app.h"
#include "tests/support/test_ws_server.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <deque>
#include <stdexcept>

namespace {

using std::chrono::milliseconds;

// A hand-driven clock: timers fire only when the test moves time forward.
class FakeScheduler : public WebSocketScheduler
{
public:
    struct Entry
    {
        milliseconds due;
        milliseconds interval;
        bool repeating;
        std::function<void()> onTimeout;
        bool alive = true;
    };

    class Handle : public Timer
    {
    public:
        explicit Handle(std::shared_ptr<Entry> entry) : m_entry(std::move(entry)) {}
        ~Handle() override { m_entry->alive = false; }

    private:
        std::shared_ptr<Entry> m_entry;
    };

    std::chrono::steady_clock::time_point now() const override { return std::chrono::steady_clock::time_point(m_now); }

    std::unique_ptr<Timer> start(milliseconds interval, bool repeating, std::function<void()> onTimeout) override
    {
        auto entry = std::make_shared<Entry>(Entry{m_now + interval, interval, repeating, std::move(onTimeout)});
        m_entries.push_back(entry);
        return std::make_unique<Handle>(entry);
    }

    int jitterMs() override
    {
        if (jitter.empty())
            return 0;
        const int next = jitter.front();
        jitter.pop_front();
        return next;
    }

    // Moves time forward, firing every timer that falls due on the way, in time order.
    void advance(milliseconds step)
    {
        const milliseconds target = m_now + step;
        for (;;) {
            std::shared_ptr<Entry> next;
            for (const auto &e : m_entries)
                if (e->alive && e->due <= target && (!next || e->due < next->due))
                    next = e;
            if (!next)
                break;
            m_now = next->due;
            if (next->repeating)
                next->due += next->interval;
            else
                next->alive = false;
            const std::function<void()> fire = next->onTimeout;
            fire();
        }
        m_now = target;
    }

    // The intervals of the one-shot timers still pending.
    std::vector<milliseconds> pendingOneShots() const
    {
        std::vector<milliseconds> pending;
        for (const auto &e : m_entries)
            if (e->alive && !e->repeating)
                pending.push_back(e->interval);
        return pending;
    }

    std::deque<int> jitter;

private:
    milliseconds m_now{1'000'000};
    std::vector<std::shared_ptr<Entry>> m_entries;
};

QJsonObject parsed(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

QString json(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QStringList ops(const QStringList &messages)
{
    QStringList out;
    for (const QString &m : messages)
        out << parsed(m).value("op").toString();
    return out;
}

// Lets queued socket events arrive without waiting for anything in particular.
void settle()
{
    waitUntil([] { return false; }, 100);
}

class WebSocketNotifierChannelTest : public ::testing::Test
{
protected:
    WebSocketNotifierChannelTest()
    {
        auto owned = std::make_unique<FakeScheduler>();
        clock = owned.get();
        notifier = std::make_unique<WebSocketNotifier>(std::move(owned), false);
        pointAtServer();
    }

    void pointAtServer() { RunConfiguration::current().apiBaseUrl = server.url("/api"); }

    // Connects and waits for the panel's connect message on the newest connection.
    int connectAndIdentify()
    {
        const int before = server.connectionCount();
        notifier->connect();
        EXPECT_TRUE(waitUntil([&] { return server.connectionCount() == before + 1 && server.received(before).size() == 1; }));
        return before;
    }

    // A connected channel the back end has accepted with the given client id.
    int accepted(const QJsonValue &clientId = QStringLiteral("c1"))
    {
        const int connection = connectAndIdentify();
        server.sendText(json({{"op", "connected"}, {"clientId", clientId}}), connection);
        EXPECT_TRUE(waitUntil([&] { return notifier->connectionMode() == ConnectionMode::primary; }));
        return connection;
    }

    int pingsOn(int connection) const { return int(ops(server.received(connection)).count("ping")); }

    TestWsServer server;
    FakeScheduler *clock = nullptr;
    std::unique_ptr<WebSocketNotifier> notifier;
};

TEST_F(WebSocketNotifierChannelTest, IdentifiesOnlyOnceTheSocketIsOpen)
{
    struct Case
    {
        const char *what;
        bool signedIn;
        QString tenant;
        QString token;
    };
    const QList<Case> cases{
        {"signed in", true, "1234", "tok-secret-1"},
        {"nobody signed in", false, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        AccountService::setCurrentAccount(nullptr);
        AccountService::setCurrentTenant(std::nullopt);
        if (c.signedIn) {
            AccountService::setCurrentAccount(std::make_shared<AccountModel>(
                c.tenant, QDateTime::currentDateTimeUtc(), c.token, ParseObject("_User", QJsonObject{})));
            AccountService::setCurrentTenant(c.tenant);
        }
        LogCapture log;
        const int connection = connectAndIdentify();
        EXPECT_EQ(server.requestPath(connection), "/ws-client-server");
        // The only message is the connect message; nothing was lost to a socket still opening.
        EXPECT_EQ(parsed(server.received(connection).value(0)),
                  (QJsonObject{{"op", "connect"}, {"ws-tenant-id", c.tenant}, {"ws-aut-token", c.token}}));
        EXPECT_FALSE(notifier->isConnected());
        EXPECT_EQ(notifier->connectionMode(), ConnectionMode::offline);

        // A second connect while open makes no second channel.
        notifier->connect();
        settle();
        EXPECT_EQ(server.connectionCount(), connection + 1);
        EXPECT_EQ(log.linesStartingWith("[WebSocket] URL: "),
                  QStringList{"[WebSocket] URL: " + server.url("/ws-client-server")});
        if (c.signedIn) {
            EXPECT_TRUE(log.lines().filter("tok-secret-1").isEmpty());
        }
        notifier->disconnect();
    }
}

TEST_F(WebSocketNotifierChannelTest, KeepsAliveWithPingsAndDropsASilentChannel)
{
    QSignalSpy changed(notifier.get(), &WebSocketNotifier::changed);
    const int first = accepted();
    EXPECT_EQ(notifier->clientId(), std::optional<QString>("c1"));
    EXPECT_TRUE(notifier->isConnected());
    EXPECT_GE(changed.count(), 1);

    clock->advance(milliseconds(24'999));
    settle();
    EXPECT_EQ(pingsOn(first), 0);
    clock->advance(milliseconds(1));
    ASSERT_TRUE(waitUntil([&] { return pingsOn(first) == 1; }));

    // A pong in time keeps the channel; the next ping follows 25 s after the first.
    changed.clear();
    server.sendText(json({{"op", "pong"}}), first);
    ASSERT_TRUE(waitUntil([&] { return changed.count() == 1; }));
    clock->advance(milliseconds(5'000));
    EXPECT_EQ(notifier->connectionMode(), ConnectionMode::primary);
    clock->advance(milliseconds(20'000));
    ASSERT_TRUE(waitUntil([&] { return pingsOn(first) == 2; }));

    // The back end's own ping is answered with a pong.
    server.sendText(json({{"op", "ping"}}), first);
    ASSERT_TRUE(waitUntil([&] { return ops(server.received(first)).count("pong") == 1; }));

    // No pong within 5 s: the channel is dead, closed and a reconnection waits 1 s (+ jitter).
    clock->jitter = {321};
    changed.clear();
    clock->advance(milliseconds(4'999));
    EXPECT_TRUE(notifier->isConnected());
    clock->advance(milliseconds(1));
    EXPECT_FALSE(notifier->isConnected());
    EXPECT_EQ(notifier->connectionMode(), ConnectionMode::offline);
    EXPECT_EQ(notifier->clientId(), std::nullopt);
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(clock->pendingOneShots(), std::vector<milliseconds>{milliseconds(1'321)});
    ASSERT_TRUE(waitUntil([&] { return server.connectedCount() == 0; }));

    clock->advance(milliseconds(1'320));
    settle();
    EXPECT_EQ(server.connectionCount(), 1);
    clock->advance(milliseconds(1));
    ASSERT_TRUE(waitUntil([&] { return server.connectionCount() == 2 && server.received(1).size() == 1; }));
    EXPECT_EQ(ops(server.received(1)), QStringList{"connect"});
}

TEST_F(WebSocketNotifierChannelTest, WithoutAClientIdNoPingIsSent)
{
    const int connection = accepted(QJsonValue::Null);
    EXPECT_EQ(notifier->clientId(), std::nullopt);
    clock->advance(milliseconds(60'000));
    notifier->didChangeAppLifecycleState(Qt::ApplicationActive);
    settle();
    EXPECT_EQ(pingsOn(connection), 0);
    EXPECT_EQ(notifier->connectionMode(), ConnectionMode::primary);
}

TEST_F(WebSocketNotifierChannelTest, ReconnectsAfterGrowingDelaysWithJitter)
{
    RunConfiguration::current().apiBaseUrl = TestApp::refusedBaseUrl();
    clock->jitter = {0, 999, 1, 500, 250, 998};
    LogCapture log;
    notifier->connect();
    std::vector<milliseconds> delays;
    for (int loss = 0; loss < 6; ++loss) {
        ASSERT_TRUE(waitUntil([&] { return !clock->pendingOneShots().empty(); })) << "loss " << loss;
        ASSERT_EQ(clock->pendingOneShots().size(), 1u);
        delays.push_back(clock->pendingOneShots().front());
        clock->advance(delays.back());
    }
    EXPECT_EQ(delays, (std::vector<milliseconds>{milliseconds(1'000), milliseconds(2'999), milliseconds(4'001),
                                                 milliseconds(8'500), milliseconds(10'250), milliseconds(10'998)}));
    const QStringList reconnects = log.linesStartingWith("[WebSocket] Reconnect #");
    ASSERT_GE(reconnects.size(), 2);
    EXPECT_EQ(reconnects[0], "[WebSocket] Reconnect #1 (1000ms sonra)");
    EXPECT_EQ(reconnects[1], "[WebSocket] Reconnect #2 (2999ms sonra)");
    EXPECT_EQ(notifier->connectionMode(), ConnectionMode::offline);
}

TEST_F(WebSocketNotifierChannelTest, ARefusingServerIsRetriedAfterAMinuteWhateverTheNetworkSays)
{
    const int connection = connectAndIdentify();
    server.sendText(json({{"op", "error"}, {"message", "bad token"}}), connection);
    server.close(connection);
    ASSERT_TRUE(waitUntil([&] { return !clock->pendingOneShots().empty(); }));
    EXPECT_EQ(clock->pendingOneShots(), std::vector<milliseconds>{milliseconds(60'000)});

    notifier->onConnectivityChanged({"none"});
    notifier->onConnectivityChanged({"wifi"});
    notifier->didChangeAppLifecycleState(Qt::ApplicationActive);
    settle();
    EXPECT_EQ(server.connectionCount(), 1);

    clock->advance(milliseconds(59'999));
    settle();
    EXPECT_EQ(server.connectionCount(), 1);
    clock->advance(milliseconds(1));
    ASSERT_TRUE(waitUntil([&] { return server.connectionCount() == 2; }));

    // "connected" clears the refusal: the next loss waits 1 s again.
    server.sendText(json({{"op", "connected"}, {"clientId", "c2"}}), 1);
    ASSERT_TRUE(waitUntil([&] { return notifier->isConnected(); }));
    server.close(1);
    ASSERT_TRUE(waitUntil([&] { return !clock->pendingOneShots().empty(); }));
    EXPECT_EQ(clock->pendingOneShots(), std::vector<milliseconds>{milliseconds(1'000)});
}

TEST_F(WebSocketNotifierChannelTest, AReturningNetworkReconnectsAtOnceWithAFreshCount)
{
    RunConfiguration::current().apiBaseUrl = TestApp::refusedBaseUrl();
    notifier->connect();
    ASSERT_TRUE(waitUntil([&] { return !clock->pendingOneShots().empty(); }));
    clock->advance(clock->pendingOneShots().front());
    ASSERT_TRUE(waitUntil([&] {
        return clock->pendingOneShots() == std::vector<milliseconds>{milliseconds(2'000)};
    }));

    // Losing the network changes nothing; the pending attempt stays.
    pointAtServer();
    notifier->onConnectivityChanged({"none"});
    settle();
    EXPECT_EQ(server.connectionCount(), 0);
    EXPECT_EQ(clock->pendingOneShots(), std::vector<milliseconds>{milliseconds(2'000)});

    // A real network again: connect now, and the count starts over.
    notifier->onConnectivityChanged({"ethernet"});
    EXPECT_TRUE(clock->pendingOneShots().empty());
    ASSERT_TRUE(waitUntil([&] { return server.received(0).size() == 1; }));
    notifier->onConnectivityChanged({"ethernet"});  // the same list again: ignored
    server.close(0);
    ASSERT_TRUE(waitUntil([&] { return !clock->pendingOneShots().empty(); }));
    EXPECT_EQ(clock->pendingOneShots(), std::vector<milliseconds>{milliseconds(1'000)});
    EXPECT_EQ(server.connectionCount(), 1);
}

TEST_F(WebSocketNotifierChannelTest, ComingToTheFrontPingsUnlessAPingIsRecent)
{
    const int connection = accepted();
    // No ping yet on an accepted channel: one now.
    notifier->didChangeAppLifecycleState(Qt::ApplicationActive);
    ASSERT_TRUE(waitUntil([&] { return pingsOn(connection) == 1; }));
    server.sendText(json({{"op", "pong"}}), connection);
    settle();

    struct Step
    {
        const char *what;
        int afterMs;
        Qt::ApplicationState state;
        int pings;
    };
    const QList<Step> steps{
        {"5 s after the ping", 5'000, Qt::ApplicationActive, 1},
        {"10 s after the ping", 5'000, Qt::ApplicationActive, 1},
        {"going to the back", 1'000, Qt::ApplicationInactive, 1},
        {"11 s after the ping", 0, Qt::ApplicationActive, 2},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        clock->advance(milliseconds(s.afterMs));
        notifier->didChangeAppLifecycleState(s.state);
        if (s.pings > pingsOn(connection)) {
            EXPECT_TRUE(waitUntil([&] { return pingsOn(connection) == s.pings; }));
        }
        settle();
        EXPECT_EQ(pingsOn(connection), s.pings);
    }
    // The ping sent on coming to the front expects its pong like any other.
    clock->advance(milliseconds(5'000));
    EXPECT_EQ(notifier->connectionMode(), ConnectionMode::offline);
}

TEST_F(WebSocketNotifierChannelTest, DeliversToTheChannelThenToAll)
{
    QStringList calls;
    const auto record = [&calls](const QString &who) {
        return [&calls, who](const QJsonValue &value) {
            calls << who + ":" + QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
        };
    };
    notifier->subscribeWithId("all-1", "all", record("all-1"));
    notifier->subscribeWithId("a", "uye-sohbet", record("a"));
    notifier->subscribeWithId("b", "uye-sohbet", record("b"));
    notifier->subscribeWithId("k", "kafe-bar", record("k"));
    const int connection = connectAndIdentify();
    QSignalSpy changed(notifier.get(), &WebSocketNotifier::changed);

    struct Case
    {
        const char *what;
        QString message;
        QStringList calls;
    };
    const QList<Case> cases{
        {"channel then all", json({{"op", "incoming"}, {"data", QJsonObject{{"module", "uye-sohbet"}, {"value", QJsonObject{{"n", 1}}}}}}),
         {"a:[{\"n\":1}]", "b:[{\"n\":1}]", "all-1:[{\"n\":1}]"}},
        {"no value: an empty object", json({{"op", "incoming"}, {"data", QJsonObject{{"module", "kafe-bar"}}}}),
         {"k:[{}]", "all-1:[{}]"}},
        {"no module: only all", json({{"op", "incoming"}, {"data", QJsonObject{{"value", 5}}}}), {"all-1:[5]"}},
        {"a channel nobody hears", json({{"op", "incoming"}, {"data", QJsonObject{{"module", "istakip"}, {"value", "x"}}}}),
         {"all-1:[\"x\"]"}},
        {"data not an object", json({{"op", "incoming"}, {"data", "uye-sohbet"}}), {}},
        {"module not a text", json({{"op", "incoming"}, {"data", QJsonObject{{"module", 7}, {"value", 1}}}}), {}},
        {"not JSON", "incoming{", {}},
        {"unknown op", json({{"op", "other"}, {"data", QJsonObject{{"module", "uye-sohbet"}}}}), {}},
    };
    LogCapture log;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        changed.clear();
        server.sendText(c.message, connection);
        // A marker after each case shows that the case has been handled.
        server.sendText(json({{"op", "incoming"}, {"data", QJsonObject{{"module", "marker"}, {"value", "end"}}}}),
                        connection);
        ASSERT_TRUE(waitUntil([&] { return calls.endsWith("all-1:[\"end\"]"); }));
        calls.removeLast();
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(changed.count(), 1 + int(!c.calls.isEmpty()));
    }
    // Only channels and counts reach the log, never the values.
    EXPECT_TRUE(log.lines().filter("\"n\"").isEmpty());
    EXPECT_FALSE(log.linesStartingWith("_broadMessage: uye-sohbet").isEmpty());
}

TEST_F(WebSocketNotifierChannelTest, SubscriptionTablesFollowTheirOwners)
{
    QStringList calls;
    const auto record = [&calls](const QString &who) { return [&calls, who](const QJsonValue &) { calls << who; }; };
    const int connection = connectAndIdentify();
    QSignalSpy changed(notifier.get(), &WebSocketNotifier::changed);
    // Sends one message per channel and answers who heard it, channel by channel.
    const auto deliverTo = [&](const QStringList &channels) {
        calls.clear();
        QStringList heard;
        for (const QString &channel : channels) {
            changed.clear();
            calls.clear();
            server.sendText(json({{"op", "incoming"}, {"data", QJsonObject{{"module", channel}}}}), connection);
            EXPECT_TRUE(waitUntil([&] { return changed.count() == 1; }));
            heard << channel + "=" + calls.join(",");
        }
        return heard;
    };

    notifier->subscribeWithId("p1", "servis_mesaj", record("p1"));
    notifier->subscribeWithId("p2", "servis_mesaj", record("p2"));
    notifier->subscribeWithId("p1", "servis_changed", record("p1_chg"));
    notifier->subscribeWithId("p1", "servis_mesaj", record("p1-new"));  // replaced in its place
    EXPECT_EQ(deliverTo({"servis_mesaj", "servis_changed"}),
              (QStringList{"servis_mesaj=p1-new,p2", "servis_changed=p1_chg"}));

    // The identifier leaves only the oldest table that holds it.
    notifier->unsubscribeWithId("p1");
    EXPECT_EQ(deliverTo({"servis_mesaj", "servis_changed"}), (QStringList{"servis_mesaj=p2", "servis_changed=p1_chg"}));
    notifier->unsubscribeWithId("p1");
    notifier->unsubscribeWithId("nobody");
    EXPECT_EQ(deliverTo({"servis_mesaj", "servis_changed"}), (QStringList{"servis_mesaj=p2", "servis_changed="}));

    // subscribe replaces the whole table by one default subscriber; unsubscribe drops it.
    notifier->subscribeWithId("x", "servis_mesaj", record("x"));
    notifier->subscribe("servis_mesaj", record("default"));
    EXPECT_EQ(deliverTo({"servis_mesaj"}), QStringList{"servis_mesaj=default"});
    notifier->unsubscribe("servis_mesaj");
    EXPECT_EQ(deliverTo({"servis_mesaj"}), QStringList{"servis_mesaj="});

    // Only a subscriber of the chat box counts as a listener.
    EXPECT_FALSE(notifier->issetListener());
    notifier->subscribeWithId("chat", "chatbox", record("chat"));
    EXPECT_TRUE(notifier->issetListener());
    notifier->unsubscribeWithId("chat");
    EXPECT_FALSE(notifier->issetListener());

    // A failing subscriber stops this message's delivery; the channel stays up for the next one.
    notifier->subscribeWithId("bad", "destek_erisimi", [](const QJsonValue &) { throw std::runtime_error("boom"); });
    notifier->subscribeWithId("after", "destek_erisimi", record("after"));
    calls.clear();
    server.sendText(json({{"op", "incoming"}, {"data", QJsonObject{{"module", "destek_erisimi"}}}}), connection);
    server.sendText(json({{"op", "incoming"}, {"data", QJsonObject{{"module", "servis_changed"}}}}), connection);
    changed.clear();
    ASSERT_TRUE(waitUntil([&] { return changed.count() == 1; }));
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(server.connectedCount(), 1);
}

TEST_F(WebSocketNotifierChannelTest, DisconnectWhileWaitingCancelsTheReconnection)
{
    const int connection = accepted();
    QSignalSpy changed(notifier.get(), &WebSocketNotifier::changed);
    server.close(connection);
    ASSERT_TRUE(waitUntil([&] { return !clock->pendingOneShots().empty(); }));
    EXPECT_FALSE(notifier->isConnected());
    EXPECT_EQ(notifier->connectionMode(), ConnectionMode::offline);
    EXPECT_GE(changed.count(), 1);

    notifier->disconnect();
    EXPECT_TRUE(clock->pendingOneShots().empty());
    clock->advance(milliseconds(120'000));
    notifier->onConnectivityChanged({"wifi"});
    notifier->didChangeAppLifecycleState(Qt::ApplicationActive);
    settle();
    EXPECT_EQ(server.connectionCount(), 1);

    // Only connect starts again.
    connectAndIdentify();
    EXPECT_EQ(server.connectionCount(), 2);
}

TEST_F(WebSocketNotifierChannelTest, DisconnectClosesTheChannelAndGoesOffline)
{
    const int connection = accepted();
    QSignalSpy changed(notifier.get(), &WebSocketNotifier::changed);

    // disconnectExec closes but keeps the mode; disconnect then goes offline.
    notifier->disconnectExec();
    EXPECT_FALSE(notifier->isConnected());
    EXPECT_EQ(notifier->connectionMode(), ConnectionMode::primary);
    EXPECT_EQ(changed.count(), 1);
    ASSERT_TRUE(waitUntil([&] { return server.connectedCount() == 0; }));
    EXPECT_TRUE(clock->pendingOneShots().empty());
    clock->advance(milliseconds(60'000));
    settle();
    EXPECT_EQ(pingsOn(connection), 0);

    notifier->disconnect();
    EXPECT_EQ(notifier->connectionMode(), ConnectionMode::offline);
    EXPECT_EQ(changed.count(), 2);

    // reConnect opens a fresh channel.
    notifier->reConnect();
    ASSERT_TRUE(waitUntil([&] { return server.connectionCount() == 2 && server.received(1).size() == 1; }));
}

TEST_F(WebSocketNotifierChannelTest, AHolderThatGoesAwayLeavesNothingRunning)
{
    accepted();
    clock->advance(milliseconds(25'000));  // a ping waits for its pong
    QSignalSpy changed(notifier.get(), &WebSocketNotifier::changed);
    notifier.reset();
    clock = nullptr;
    EXPECT_EQ(changed.count(), 0);
    ASSERT_TRUE(waitUntil([&] { return server.connectedCount() == 0; }));
    settle();
    EXPECT_EQ(server.connectionCount(), 1);
}

} // namespace
