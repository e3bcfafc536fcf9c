#include "core/controls/ai/ai_result_dialog_parts.h"

#include "core/controls/ai/ai_default_output_renderer.h"
#include "core/controls/s_button.h"
#include "core/controls/s_glyph.h"
#include "core/controls/s_text.h"
#include "core/lang/lang.h"
#include "core/theme/theme_applier.h"
#include "core/view/dialog/dialog_parts.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTextLayout>
#include <QVBoxLayout>

namespace AiDialogParts {

QString aiDialogStyleSheet()
{
    const ColorScheme colors = ThemeApplier::colors();
    const QString primary = colors.primary().name();
    return QStringLiteral(
               "QPushButton[role=\"outlined\"] { background: transparent; color: %1; border: 1px solid %1; "
               "border-radius: 6px; padding: 8px 16px; }\n"
               "QPushButton[role=\"outlined\"]:hover { background-color: %2; }\n"
               "QPushButton[role=\"plainRow\"] { background: transparent; border: none; text-align: left; }\n"
               "QLabel[role=\"promptBox\"] { border: 1px solid %3; border-radius: 6px; padding: 10px; }\n")
        .arg(primary, withAlpha(colors.primary(), 0.08).name(QColor::HexArgb), colors.outlineVariant().name());
}

QWidget *closeCross(const QString &objectName, std::function<void()> onClose)
{
    auto *close = new SIconButton(Icons::close, Qt::transparent, std::move(onClose),
                                  ThemeApplier::colors().onSurface(), true);
    close->setObjectName(objectName);
    return close;
}

QWidget *padded(QWidget *view, const QString &objectName, bool fill)
{
    auto *holder = new QWidget;
    holder->setObjectName(objectName);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(20, 16, 20, 16);
    column->addWidget(view);
    if (!fill)
        column->addStretch(1);
    return holder;
}

QWidget *aiCachedResultView(const AiCachedView &cached)
{
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("aiCachedView"));
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    if (!cached.date.isEmpty()) {
        auto *badge = new QLabel(Lang::txt(QStringLiteral("onbellekten")) + QStringLiteral(" — ") + cached.date);
        badge->setObjectName(QStringLiteral("aiCachedBadge"));
        badge->setTextFormat(Qt::PlainText);
        badge->setStyleSheet(QStringLiteral("QLabel { color: white; background-color: #D32F2F; border-radius: 10px; "
                                            "padding: 3px 10px; font-size: 11px; }"));
        column->addWidget(badge, 0, Qt::AlignLeading);
    }
    column->addWidget(new AiDefaultOutputRenderer(cached.output));
    return view;
}

// ---- VerticalRule ----

VerticalRule::VerticalRule(QWidget *parent) : QWidget(parent)
{
    setFixedWidth(1);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void VerticalRule::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), SDivider::lineColor());
}

// ---- AiLoadingView ----

AiLoadingView::AiLoadingView(const QString &message, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("aiLoading"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 40, 20, 40);
    column->setSpacing(14);
    column->addWidget(new DialogProgressIndicator(this), 0, Qt::AlignHCenter);
    QLabel *text = mutedText(message, 14, QStringLiteral("aiLoadingMessage"));
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
}

// ---- AiErrorView ----

AiErrorView::AiErrorView(const QString &message, std::function<void()> retry, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("aiErrorView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(12);
    auto *heading = new QHBoxLayout;
    heading->setSpacing(8);
    heading->addWidget(new SIconGlyph(Icons::error, QColor(0xE5, 0x39, 0x35), 24));
    auto *title = new QLabel(Lang::txt(QStringLiteral("bir_hata_olustu")));
    QFont font = title->font();
    font.setWeight(QFont::DemiBold);
    font.setPixelSize(16);
    title->setFont(font);
    heading->addWidget(title, 1);
    column->addLayout(heading);
    auto *text = new SText(message, std::nullopt, Qt::AlignLeading, this);
    text->setObjectName(QStringLiteral("aiErrorMessage"));
    column->addWidget(text);
    QPushButton *again = iconTextButton(Icons::refresh, Lang::txt(QStringLiteral("tekrar_dene")),
                                        QStringLiteral("outlined"), QStringLiteral("aiRetry"));
    connect(again, &QPushButton::clicked, this, [retry] {
        if (retry)
            retry();
    });
    column->addWidget(again, 0, Qt::AlignLeading);
}

// ---- RoundBadge, StepNumber ----

RoundBadge::RoundBadge(Icon icon, QColor color, QWidget *parent)
    : QWidget(parent)
    , m_icon(icon)
    , m_color(std::move(color))
{
    setFixedSize(sizeHint());
}

void RoundBadge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(m_color, 0.14));
    p.drawEllipse(QRectF(rect()));
    SIconGlyph::paintGlyph(p, QRectF(rect()).adjusted(16, 16, -16, -16), m_icon, m_color);
}

StepNumber::StepNumber(int number, QWidget *parent) : QWidget(parent), m_number(number)
{
    setFixedSize(sizeHint());
}

void StepNumber::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = ThemeApplier::colors().primary();
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(color, 0.14));
    p.drawEllipse(QRectF(rect()));
    QFont font = this->font();
    font.setPixelSize(12);
    font.setWeight(QFont::Bold);
    p.setFont(font);
    p.setPen(color);
    p.drawText(rect(), Qt::AlignCenter, QString::number(m_number));
}

} // namespace AiDialogParts
