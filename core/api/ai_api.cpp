#include "core/api/ai_api.h"

#include "core/module/run_configuration.h"

#include <QUrl>

namespace {

// A skill code as one path segment.
QString segment(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

AiApi::AiApi(QString servicePath) : m_servicePath(std::move(servicePath)) {}

RequestOptions AiApi::options() const
{
    RequestOptions options;
    options.microServerUrl = RunConfiguration::current().aiBaseUrl;
    return options;
}

QString AiApi::aiUrl(const QString &callPath) const
{
    return getToUrl(callPath, m_servicePath, RunConfiguration::current().aiBaseUrl);
}

QJsonObject AiApi::runBody(const QString &skillCode, const QJsonObject &input,
                           const std::optional<QString> &extraUserPrompt)
{
    QJsonObject body{{QStringLiteral("skillCode"), skillCode}, {QStringLiteral("input"), input}};
    const QString note = extraUserPrompt.value_or(QString()).trimmed();
    if (!note.isEmpty())
        body.insert(QStringLiteral("extraUserPrompt"), note);
    return body;
}

QCoro::Task<RestResult> AiApi::credit() const
{
    return get(m_servicePath, QStringLiteral("credit"), {}, options());
}

QCoro::Task<RestResult> AiApi::skillInfo(QString skillCode) const
{
    return get(m_servicePath, QStringLiteral("skill/") + segment(skillCode), {}, options());
}

QCoro::Task<RestResult> AiApi::estimate(QString skillCode, QJsonObject input) const
{
    return post(m_servicePath, QStringLiteral("estimate"),
                QJsonObject{{QStringLiteral("skillCode"), skillCode}, {QStringLiteral("input"), input}}, options());
}

QCoro::Task<RestResult> AiApi::run(QString skillCode, QJsonObject input, std::optional<QString> extraUserPrompt) const
{
    RequestOptions call = options();
    call.receiveTimeoutMs = kRunReceiveTimeoutMs;
    call.keepBody = true;
    return post(m_servicePath, QStringLiteral("run"), runBody(skillCode, input, extraUserPrompt), call);
}

std::unique_ptr<AiStreamHandle> AiApi::runStream(QString skillCode, QJsonObject input,
                                                 std::optional<QString> extraUserPrompt) const
{
    // The REST client's own header builder: session, tenant, device, language, user agent.
    AiHeaderProvider headers = [] { return ProviderController().getHeaders(); };
    return std::make_unique<AiStreamHandle>(runBody(skillCode, input, extraUserPrompt), std::move(headers),
                                            aiUrl(QStringLiteral("run-stream")));
}

QCoro::Task<RestResult> AiApi::calls(QJsonObject query) const
{
    RequestOptions call = options();
    call.keepBody = true;
    return get(m_servicePath, QStringLiteral("calls"), query, call);
}

QCoro::Task<RestResult> AiApi::analyses(QJsonObject query) const
{
    return get(m_servicePath, QStringLiteral("analyses"), query, options());
}

QCoro::Task<RestResult> AiApi::talimatlar() const
{
    return get(m_servicePath, QStringLiteral("talimatlar"), {}, options());
}

QCoro::Task<RestResult> AiApi::talimatKaydet(QString skillCode, QString talimat) const
{
    return post(m_servicePath, QStringLiteral("talimat"),
                QJsonObject{{QStringLiteral("skillCode"), skillCode},
                            {QStringLiteral("talimat"), talimat},
                            {QStringLiteral("aktif"), true}},
                options());
}

QCoro::Task<RestResult> AiApi::talimatSil(QString skillCode) const
{
    return del(m_servicePath, QStringLiteral("talimat/") + segment(skillCode), {}, RunConfiguration::current().aiBaseUrl);
}

QCoro::Task<RestResult> AiApi::talimatOrnek(QString skillCode) const
{
    return get(m_servicePath, QStringLiteral("talimat-ornek/") + segment(skillCode), {}, options());
}
