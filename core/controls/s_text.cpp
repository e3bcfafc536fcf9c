#include "core/controls/s_text.h"

#include "core/controls/s_layout.h"
#include "core/module/module_manager.h"
#include "core/theme/theme_applier.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

namespace {

constexpr int kMarkPixelSize = 19;
constexpr int kMarkRaise = 5;

// The "*" of a required field: error colour, line height 1, drawn a little above its place.
class RequiredMark : public QWidget
{
public:
    explicit RequiredMark(QWidget *parent)
        : QWidget(parent)
    {
        QFont f = font();
        f.setPixelSize(kMarkPixelSize);
        f.setWeight(QFont::DemiBold);
        setFont(f);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        return QSize(fontMetrics().horizontalAdvance(QLatin1Char('*')), kMarkPixelSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(ModuleManager::getColors().error());
        painter.setFont(font());
        const QRect line(0, -kMarkRaise, width(), kMarkPixelSize);
        painter.drawText(line, Qt::AlignCenter, QStringLiteral("*"));
    }
};

} // namespace

QFont fontWithStyle(const QFont &base, const std::optional<TextStyle> &style)
{
    QFont font = base;
    if (style) {
        font.setPixelSize(qMax(1, qRound(style->size)));
        font.setWeight(QFont::Weight(qBound(1, style->weight, 1000)));
    }
    return font;
}

SText::SText(const QString &text, std::optional<TextStyle> style, Qt::Alignment textAlign, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Qt::Alignment horizontal = toDirectionalAlignment(textAlign) & Qt::AlignHorizontal_Mask;
    setAlignment((horizontal ? horizontal : Qt::AlignLeading) | Qt::AlignVCenter);
    setWordWrap(true);
    if (style) {
        setFont(fontWithStyle(font(), style));
        if (style->color.isValid()) {
            QPalette p = palette();
            p.setColor(QPalette::WindowText, style->color);
            setPalette(p);
        }
    }
}

SDivider::SDivider(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QColor SDivider::lineColor()
{
    // The first colour of the custom set is the divider colour.
    if (const auto custom = ModuleManager::getCustomColors())
        return custom->pageBackground;
    return ThemeApplier::current().divider.color;
}

QSize SDivider::sizeHint() const
{
    return QSize(0, qRound(ThemeApplier::current().divider.space));
}

void SDivider::paintEvent(QPaintEvent *)
{
    const double thickness = ThemeApplier::current().divider.thickness;
    QPainter painter(this);
    const QRectF line(0, (height() - thickness) / 2, width(), thickness);
    painter.fillRect(line, lineColor());
}

SRequiredLabel::SRequiredLabel(QWidget *label, bool required, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (!required) {
        layout->addWidget(label);
        return;
    }
    label->setSizePolicy(QSizePolicy::Preferred, label->sizePolicy().verticalPolicy());
    layout->addWidget(label, 0, Qt::AlignTop);
    m_mark = new RequiredMark(this);
    layout->addWidget(m_mark, 0, Qt::AlignTop);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
}

// ---- ClampedText ----

ClampedText::ClampedText(QString text, int maxLines, QWidget *parent)
    : QWidget(parent)
    , m_text(std::move(text))
    , m_maxLines(maxLines)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void ClampedText::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

QStringList ClampedText::shownLines(int width) const
{
    QStringList lines;
    if (width <= 0)
        return lines;
    QTextLayout layout(m_text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    while (lines.size() < m_maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        const bool last = lines.size() == m_maxLines - 1;
        const QString part = m_text.mid(line.textStart(), last ? -1 : line.textLength());
        lines << (last ? fontMetrics().elidedText(part.simplified(), Qt::ElideRight, width) : part.trimmed());
    }
    layout.endLayout();
    return lines;
}

int ClampedText::heightForWidth(int width) const
{
    return qMax(1, int(shownLines(width).size())) * fontMetrics().lineSpacing();
}

QSize ClampedText::sizeHint() const
{
    const int width = qMax(120, fontMetrics().horizontalAdvance(m_text.left(60)));
    return {width, heightForWidth(width)};
}

QSize ClampedText::minimumSizeHint() const
{
    return {40, fontMetrics().lineSpacing()};
}

void ClampedText::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    int y = 0;
    for (const QString &line : shownLines(width())) {
        p.drawText(QRect(0, y, width(), fontMetrics().lineSpacing()),
                   m_alignment ? int(QStyle::visualAlignment(layoutDirection(), *m_alignment) | Qt::AlignVCenter)
                               : int(Qt::AlignLeading | Qt::AlignVCenter),
                   line);
        y += fontMetrics().lineSpacing();
    }
}

QLabel *mutedText(const QString &text, int pixelSize, const QString &objectName)
{
    auto *label = new QLabel(text);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ThemeApplier::colors().onSurfaceVariant());
    label->setPalette(palette);
    return label;
}
