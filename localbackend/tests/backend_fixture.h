#pragma once

#include "localbackend/local_backend.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>
#include <gtest/gtest.h>
#include <memory>

// One answer as a client sees it.
struct Answer
{
    int status = 0;
    QJsonObject body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

// A back end started in-process on a free port with a fresh data file.
class LocalBackendTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_backend = std::make_unique<LocalBackend>();
        ASSERT_TRUE(m_backend->start(dataFile(), 0)) << m_backend->errorText().toStdString();
    }

    QString dataFile() const { return m_dir.filePath(QStringLiteral("data.sqlite")); }
    LocalBackend &backend() { return *m_backend; }

    Answer call(const QByteArray &method, const QString &path, const QJsonObject &body = {},
                const QByteArray &token = {})
    {
        return callOn(*m_backend, method, path, body, token);
    }

    Answer callOn(const LocalBackend &server, const QByteArray &method, const QString &path,
                  const QJsonObject &body = {}, const QByteArray &token = {})
    {
        QNetworkRequest request(QUrl(server.baseUrl() + path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        if (!token.isNull())
            request.setRawHeader("x-parse-session-token", token);
        const QByteArray payload = body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact);
        QNetworkReply *reply = m_network.sendCustomRequest(request, method, payload);
        EXPECT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000));
        Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                      QJsonDocument::fromJson(reply->readAll()).object(), reply->error()};
        reply->deleteLater();
        return answer;
    }

    // Signs a demo user in and returns the session token.
    QByteArray signIn(const QString &user = QStringLiteral("admin"), const QString &password = QStringLiteral("admin123"))
    {
        const Answer answer = call("POST", QStringLiteral("/api/1001/session/login"),
                                   QJsonObject{{"email", user}, {"password", password}, {"panel", "Sorvanta"}});
        EXPECT_EQ(answer.status, 200);
        return answer.body.value("result").toObject().value("token").toString().toUtf8();
    }

    QTemporaryDir m_dir;
    QNetworkAccessManager m_network;
    std::unique_ptr<LocalBackend> m_backend;
};

// A websocket client of the live channel that records what the back end sends.
class WsClient
{
public:
    explicit WsClient(const LocalBackend &backend, const QString &path = QStringLiteral("/ws-client-server"))
    {
        QObject::connect(&m_socket, &QWebSocket::textMessageReceived, [this](const QString &text) {
            m_received.append(QJsonDocument::fromJson(text.toUtf8()).object());
        });
        m_socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(backend.port()).arg(path)));
    }

    bool waitOpen() { return QTest::qWaitFor([this] { return m_socket.state() == QAbstractSocket::ConnectedState; }, 5000); }
    bool waitClosed() { return QTest::qWaitFor([this] { return m_socket.state() == QAbstractSocket::UnconnectedState; }, 5000); }
    void send(const QJsonObject &message) { m_socket.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson())); }
    // The next message after those already taken, waiting up to the given time.
    std::optional<QJsonObject> next(int timeoutMs = 5000)
    {
        if (!QTest::qWaitFor([this] { return m_received.size() > m_taken; }, timeoutMs))
            return std::nullopt;
        return m_received.at(m_taken++);
    }
    // Sends "connect" with the session and returns the back end's first answer.
    std::optional<QJsonObject> identify(const QString &tenant, const QByteArray &token)
    {
        if (!waitOpen())
            return std::nullopt;
        send(QJsonObject{{"op", "connect"}, {"ws-tenant-id", tenant}, {"ws-aut-token", QString::fromUtf8(token)}});
        return next();
    }

private:
    QWebSocket m_socket;
    QList<QJsonObject> m_received;
    qsizetype m_taken = 0;
};
