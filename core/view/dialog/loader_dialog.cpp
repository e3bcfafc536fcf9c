#include "core/view/dialog/loader_dialog.h"

#include "core/controls/s_button.h"
#include "core/controls/s_glyph.h"
#include "core/controls/s_text.h"
#include "core/lang/lang.h"
#include "core/module/module_manager.h"
#include "core/util/exception_text.h"
#include "core/view/dialog/dialog_overlay.h"
#include "core/view/dialog/dialog_parts.h"

#include <QCoroTimer>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QVBoxLayout>
#include <chrono>
#include <exception>

namespace {

constexpr QRgb kSuccessGreen = 0xFF43A047;
constexpr QRgb kErrorRed = 0xFFF44336;
constexpr int kFadeMs = 300;

QLabel *centredText(const QString &text, QWidget *parent, std::optional<QColor> color = std::nullopt)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    if (color) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, *color);
        label->setPalette(palette);
    }
    return label;
}

// A phase view: space of 16 above and below and a centred column.
QWidget *phaseBox(const char *name, QWidget *parent, QVBoxLayout **column)
{
    auto *box = new QWidget(parent);
    box->setObjectName(QString::fromLatin1(name));
    *column = new QVBoxLayout(box);
    (*column)->setContentsMargins(0, 16, 0, 16);
    (*column)->setSpacing(0);
    return box;
}

} // namespace

LoaderDialogWidget::LoaderDialogWidget(QPointer<QWidget> caller, LoaderDialogOptions options, QWidget *parent)
    : QWidget(parent)
    , m_caller(std::move(caller))
    , m_options(std::move(options))
{
    setObjectName(QStringLiteral("loaderDialogContent"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(kInset, kInset, kInset, kInset);
    m_column->setSpacing(0);
    if (m_options.title) {
        TextStyle style = ModuleManager::getTextTheme(this).titleMedium;
        style.weight = 700;
        QLabel *title = centredText(*m_options.title, this);
        title->setObjectName(QStringLiteral("loaderTitle"));
        title->setFont(fontWithStyle(title->font(), style));
        m_column->addWidget(title);
        m_column->addSpacing(16);
    }
    m_phaseView = buildPhaseView();
    m_column->addWidget(m_phaseView);
}

void LoaderDialogWidget::start()
{
    run(QPointer<LoaderDialogWidget>(this));
}

void LoaderDialogWidget::retry()
{
    m_errorText.reset();
    m_result.reset();
    showPhase(LoaderDialogState::loading);
    start();
}

bool LoaderDialogWidget::isMounted() const
{
    const DialogOverlay *overlay = DialogOverlay::of(const_cast<LoaderDialogWidget *>(this));
    return !overlay || overlay->isOpen();
}

QCoro::Task<> LoaderDialogWidget::run(QPointer<LoaderDialogWidget> self)
{
    // Everything the run needs after a wait is copied first: the widget may be gone by then.
    const QPointer<QWidget> caller = self->m_caller;
    const LoaderDialogOptions options = self->m_options;
    std::optional<QString> failure;
    if (!options.onExecWithContext && !options.onExec) {
        failure = QStringLiteral("The loader dialog was given no job to run.");
    } else {
        try {
            // Each wait stands in its own statement: g++ 12 miscompiles a co_await inside ?:.
            RestResult result;
            if (options.onExecWithContext)
                result = co_await options.onExecWithContext(self.data());
            else
                result = co_await options.onExec();
            if (self)
                self->m_result = result;

            if (!result.success) {
                const std::optional<QString> message =
                    result.hasError() ? std::optional<QString>(result.errorText()) : std::nullopt;
                if (caller && options.onError)
                    options.onError(message);
                if (self && self->isMounted()) {
                    self->m_errorText = message;
                    self->showPhase(LoaderDialogState::error);
                }
                co_return;
            }

            if (caller && options.onSuccess)
                options.onSuccess(result);
            if (!self || !self->isMounted())
                co_return;
            self->showPhase(LoaderDialogState::success);
            if (!options.autoCloseOnSuccess)
                co_return;
            co_await QCoro::sleepFor(std::chrono::milliseconds(options.autoCloseDurationMs));
            if (self && self->isMounted()) {
                if (DialogOverlay *overlay = DialogOverlay::of(self))
                    overlay->closeWith(true);
            }
            co_return;
        } catch (...) {
            failure = exceptionText(std::current_exception());
        }
    }

    // No job, or a job or callback that threw: its text is the error.
    if (caller && options.onError) {
        try {
            options.onError(failure);
        } catch (...) {
        }
    }
    if (self && self->isMounted()) {
        self->m_errorText = failure;
        self->showPhase(LoaderDialogState::error);
    }
}

void LoaderDialogWidget::showPhase(LoaderDialogState phase)
{
    m_phase = phase;
    if (m_phaseView) {
        m_phaseView->hide();
        m_column->removeWidget(m_phaseView);
        m_phaseView->deleteLater();
    }
    QWidget *view = buildPhaseView();
    m_phaseView = view;
    m_column->addWidget(view);
    view->show();

    // Each change of phase fades the new view in.
    auto *fade = new QGraphicsOpacityEffect(view);
    fade->setOpacity(0);
    view->setGraphicsEffect(fade);
    auto *animation = new QPropertyAnimation(fade, "opacity", view);
    animation->setDuration(kFadeMs);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    connect(animation, &QPropertyAnimation::finished, view, [view] { view->setGraphicsEffect(nullptr); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

QWidget *LoaderDialogWidget::buildPhaseView()
{
    QVBoxLayout *column = nullptr;
    switch (m_phase) {
    case LoaderDialogState::loading: {
        QWidget *box = phaseBox("loaderLoading", this, &column);
        column->addWidget(new DialogProgressIndicator(box), 0, Qt::AlignHCenter);
        column->addSpacing(16);
        column->addWidget(centredText(Lang::txt(QStringLiteral("islem_yapiliyor")), box));
        return box;
    }
    case LoaderDialogState::success: {
        if (m_options.successContent && m_result) {
            auto *box = new QWidget(this);
            box->setObjectName(QStringLiteral("loaderSuccess"));
            auto *holder = new QVBoxLayout(box);
            holder->setContentsMargins(0, 0, 0, 0);
            if (QWidget *content = m_options.successContent(this, *m_result))
                holder->addWidget(content);
            return box;
        }
        QWidget *box = phaseBox("loaderSuccess", this, &column);
        column->addWidget(new SIconGlyph(Icons::check_circle_outline, QColor::fromRgba(kSuccessGreen), 48, box),
                          0, Qt::AlignHCenter);
        column->addSpacing(12);
        column->addWidget(centredText(Lang::txt(QStringLiteral("islem_tamamlandi")), box));
        return box;
    }
    case LoaderDialogState::error: break;
    }

    QWidget *box = phaseBox("loaderError", this, &column);
    const QColor red = QColor::fromRgba(kErrorRed);
    column->addWidget(new SIconGlyph(Icons::warning, red, 48, box), 0, Qt::AlignHCenter);
    column->addSpacing(12);
    if (m_errorText) {
        QLabel *message = centredText(*m_errorText, box, red);
        message->setObjectName(QStringLiteral("loaderErrorText"));
        column->addWidget(message);
    }
    column->addSpacing(20);
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    row->addStretch(1);
    // These two captions are shown as they are, in every language.
    auto *close = new LoaderDialogButton(QStringLiteral("Kapat"), false, {}, box);
    close->setObjectName(QStringLiteral("loaderClose"));
    auto *retryButton = new LoaderDialogButton(QStringLiteral("Tekrar Dene"), true, Icons::refresh, box);
    retryButton->setObjectName(QStringLiteral("loaderRetry"));
    row->addWidget(close);
    row->addWidget(retryButton);
    row->addStretch(1);
    column->addLayout(row);
    connect(close, &QPushButton::clicked, this, [this] {
        if (DialogOverlay *overlay = DialogOverlay::of(this))
            overlay->closeWith(false);
    });
    connect(retryButton, &QPushButton::clicked, this, &LoaderDialogWidget::retry);
    return box;
}

// ---- LoaderDialogButton ----

namespace {
constexpr int kButtonHeight = 40;
constexpr int kButtonPadding = 20;
constexpr int kButtonIcon = 18;
constexpr int kButtonIconGap = 8;
}

LoaderDialogButton::LoaderDialogButton(const QString &text, bool filled, Icon icon, QWidget *parent)
    : QPushButton(text, parent)
    , m_filled(filled)
    , m_icon(icon)
{
    setCursor(Qt::PointingHandCursor);
}

QSize LoaderDialogButton::sizeHint() const
{
    int width = fontMetrics().horizontalAdvance(text()) + 2 * kButtonPadding;
    if (!m_icon.isNull())
        width += kButtonIcon + kButtonIconGap;
    return {width, kButtonHeight};
}

void LoaderDialogButton::paintEvent(QPaintEvent *)
{
    const ColorScheme scheme = ModuleManager::getColors(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = box.height() / 2;
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    const QColor foreground = m_filled ? scheme.onPrimary() : scheme.primary();
    if (m_filled) {
        painter.fillPath(path, scheme.primary());
    } else {
        painter.setPen(QPen(scheme.outline(), 1));
        painter.drawPath(path);
    }
    if (isDown() || hasFocus())
        painter.fillPath(path, withAlpha(foreground, 0.12));

    const int textWidth = fontMetrics().horizontalAdvance(text());
    const int contentWidth = textWidth + (m_icon.isNull() ? 0 : kButtonIcon + kButtonIconGap);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    double x = (width() - contentWidth) / 2.0;
    if (!m_icon.isNull()) {
        const double iconX = rtl ? x + textWidth + kButtonIconGap : x;
        SIconGlyph::paintGlyph(painter, QRectF(iconX, (height() - kButtonIcon) / 2.0, kButtonIcon, kButtonIcon), m_icon,
                               foreground);
        if (!rtl)
            x += kButtonIcon + kButtonIconGap;
    }
    painter.setPen(foreground);
    painter.drawText(QRectF(x, 0, textWidth, height()), Qt::AlignCenter, text());
}
