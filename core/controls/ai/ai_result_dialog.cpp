#include "core/controls/ai/ai_result_dialog.h"

#include "core/controls/ai/ai_rich_text.h"
#include "core/controls/s_text_input.h"
#include "core/lang/lang.h"
#include "core/model/core_report_model.h"
#include "core/view/dialog/dialog_overlay.h"

#include <QCoroSignal>
#include <QTimer>
#include <QtDebug>
#include <exception>

namespace {

bool present(const QJsonValue &value)
{
    return !value.isUndefined() && !value.isNull();
}

// The decoded error body of a failed answer, when it carries the service's "error" or "message".
std::optional<QJsonObject> errorBody(const RestResult &result)
{
    if (result.success || !result.data.isObject())
        return std::nullopt;
    const QJsonObject body = result.data.toObject();
    if (!body.contains(QStringLiteral("error")) && !body.contains(QStringLiteral("message")))
        return std::nullopt;
    return body;
}

void debugLine(const QString &prefix, const QString &failure)
{
    qDebug().noquote() << QStringLiteral("[AiResultDialog] ") + prefix + failure;
}

} // namespace

// ---- opening and closing ----

QCoro::Task<AiDialogResult> AiResultDialog::show(QPointer<QWidget> context, QJsonObject input, QString skillCode,
                                                 QString title, AiResultDialogOptions options)
{
    if (!context)
        co_return AiDialogResult();
    auto *overlay = new DialogOverlay(context, true);
    auto *dialog = new AiResultDialog(context, std::move(input), std::move(skillCode), std::move(title),
                                      std::move(options));
    overlay->setPanel(dialog, {});
    // However the dialog ends, nothing it started may change it any more.
    QObject::connect(overlay, &QDialog::finished, dialog, &AiResultDialog::dispose);
    overlay->installEventFilter(dialog);
    dialog->rebuild();
    overlay->open();
    QCoro::connect(dialog->bootstrap(), dialog, [] {});
    if (overlay->isOpen())
        co_await qCoro(overlay, &QDialog::finished);
    AiDialogResult result;
    if (overlay->hasValue())
        result = overlay->value().value<AiDialogResult>();
    overlay->deleteLater();
    co_return result;
}

AiResultDialog::AiResultDialog(QPointer<QWidget> context, QJsonObject input, QString skillCode, QString title,
                               AiResultDialogOptions options, QWidget *parent)
    : DialogPanel(parent)
    , Manager(this)
    , m_context(std::move(context))
    , m_input(std::move(input))
    , m_skillCode(std::move(skillCode))
    , m_title(std::move(title))
    , m_options(std::move(options))
    , m_noteController(new STextController(QString(), this))
{
    setObjectName(QStringLiteral("aiResultDialog"));
}

AiResultDialog::~AiResultDialog()
{
    dispose();
}

DialogOverlay *AiResultDialog::overlay() const
{
    return DialogOverlay::of(const_cast<AiResultDialog *>(this));
}

void AiResultDialog::dispose()
{
    m_closed = true;
    // A handle that goes away aborts its request and calls none of its callbacks.
    m_streamHandle.reset();
}

AiDialogResult AiResultDialog::result() const
{
    AiDialogResult r;
    r.completed = m_state == DialogState::aiDone || m_state == DialogState::precheckResult;
    r.fromPrecheck = m_state == DialogState::precheckResult;
    r.output = m_output;
    r.cached = m_cached;
    r.callLogId = m_callLogId;
    r.errorMessage = m_errorMessage;
    return r;
}

void AiResultDialog::close()
{
    if (DialogOverlay *o = overlay())
        o->closeWith(QVariant::fromValue(result()));
}

void AiResultDialog::setState(DialogState state)
{
    m_state = state;
    rebuild();
}

// ---- the flow ----

QCoro::Task<> AiResultDialog::bootstrap()
{
    QPointer<AiResultDialog> self(this);
    if (m_options.precheck) {
        setState(DialogState::precheckLoading);
        std::optional<AiPrecheckResult> record;
        QString failure;
        try {
            record = co_await m_options.precheck();
        } catch (const std::exception &e) {
            failure = QString::fromUtf8(e.what());
        } catch (...) {
            failure = QStringLiteral("unknown failure");
        }
        if (!self || self->m_closed)
            co_return;
        if (record && record->error())
            failure = *record->error();
        if (!failure.isEmpty()) {
            debugLine(QStringLiteral("precheck error: "), failure);
        } else if (record) {
            if (record->credit)
                m_credit = record->credit;
            if (record->history) {
                QList<JsonNode> entries;
                for (const QJsonObject &entry : std::as_const(*record->history))
                    entries.append(JsonNode::fromJson(entry));
                m_history = entries;
            }
            if (record->cachedView) {
                m_cachedView = record->cachedView;
                setState(DialogState::precheckResult);
                co_return;
            }
        }
    }
    if (m_options.showHistory && !m_history)
        QCoro::connect(loadHistory(), this, [] {});
    co_await goToConfirmation();
}

QCoro::Task<> AiResultDialog::loadHistory()
{
    const QString userId = reportValueText(m_input.value(QStringLiteral("userId")));
    if (userId.isEmpty())
        co_return;
    QPointer<AiResultDialog> self(this);
    m_historyLoading = true;
    QJsonObject query;
    query.insert(QStringLiteral("skillCode"), m_skillCode);
    query.insert(QStringLiteral("userId"), userId);
    query.insert(QStringLiteral("limit"), QStringLiteral("10"));
    query.insert(QStringLiteral("skip"), QStringLiteral("0"));
    const RestResult answer = co_await m_api.calls(query);
    if (!self || self->m_closed)
        co_return;
    if (answer.success && answer.result.isObject()) {
        const JsonNode written = aiResultNode(answer);
        QList<JsonNode> entries;
        if (const JsonNode *items = written.member(u"items")) {
            for (const JsonNode &item : items->items()) {
                if (item.isObject())
                    entries.append(item);
            }
        }
        m_history = entries;
    } else {
        debugLine(QStringLiteral("history load error: "), answer.errorText());
    }
    m_historyLoading = false;
    rebuildChrome();
}

QCoro::Task<> AiResultDialog::goToConfirmation()
{
    QPointer<AiResultDialog> self(this);
    m_metaLoading = true;
    setState(DialogState::awaitingConfirmation);
    // The three requests run side by side and are awaited together.
    const QJsonObject input = effectiveInput();
    QCoro::Task<RestResult> infoTask = m_api.skillInfo(m_skillCode);
    QCoro::Task<RestResult> estimateTask = m_api.estimate(m_skillCode, input);
    const bool askCredit = !m_credit.has_value();
    std::optional<QCoro::Task<RestResult>> creditTask;
    if (askCredit)
        creditTask.emplace(m_api.credit());
    const RestResult info = co_await infoTask;
    const RestResult estimate = co_await estimateTask;
    RestResult creditAnswer;
    if (creditTask)
        creditAnswer = co_await *creditTask;
    if (!self || self->m_closed)
        co_return;

    QString problem;
    if (info.success && info.result.isObject()) {
        m_skillInfo = info.result.toObject();
        problem = ingestFormFields(m_skillInfo->value(QStringLiteral("formFields")));
    }
    if (problem.isEmpty() && estimate.success && estimate.result.isObject())
        m_estimate = AiEstimateResult::tryFromJson(estimate.result, &problem);
    if (problem.isEmpty() && askCredit && creditAnswer.success && creditAnswer.result.isObject())
        m_credit = AiCreditInfo::tryFromJson(creditAnswer.result, &problem);
    m_metaLoading = false;
    if (!problem.isEmpty()) {
        debugLine(QStringLiteral("confirmation meta fetch error: "), problem);
        rebuild();
        co_return;
    }
    // A tenant without its own provider key cannot run skills.
    if (m_credit && !m_credit->unlimited)
        setState(DialogState::aiKeyMissing);
    else
        rebuild();
}

QString AiResultDialog::ingestFormFields(const QJsonValue &fields)
{
    QString problem;
    const QList<AiFormField> parsed = AiFormField::listFromJson(fields, &problem);
    if (!problem.isEmpty() || parsed.isEmpty())
        return problem;
    m_formFields = parsed;
    for (const AiFormField &field : parsed) {
        QJsonValue value = field.defaultValue;
        if (!present(value) && (field.type == QLatin1String("checkbox") || field.type == QLatin1String("switch")))
            value = false;
        m_formValues.insert(field.key, value);
        if (field.type == QLatin1String("text") || field.type == QLatin1String("number")) {
            delete m_formControllers.take(field.key);
            m_formControllers.insert(field.key, new STextController(reportValueText(value), this));
        }
    }
    return {};
}

QJsonObject AiResultDialog::effectiveInput() const
{
    QJsonObject input = m_input;
    for (auto it = m_formValues.cbegin(); it != m_formValues.cend(); ++it) {
        if (present(it.value()))
            input.insert(it.key(), it.value());
    }
    return input;
}

void AiResultDialog::confirmAndRun()
{
    const QString note = m_noteController->text().trimmed();
    QCoro::connect(runAi(note.isEmpty() ? std::nullopt : std::optional<QString>(note)), this, [] {});
}

QCoro::Task<> AiResultDialog::runAi(std::optional<QString> extraPrompt)
{
    m_streamHandle.reset();
    m_streamText.clear();
    m_output.reset();
    m_writtenOutput = JsonNode();
    m_errorMessage.reset();
    m_usage.reset();
    m_callLogId.reset();
    m_cached = false;
    setState(DialogState::aiLoading);
    if (m_options.useStream)
        co_await runStream(std::move(extraPrompt));
    else
        co_await runSync(std::move(extraPrompt));
}

void AiResultDialog::finishRun(QJsonObject output, JsonNode writtenOutput)
{
    m_output = std::move(output);
    m_writtenOutput = std::move(writtenOutput);
    setState(DialogState::aiDone);
    if (m_options.onDone)
        m_options.onDone(*m_output);
    maybeAutoClose();
}

void AiResultDialog::failRun(const QString &message, const std::optional<QString> &code)
{
    m_errorMessage = message;
    m_errorCode = code;
    setState(resolveErrorState(code));
}

QCoro::Task<> AiResultDialog::runSync(std::optional<QString> extraPrompt)
{
    QPointer<AiResultDialog> self(this);
    const RestResult answer = co_await m_api.run(m_skillCode, effectiveInput(), std::move(extraPrompt));
    if (!self || self->m_closed)
        co_return;
    if (!answer.success || !answer.result.isObject()) {
        if (const std::optional<AiCreditInfo> credit = extractCreditPayload(answer))
            m_credit = credit;
        failRun(extractErrorMessage(answer), extractErrorCode(answer));
        co_return;
    }
    const QJsonObject map = answer.result.toObject();
    QString problem;
    const std::optional<AiUsage> usage = AiUsage::fromJson(map.value(QStringLiteral("usage")), &problem);
    const std::optional<AiCreditInfo> credit = AiCreditInfo::tryFromJson(map.value(QStringLiteral("credit")), &problem);
    const QJsonValue model = map.value(QStringLiteral("model"));
    const QJsonValue duration = map.value(QStringLiteral("durationMs"));
    const QJsonValue charged = map.value(QStringLiteral("chargedUsd"));
    if ((present(model) && !model.isString()) || (present(duration) && !duration.isDouble())
        || (present(charged) && !charged.isDouble()))
        problem = QStringLiteral("the answer's model, duration or charge has the wrong type");
    // An answer that cannot be read is a failed run, not a result.
    if (!problem.isEmpty()) {
        debugLine(QStringLiteral("run answer error: "), problem);
        failRun(Lang::txt(QStringLiteral("bilinmeyen_hata")), std::nullopt);
        co_return;
    }
    m_cached = map.value(QStringLiteral("cached")) == QJsonValue(true);
    m_usage = usage;
    // A single answer that reports no credit clears the shown one.
    m_credit = credit;
    const QString callLogId = reportValueText(map.value(QStringLiteral("callLogId")));
    if (!callLogId.isEmpty())
        m_callLogId = callLogId;
    const JsonNode written = aiResultNode(answer);
    const JsonNode *writtenOutput = written.member(u"output");
    const QJsonObject output = map.value(QStringLiteral("output")).toObject();
    finishRun(output, writtenOutput && writtenOutput->isObject() ? *writtenOutput : JsonNode::fromJson(output));
}

QCoro::Task<> AiResultDialog::runStream(std::optional<QString> extraPrompt)
{
    QPointer<AiResultDialog> self(this);
    auto alive = [self] { return self && !self->m_closed; };
    std::unique_ptr<AiStreamHandle> handle = m_api.runStream(m_skillCode, effectiveInput(), std::move(extraPrompt));
    handle->onStart = [self, alive](const AiStartEvent &event) {
        if (!alive())
            return;
        self->m_cached = event.cached;
        if (event.credit)
            self->m_credit = event.credit;
        if (!event.callLogId.isEmpty())
            self->m_callLogId = event.callLogId;
        // A stored result stays in loading (saying so) until its text arrives.
        if (event.cached)
            self->rebuild();
        else
            self->setState(DialogState::aiStreaming);
    };
    handle->onDelta = [self, alive](const QString &, const QString &text) {
        if (!alive())
            return;
        self->m_streamText += text;
        if (self->m_state == DialogState::aiStreaming && self->m_streamView)
            self->m_streamView->setText(self->m_streamText);
        else
            self->setState(DialogState::aiStreaming);
    };
    handle->onDone = [self, alive](const AiDoneEvent &event) {
        if (!alive())
            return;
        self->m_usage = event.usage;
        if (event.credit)
            self->m_credit = event.credit;
        self->finishRun(event.output, event.writtenOutput);
    };
    handle->onError = [self, alive](const AiErrorEvent &event) {
        if (!alive())
            return;
        if (const std::optional<AiCreditInfo> credit = event.creditInfo())
            self->m_credit = credit;
        self->failRun(event.message, event.code);
    };
    m_streamHandle = std::move(handle);
    // The outcome is not read: the dialog changes only through the four callbacks. The handle
    // keeps the run's state, so this wait outlives a dialog that goes away.
    co_await m_streamHandle->start();
}

void AiResultDialog::maybeAutoClose()
{
    if (!m_options.autoCloseOnDone || m_state != DialogState::aiDone || m_cached || !m_output || m_output->isEmpty())
        return;
    QPointer<AiResultDialog> self(this);
    QTimer::singleShot(kAutoCloseMs, this, [self] {
        if (self && !self->m_closed && self->m_state == DialogState::aiDone)
            self->close();
    });
}

// ---- reading failures ----

AiResultDialog::DialogState AiResultDialog::resolveErrorState(const std::optional<QString> &code)
{
    if (!code)
        return DialogState::aiError;
    if (*code == QLatin1String("AI_NOT_ENABLED"))
        return DialogState::aiNotEnabled;
    if (*code == QLatin1String("AI_KEY_MISSING"))
        return DialogState::aiKeyMissing;
    for (const char *provider : {"AI_MODEL_UNAVAILABLE", "AI_KEY_INVALID", "AI_PROVIDER_QUOTA", "AI_PROVIDER_RATE_LIMIT"}) {
        if (*code == QLatin1String(provider))
            return DialogState::aiProviderSorunu;
    }
    if (*code == QLatin1String("AI_INSUFFICIENT_CREDIT"))
        return DialogState::aiInsufficientCredit;
    return DialogState::aiError;
}

std::optional<QString> AiResultDialog::extractErrorCode(const RestResult &result)
{
    if (const std::optional<QJsonObject> body = errorBody(result)) {
        const QJsonValue code = body->value(QStringLiteral("error"));
        if (code.isString())
            return code.toString();
    }
    if (result.error.isString())
        return result.error.toString();
    return std::nullopt;
}

QString AiResultDialog::extractErrorMessage(const RestResult &result)
{
    if (const std::optional<QJsonObject> body = errorBody(result)) {
        for (const char *key : {"message", "error"}) {
            const QJsonValue value = body->value(QLatin1String(key));
            if (present(value))
                return reportValueText(value);
        }
        return Lang::txt(QStringLiteral("bilinmeyen_hata"));
    }
    if (result.hasError())
        return result.errorText();
    return Lang::txt(QStringLiteral("bilinmeyen_hata"));
}

std::optional<AiCreditInfo> AiResultDialog::extractCreditPayload(const RestResult &result)
{
    const std::optional<QJsonObject> body = errorBody(result);
    if (!body || !body->value(QStringLiteral("payload")).isObject())
        return std::nullopt;
    return AiCreditInfo::tryFromJson(body->value(QStringLiteral("payload")));
}
