#include "localbackend/tests/backend_fixture.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

// Runs the program as a script would: reads the address from the first line, uses it, and
// checks that what it prints of the requests holds neither tokens nor queries nor bodies.
TEST(LocalBackendProgramTest, PrintsAddressAndSignInsThenRequestsWithoutSecrets)
{
    QTemporaryDir dir;
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(LOCALBACKEND_PROGRAM),
                  {"--port", "0", "--data", dir.filePath("club.sqlite")});
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.canReadLine(); }, 10000));
    const QString first = QString::fromUtf8(program.readLine()).trimmed();
    const QRegularExpressionMatch match =
        QRegularExpression("^localbackend listening on (http://127\\.0\\.0\\.1:(\\d+))$").match(first);
    ASSERT_TRUE(match.hasMatch()) << first.toStdString();
    const QString base = match.captured(1);
    EXPECT_NE(match.captured(2).toInt(), 0);

    QNetworkAccessManager network;
    auto send = [&](QNetworkRequest request, const QByteArray &method, const QByteArray &body) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        QNetworkReply *reply = network.sendCustomRequest(request, method, body);
        EXPECT_TRUE(QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000));
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        return answer;
    };
    const QByteArray token = send(QNetworkRequest(QUrl(base + "/api/1001/session/login")), "POST",
                                  R"({"email":"desk","password":"desk123","panel":"Sorvanta"})")
                                 .value("result").toObject().value("token").toString().toUtf8();
    ASSERT_FALSE(token.isEmpty());
    QNetworkRequest search(QUrl(base + "/api/1001/user/search?str=secretquery"));
    search.setRawHeader("x-parse-session-token", token);
    send(search, "GET", {});

    program.terminate();
    ASSERT_TRUE(program.waitForFinished(5000));
    const QString rest = QString::fromUtf8(program.readAll());
    EXPECT_TRUE(rest.contains("demo sign-in (administrator): account 1001, user admin, password admin123")) << rest.toStdString();
    EXPECT_TRUE(rest.contains("demo sign-in (desk): account 1001, user desk, password desk123"));
    EXPECT_TRUE(rest.contains("POST /api/1001/session/login 200\n"));
    EXPECT_TRUE(rest.contains("GET /api/1001/user/search 200\n"));
    EXPECT_FALSE(rest.contains(QString::fromUtf8(token)));
    EXPECT_FALSE(rest.contains("secretquery"));
    EXPECT_FALSE(rest.contains("Sorvanta\""));
}

} // namespace
