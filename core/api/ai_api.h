#pragma once

#include "core/api/ai_stream.h"
#include "core/api/provider_controller.h"

#include <QJsonObject>
#include <QString>
#include <QCoroTask>
#include <memory>
#include <optional>

// The client of the AI service: every call goes to the run configuration's AI base, then the
// tenant, "/ai/" and the call's path. The fail-over never moves these calls to the secondary
// REST base, though their successes and connection failures are reported to it like any other.
// Every call answers a RestResult and never throws.
class AiApi : public ApiRequest
{
public:
    explicit AiApi(QString servicePath = QStringLiteral("ai"));

    QString servicePath() const { return m_servicePath; }

    // The run's receive limit (a single answer may take long, but not as long as other calls).
    static constexpr int kRunReceiveTimeoutMs = 120'000;

    QCoro::Task<RestResult> credit() const;
    QCoro::Task<RestResult> skillInfo(QString skillCode) const;
    QCoro::Task<RestResult> estimate(QString skillCode, QJsonObject input) const;
    // One run with a single answer; the answer's bytes are kept so its result reads in order.
    QCoro::Task<RestResult> run(QString skillCode, QJsonObject input,
                                std::optional<QString> extraUserPrompt = std::nullopt) const;
    // A streamed run: the handle on "run-stream", not yet started.
    std::unique_ptr<AiStreamHandle> runStream(QString skillCode, QJsonObject input,
                                              std::optional<QString> extraUserPrompt = std::nullopt) const;
    // Earlier calls ("items"); the answer's bytes are kept so each output reads in order.
    QCoro::Task<RestResult> calls(QJsonObject query) const;
    QCoro::Task<RestResult> analyses(QJsonObject query) const;
    QCoro::Task<RestResult> talimatlar() const;
    QCoro::Task<RestResult> talimatKaydet(QString skillCode, QString talimat) const;
    QCoro::Task<RestResult> talimatSil(QString skillCode) const;
    QCoro::Task<RestResult> talimatOrnek(QString skillCode) const;

    // The full address of a call on the AI base.
    QString aiUrl(const QString &callPath) const;
    // The body of a run: the extra note trimmed, left out when empty.
    static QJsonObject runBody(const QString &skillCode, const QJsonObject &input,
                               const std::optional<QString> &extraUserPrompt);

private:
    RequestOptions options() const;

    QString m_servicePath;
};
