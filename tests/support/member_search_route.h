#pragma once

#include "tests/support/test_http_server.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Answers the member search of account "1001" from the tables the test keeps filling: the
// records for each search text, each text's answer late by its delay (none: at once, empty).
inline void answerMemberSearch(TestHttpServer &server, const QHash<QString, QJsonArray> &answers,
                               const QHash<QString, int> &delays)
{
    server.route("GET", "/api/1001/user/search", [&answers, &delays](const RecordedRequest &request) {
        const QString text = request.query.queryItemValue("str", QUrl::FullyDecoded);
        TestResponse r = TestResponse::json(QJsonObject{{"success", true}, {"results", answers.value(text)}});
        r.delayMs = delays.value(text);
        return r;
    });
}
