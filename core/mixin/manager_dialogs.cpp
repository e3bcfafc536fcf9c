#include "core/mixin/manager.h"

#include "core/controller/yardim_controller.h"
#include "core/controls/yardim_kapsam.h"
#include "core/view/dialog/dialog_frame.h"
#include "core/view/dialog/dialog_overlay.h"
#include "core/view/dialog/loader_dialog.h"

#include <QCoroSignal>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Keeps a dialog's help code on the stack of active help codes while the dialog is shown,
// whatever way it ends.
class DialogHelpScope
{
public:
    explicit DialogHelpScope(std::optional<QString> code)
        : m_code(std::move(code))
    {
        if (m_code)
            YardimKapsam::yiginaEkle(*m_code);
    }
    ~DialogHelpScope()
    {
        if (m_code)
            YardimKapsam::yigindanCikar(*m_code);
    }
    DialogHelpScope(const DialogHelpScope &) = delete;
    DialogHelpScope &operator=(const DialogHelpScope &) = delete;

private:
    std::optional<QString> m_code;
};

struct DialogOutcome
{
    bool hasValue = false;
    QVariant value;
};

// Waits until the opened overlay closes, then deletes it.
QCoro::Task<DialogOutcome> awaitOverlay(DialogOverlay *overlay)
{
    if (overlay->isOpen())
        co_await qCoro(overlay, &QDialog::finished);
    const DialogOutcome outcome{overlay->hasValue(), overlay->value()};
    overlay->deleteLater();
    co_return outcome;
}

} // namespace

QCoro::Task<QVariant> Manager::openPopupPage(QWidget *content, QPointer<QWidget> context, QString title)
{
    if (!context) {
        delete content;
        co_return QVariant();
    }
    auto *overlay = new DialogOverlay(context, true);
    auto *panel = new DialogPanel;
    panel->setObjectName(QStringLiteral("popupPage"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);

    auto *row = new QHBoxLayout;
    auto *heading = new QLabel(title, panel);
    heading->setObjectName(QStringLiteral("popupTitle"));
    heading->setTextFormat(Qt::PlainText);
    heading->setProperty("role", QStringLiteral("dialogTitle"));
    row->addWidget(heading, 1);
    QWidget *close = dialogCloseMark(overlay, panel);
    close->setObjectName(QStringLiteral("popupClose"));
    row->addWidget(close, 0, Qt::AlignVCenter);
    column->addLayout(row);
    column->addWidget(new DialogScrollArea(content ? content : new QWidget, panel), 1);

    overlay->setPanel(panel, {});
    overlay->open();
    co_return (co_await awaitOverlay(overlay)).value;
}

QCoro::Task<QVariant> Manager::openDialog(DialogBuilder builder, QPointer<QWidget> context, DialogOptions options)
{
    if (!context)
        co_return QVariant();
    const DialogHelpScope help(YardimController::kodBul(options.title));
    auto *overlay = new DialogOverlay(context, options.barrierDismissible);
    DialogOverlay::Sizing sizing;
    sizing.fill = !options.autoSize;
    auto *frame = new DialogFrame(std::move(builder), std::move(options));
    if (sizing.fill)
        sizing.max = frame->maxSize();
    overlay->setPanel(frame, sizing);
    frame->build();
    overlay->open();
    co_return (co_await awaitOverlay(overlay)).value;
}

QCoro::Task<std::optional<bool>> Manager::loaderDialog(QPointer<QWidget> context, LoaderDialogOptions options)
{
    if (!context)
        co_return std::nullopt;
    auto *overlay = new DialogOverlay(context, options.barrierDismissible);
    auto *panel = new DialogPanel;
    panel->setObjectName(QStringLiteral("loaderDialog"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    auto *content = new LoaderDialogWidget(context, std::move(options), panel);
    column->addWidget(content);
    DialogOverlay::Sizing sizing;
    sizing.max.setWidth(LoaderDialogWidget::kMaxWidth);
    overlay->setPanel(panel, sizing);
    overlay->open();
    content->start();
    const DialogOutcome outcome = co_await awaitOverlay(overlay);
    if (!outcome.hasValue)
        co_return std::nullopt;
    co_return outcome.value.toBool();
}

QCoro::Task<std::optional<bool>> Manager::openDialogLoader(
    std::function<QWidget *(QWidget *context, const RestResult &result, std::function<void()> unused)> builder,
    QPointer<QWidget> context, std::function<QCoro::Task<RestResult>(QWidget *context, QVariant unused)> load)
{
    LoaderDialogOptions options;
    if (load) {
        options.onExec = [load, context] { return load(context.data(), QVariant()); };
    }
    options.successContent = [builder](QWidget *dialogContext, const RestResult &result) -> QWidget * {
        QWidget *view = builder ? builder(dialogContext, result, [] {}) : nullptr;
        return new DialogScrollArea(view ? view : new QWidget);
    };
    options.autoCloseDurationMs = 500;
    options.barrierDismissible = true;
    co_return co_await loaderDialog(context, std::move(options));
}

bool Manager::closeDialog(QWidget *insideDialog, QVariant value)
{
    DialogOverlay *overlay = DialogOverlay::of(insideDialog);
    if (!overlay || !overlay->isOpen())
        return false;
    overlay->closeWith(value);
    return true;
}
