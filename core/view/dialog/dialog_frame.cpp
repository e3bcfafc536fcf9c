#include "core/view/dialog/dialog_frame.h"

#include "core/controls/s_button.h"
#include "core/controls/s_glyph.h"
#include "core/controls/s_text.h"
#include "core/module/module_manager.h"
#include "core/view/dialog/dialog_overlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QLabel *headerText(const QString &text, const TextStyle &style, const QColor &color, const char *name,
                   QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    label->setFont(fontWithStyle(label->font(), style));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

// Runs the caller's start-up job; a failure ends the waiting like a success and is not shown.
QCoro::Task<> runStartupJob(std::function<QCoro::Task<>()> job, std::function<void()> finished)
{
    try {
        co_await job();
    } catch (...) {
    }
    finished();
}

} // namespace

DialogFrame::DialogFrame(DialogBuilder builder, DialogOptions options, QWidget *parent)
    : DialogPanel(parent)
    , m_builder(std::move(builder))
    , m_options(std::move(options))
    , m_loading(static_cast<bool>(m_options.onInit))
{
    setObjectName(QStringLiteral("dialogFrame"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
}

QSize DialogFrame::maxSize() const
{
    return m_options.constraints.value_or(QSize(800, 700));
}

void DialogFrame::build()
{
    if (m_header)
        return;
    m_header = buildHeader();
    m_column->addWidget(m_header);
    buildContent();
}

void DialogFrame::setState()
{
    // A rebuild asked for while building is the build under way.
    if (m_building || !m_header)
        return;
    buildContent();
}

DialogSetState DialogFrame::stateSetter()
{
    QPointer<DialogFrame> self(this);
    return [self] {
        if (self)
            self->setState();
    };
}

QWidget *DialogFrame::buildHeader()
{
    const ColorScheme scheme = ModuleManager::getColors(this);
    const TextTheme text = ModuleManager::getTextTheme(this);
    m_modeColor = dialogModeColor(m_options.mode, scheme);
    const bool light = dialogHeaderIsLight(m_options.headerStyle);
    const QColor iconColor = light ? QColor(Qt::white) : m_modeColor;
    const QColor titleColor = light ? QColor(Qt::white) : scheme.onSurface();
    const QColor subTitleColor = withAlpha(titleColor, light ? 0.8 : 0.6);

    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("dialogHeader"));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(20, 20, 20, 20);
    row->setSpacing(0);
    const Icon icon = m_options.titleIcon ? m_options.titleIcon : dialogModeIcon(m_options.mode);
    auto *glyph = new SIconGlyph(icon, iconColor, 24, header);
    glyph->setObjectName(QStringLiteral("dialogIcon"));
    row->addWidget(glyph, 0, Qt::AlignVCenter);
    row->addSpacing(12);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    if (m_options.title) {
        TextStyle style = text.titleLarge;
        style.weight = 700;
        texts->addWidget(headerText(*m_options.title, style, titleColor, "dialogTitle", header));
    }
    if (m_options.subTitle)
        texts->addWidget(headerText(*m_options.subTitle, text.bodyMedium, subTitleColor, "dialogSubTitle", header));
    row->addLayout(texts, 1);
    QPointer<DialogFrame> self(this);
    auto *close = new SIconButton(
        Icons::close, Qt::transparent,
        [self] {
            if (DialogOverlay *overlay = self ? DialogOverlay::of(self) : nullptr)
                overlay->dismiss();
        },
        iconColor, true, header);
    close->setObjectName(QStringLiteral("dialogClose"));
    row->addWidget(close, 0, Qt::AlignVCenter);
    return header;
}

void DialogFrame::buildContent()
{
    m_building = true;
    if (m_options.onInit && !m_started) {
        m_started = true;
        QPointer<DialogFrame> self(this);
        runStartupJob(m_options.onInit, [self] {
            if (self)
                self->initFinished();
        });
    }
    if (m_content) {
        m_content->hide();
        m_column->removeWidget(m_content);
        m_content->deleteLater();
    }
    m_footer = nullptr;

    auto *content = new QWidget(this);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (m_loading) {
        content->setObjectName(QStringLiteral("dialogLoading"));
        column->setContentsMargins(40, 40, 40, 40);
        column->addWidget(new DialogProgressIndicator(content), 0, Qt::AlignCenter);
    } else {
        content->setObjectName(QStringLiteral("dialogContent"));
        const DialogSetState setter = stateSetter();
        QWidget *body = m_builder ? m_builder(this, setter) : nullptr;
        if (!body)
            body = new QWidget;
        auto *bodyHost = new QWidget(content);
        bodyHost->setObjectName(QStringLiteral("dialogBody"));
        auto *hostColumn = new QVBoxLayout(bodyHost);
        hostColumn->setContentsMargins(0, 0, 0, 0);
        if (m_options.scrollable)
            hostColumn->addWidget(new DialogScrollArea(body, bodyHost));
        else
            hostColumn->addWidget(body);
        column->addWidget(bodyHost, 1);
        if (m_options.onBottomWidget) {
            auto *footer = new QWidget(content);
            footer->setObjectName(QStringLiteral("dialogFooter"));
            auto *footerColumn = new QVBoxLayout(footer);
            footerColumn->setContentsMargins(5, 5, 5, 5);
            if (QWidget *bottom = m_options.onBottomWidget(this, setter))
                footerColumn->addWidget(bottom);
            column->addWidget(footer);
            m_footer = footer;
        }
    }
    m_content = content;
    m_column->addWidget(content, 1);
    // Shown now rather than on the layout's next pass, so the new body replaces the old at once.
    content->show();
    m_building = false;
    update();
}

void DialogFrame::initFinished()
{
    m_loading = false;
    // A job that finished without waiting ends inside the build that started it.
    if (!m_building)
        setState();
}

void DialogFrame::paintEvent(QPaintEvent *event)
{
    DialogPanel::paintEvent(event);
    QPainter painter(this);
    const QColor surface = ModuleManager::getColors(this).surface();
    if (m_header)
        paintDialogStripe(painter, QRectF(m_header->geometry()), m_options.headerStyle, m_modeColor,
                          DialogEdge::header, surface);
    if (m_footer && m_footer->isVisible())
        paintDialogStripe(painter, QRectF(QRect(m_footer->mapTo(this, QPoint(0, 0)), m_footer->size())),
                          m_options.footerStyle, m_modeColor, DialogEdge::footer, surface);
}
