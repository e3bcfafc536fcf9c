#pragma once

#include "core/theme/icons.h"

#include "core/api/ai_api.h"
#include "core/mixin/manager.h"
#include "core/view/dialog/dialog_parts.h"

#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QCoroTask>
#include <functional>
#include <memory>
#include <optional>

class DialogOverlay;
class QBoxLayout;
class QPushButton;
class STextController;
class AiRichText;

// What the AI dialog hands back to the module that opened it.
struct AiDialogResult
{
    bool completed = false;     // closed by its own close in aiDone or precheckResult
    bool fromPrecheck = false;  // closed in precheckResult
    std::optional<QJsonObject> output;
    bool cached = false;
    std::optional<QString> callLogId;
    std::optional<QString> errorMessage;
};
Q_DECLARE_METATYPE(AiDialogResult)

struct AiResultDialogOptions
{
    std::optional<QString> subtitle;
    bool useStream = true;  // false: one run with a single answer
    // What the module's own back end already knows; runs first.
    std::function<QCoro::Task<std::optional<AiPrecheckResult>>()> precheck;
    // Replaces the default result view.
    std::function<QWidget *(QWidget *context, const QJsonObject &output)> outputBuilder;
    // Called once per completed run, while the dialog is still open.
    std::function<void(const QJsonObject &output)> onDone;
    bool autoCloseOnDone = false;
    // Builds the view shown at the end of the confirmation (built anew with the confirmation).
    std::function<QWidget *()> confirmationWarning;
    std::optional<QString> startButtonLabel;  // shown as given
    Icon startButtonIcon;                     // none: the AI mark
    bool showHistory = true;
    bool showExtraNote = true;
    bool showSystemPrompt = true;
};

// The one dialog through which every module runs a server-side AI skill: it shows what is
// already known (a stored result, the credit, earlier calls), confirms the run with the skill's
// form and an optional note, runs the skill streamed or with a single answer, shows the result
// or a specific error state, and keeps the history of earlier runs. The widget is its own state:
// every view is rebuilt from the members below.
class AiResultDialog : public DialogPanel, public Manager
{
    Q_OBJECT
public:
    enum class DialogState {
        precheckLoading,
        precheckResult,
        aiLoading,
        aiStreaming,
        aiDone,
        aiError,
        aiInsufficientCredit,
        aiProviderSorunu,
        aiKeyMissing,
        aiNotEnabled,
        awaitingConfirmation,
    };
    Q_ENUM(DialogState)

    // Opens the dialog over the calling page; completes when it has closed. A click beside it
    // or Escape closes it with the empty result.
    static QCoro::Task<AiDialogResult> show(QPointer<QWidget> context, QJsonObject input, QString skillCode,
                                            QString title, AiResultDialogOptions options = {});
    using QWidget::show;

    AiResultDialog(QPointer<QWidget> context, QJsonObject input, QString skillCode, QString title,
                   AiResultDialogOptions options, QWidget *parent = nullptr);
    ~AiResultDialog() override;

    static constexpr int kNarrowWidth = 700;
    static constexpr int kMaxWidth = 640;
    static constexpr int kWideWidth = 960;
    static constexpr int kMaxHeight = 800;
    static constexpr int kAutoCloseMs = 300;
    static constexpr int kNoteMaxLength = 500;

    // ---- state (read by the views and by tests) ----
    DialogState state() const { return m_state; }
    const QString &streamText() const { return m_streamText; }
    const std::optional<QJsonObject> &output() const { return m_output; }
    const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    const std::optional<QString> &errorCode() const { return m_errorCode; }
    bool cached() const { return m_cached; }
    const std::optional<AiCreditInfo> &credit() const { return m_credit; }
    const std::optional<AiUsage> &usage() const { return m_usage; }
    const std::optional<QString> &callLogId() const { return m_callLogId; }
    bool metaLoading() const { return m_metaLoading; }
    bool historyLoading() const { return m_historyLoading; }
    const QList<AiFormField> &formFields() const { return m_formFields; }
    const QMap<QString, QJsonValue> &formValues() const { return m_formValues; }
    const std::optional<QList<JsonNode>> &history() const { return m_history; }
    STextController *noteController() const { return m_noteController; }
    AiStreamHandle *streamHandle() const { return m_streamHandle.get(); }
    bool isClosed() const { return m_closed; }
    // The dialog's input with every form value over it.
    QJsonObject effectiveInput() const;
    // The result the dialog gives when it closes itself now.
    AiDialogResult result() const;

    // ---- the operations the views start ----
    void confirmAndRun();
    QCoro::Task<> goToConfirmation();
    QCoro::Task<> runAi(std::optional<QString> extraPrompt = std::nullopt);
    // Closes with the current result.
    void close();

    // The state an error code leads to.
    static DialogState resolveErrorState(const std::optional<QString> &code);
    // Reading a failed single answer: the decoded error body when the answer had one, else the
    // error text.
    static std::optional<QString> extractErrorCode(const RestResult &result);
    static QString extractErrorMessage(const RestResult &result);
    static std::optional<AiCreditInfo> extractCreditPayload(const RestResult &result);
    // The footer's line: "önbellekten", or the cost of the last run.
    std::optional<QString> buildSecondaryInfoLine() const;
    // True when a required field has no value, or a text value that is blank.
    bool formInvalid() const;
    // The window is narrower than the history sidebar needs.
    bool isNarrow() const;
    bool hasHistory() const;

    // Opens the history in a sheet (narrow windows); nothing without history.
    void openMobileHistorySheet();
    // Opens the stored result of one earlier run; nothing when its output is not a map.
    void showHistoryDetail(const JsonNode &entry);

signals:
    // Every rebuild of the views (tests wait for it).
    void rebuilt();

private:
    QCoro::Task<> bootstrap();
    QCoro::Task<> loadHistory();
    QCoro::Task<> runSync(std::optional<QString> extraPrompt);
    QCoro::Task<> runStream(std::optional<QString> extraPrompt);
    QString ingestFormFields(const QJsonValue &fields);
    void maybeAutoClose();
    void dispose();
    void setState(DialogState state);
    void failRun(const QString &message, const std::optional<QString> &code);
    void finishRun(QJsonObject output, JsonNode writtenOutput);

    // ---- views ----
    void rebuild();
    void rebuildChrome();
    DialogOverlay *overlay() const;
    void fitToWindow();
    QWidget *buildHeader(bool showHistoryButton);
    QWidget *buildBody();
    QWidget *buildFooter();
    QWidget *confirmationView();
    QWidget *buildFormField(const AiFormField &field);
    QWidget *anahtarYokKarti();
    QWidget *messageCard(const QString &objectName, Icon icon, const QColor &iconColor,
                         const QString &title, const QStringList &texts, QWidget *action);
    QWidget *buildHistorySidebar();
    void updateStartButton();
    void closeAndOpen(const QString &routeName);

    bool eventFilter(QObject *watched, QEvent *event) override;

    QPointer<QWidget> m_context;
    QJsonObject m_input;
    QString m_skillCode;
    QString m_title;
    AiResultDialogOptions m_options;

    DialogState m_state = DialogState::precheckLoading;
    std::optional<AiCachedView> m_cachedView;
    QString m_streamText;
    std::optional<QJsonObject> m_output;
    JsonNode m_writtenOutput;
    std::optional<QString> m_errorMessage;
    std::optional<QString> m_errorCode;
    bool m_cached = false;
    std::unique_ptr<AiStreamHandle> m_streamHandle;
    std::optional<AiUsage> m_usage;
    std::optional<QString> m_callLogId;
    std::optional<AiCreditInfo> m_credit;
    std::optional<QJsonObject> m_skillInfo;
    std::optional<AiEstimateResult> m_estimate;
    bool m_metaLoading = false;
    STextController *m_noteController;
    bool m_systemPromptShown = true;
    QList<AiFormField> m_formFields;
    QMap<QString, QJsonValue> m_formValues;
    QHash<QString, STextController *> m_formControllers;
    std::optional<QList<JsonNode>> m_history;
    bool m_historyLoading = false;
    AiApi m_api;
    bool m_closed = false;
    bool m_lastNarrow = false;

    QBoxLayout *m_headerSlot = nullptr;
    QBoxLayout *m_bodySlot = nullptr;
    QBoxLayout *m_footerSlot = nullptr;
    QBoxLayout *m_sidebarSlot = nullptr;
    QPointer<QWidget> m_sidebarDivider;
    QPointer<QPushButton> m_startButton;
    QPointer<AiRichText> m_streamView;
};
