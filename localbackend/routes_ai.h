#pragma once

#include "localbackend/routes.h"

class QTcpSocket;

// The AI service under "<AI base>/<tenant>/ai/": the tenant's credit, two demo skills with their
// forms, estimates, runs with a single answer or as an event stream, the history of calls, the
// analyses and the tenant's instructions. Answers are canned, not computed; each finished run
// is kept as a call of the history.
namespace AiRoutes {

// How the stand-in answers runs, set through the test control "/__test/ai".
struct Switches
{
    // "normal", "slow" (the stream's blocks delayMs apart), "cached" (a stored result),
    // "error" (an error event after the first pieces), "errorReset" (the same, then the
    // connection is reset), "noDone" (the stream ends without "done"), "http" (a refusal with
    // the status and body of `code`), "notJson" (500 with a text body).
    QString mode = QStringLiteral("normal");
    QString code = QStringLiteral("AI_PROVIDER_RATE_LIMIT");
    int delayMs = 400;
    QJsonObject credit{{"balanceUsd", 0}, {"balance", 0}, {"unlimited", true}};
};

Switches &switches();
// Merges the given keys into the switches ("mode", "code", "delayMs", "credit").
void setSwitches(const QJsonObject &changes);
void resetSwitches();

BackendReply credit(const BackendCall &call);
BackendReply skill(const BackendCall &call);
BackendReply estimate(const BackendCall &call);
BackendReply run(const BackendCall &call);
BackendReply calls(const BackendCall &call);
BackendReply analyses(const BackendCall &call);
BackendReply talimatlar(const BackendCall &call);
BackendReply talimatKaydet(const BackendCall &call);
BackendReply talimatSil(const BackendCall &call);
BackendReply talimatOrnek(const BackendCall &call);
// "run-stream": writes the answer as an event stream, one block at a time.
void runStream(const BackendCall &call, QTcpSocket *socket);

// Two earlier calls of the churn skill for the demo member "uye_1".
QList<DemoRecord> demoRecords(const QString &tenant);

}  // namespace AiRoutes
