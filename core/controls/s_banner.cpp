#include "core/controls/s_banner.h"

#include "core/controls/s_auto_size_text.h"
#include "core/controls/s_box.h"
#include "core/controls/s_button.h"
#include "core/controls/s_layout.h"
#include "core/module/providers.h"
#include "core/notifier/theme_notifier.h"
#include "core/theme/color_math.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr double kRadius = 5;
// Room around the strip for the light mode's shadow.
const QMargins kShadowRoom(6, 2, 6, 10);

SAutoSizeText *whiteLine(const QString &text, int weight, double smallest, double largest)
{
    auto *line = new SAutoSizeText(text, 1, smallest, largest);
    line->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    line->setSizesInPixels(true);
    line->setTextColor(Qt::white);
    QFont f = line->font();
    f.setWeight(static_cast<QFont::Weight>(weight));
    line->setFont(f);
    return line;
}
}

SBanner::Look SBanner::lookFor(const QColor &color, bool dark)
{
    if (dark)
        return {withOpacity(color, 0.9), withOpacity(color, 0.7), false};
    return {color, withOpacity(color, 0.8), true};
}

SBanner::SBanner(QString title, std::optional<QString> subtitle, Icon icon, QColor color, QWidget *parent)
    : QWidget(parent)
    , m_color(color)
{
    setObjectName(QStringLiteral("sBanner"));
    // Read once, without following later switches.
    const auto *theme = Providers::get<ThemeNotifier>();
    m_dark = theme && theme->isDarkMode();

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(visualMargins(kShadowRoom + QMargins(10, 15, 10, 15), layoutDirection()));
    row->setSpacing(16);
    auto *iconBox = new SDecoratedBox(new SIconGlyph(icon, Qt::white, 24), [] {
        BoxDecoration look;
        look.color = QColor(255, 255, 255, 51);
        look.borderRadius = 12;
        return look;
    }, QMargins(12, 12, 12, 12));
    row->addWidget(iconBox, 0, Qt::AlignVCenter);
    auto *texts = new QWidget;
    auto *column = bareColumn(texts);
    auto *titleLine = whiteLine(title, 700, 8, 14);
    titleLine->setObjectName(QStringLiteral("bannerTitle"));
    column->addWidget(titleLine);
    column->addSpacing(4);
    if (subtitle) {
        auto *subtitleLine = whiteLine(*subtitle, 300, 6, 12);
        subtitleLine->setObjectName(QStringLiteral("bannerSubtitle"));
        column->addWidget(subtitleLine);
    }
    row->addWidget(texts, 1, Qt::AlignVCenter);
}

void SBanner::paintEvent(QPaintEvent *)
{
    const Look look = lookFor(m_color, m_dark);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    BoxDecoration box;
    box.gradient = LinearGradient{layoutDirection() == Qt::RightToLeft ? QPointF(1, -1) : QPointF(-1, -1),
                                  layoutDirection() == Qt::RightToLeft ? QPointF(-1, 1) : QPointF(1, 1),
                                  {look.from, look.to}};
    box.borderRadius = kRadius;
    if (look.shadow)
        box.shadows = {BoxShadow{withOpacity(m_color, 0.3), QPointF(0, 4), 12, 0}};
    paintBoxDecoration(painter, QRectF(rect()).marginsRemoved(visualMargins(kShadowRoom, layoutDirection())), box);
}
