#include "core/controls/s_containers.h"

#include "core/controls/s_content_primary_container.h"
#include "core/controls/s_glyph.h"
#include "core/module/module_manager.h"
#include "core/template.h"
#include "core/theme/theme_applier.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

QMargins all(int v)
{
    return {v, v, v, v};
}

QFont fontOf(const TextStyle &style)
{
    QFont font;
    font.setPixelSize(qRound(style.size));
    font.setWeight(QFont::Weight(style.weight));
    return font;
}

} // namespace

// ---- SContentSecondaryContainer ----

SContentSecondaryContainer::SContentSecondaryContainer(const QList<QWidget *> &children, QWidget *parent)
    : SBox(parent)
{
    setSpacing(all(10), all(15));
    for (QWidget *child : children)
        column()->addWidget(child);
}

BoxDecoration SContentSecondaryContainer::decoration() const
{
    const ColorScheme scheme = ThemeApplier::colors();
    if (scheme.isDark())
        return {};
    BoxDecoration d;
    d.color = scheme.secondaryContainer();
    d.borderRadius = 5;
    return d;
}

// ---- SPrimaryContainer ----

SPrimaryContainer::SPrimaryContainer(QWidget *child, SPrimaryContainerOptions options, QWidget *parent)
    : SBox(parent)
    , m_options(options)
{
    setSpacing(m_options.margin, m_options.padding);
    column()->addSpacing(10);
    if (child)
        column()->addWidget(child, 0, Qt::AlignLeading);
    column()->addSpacing(10);
    if (m_options.width)
        setFixedWidth(*m_options.width);
}

QColor SPrimaryContainer::borderColor() const
{
    return m_options.borderColor.value_or(ThemeApplier::colors().primary());
}

BoxDecoration SPrimaryContainer::decoration() const
{
    const ColorScheme scheme = ThemeApplier::colors();
    BoxDecoration d;
    d.color = scheme.primaryContainer();
    d.borderRadius = 3;
    d.shadows << BoxShadow{withAlpha(scheme.shadow(), 0.05), QPointF(0, 4), 12, 0};
    return d;
}

void SPrimaryContainer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(boxRect());
    if (const std::optional<BoxDecoration> raised = surface())
        paintBoxDecoration(painter, box, *raised);
    // The border is 6 wide on the start edge and 1 on the others: the border colour fills the
    // rounded box and the content colour is laid over it, inset by those widths.
    BoxDecoration frame = decoration();
    const QColor fill = frame.color.value_or(Qt::transparent);
    frame.color = borderColor();
    paintBoxDecoration(painter, box, frame);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QRectF inner = box.adjusted(rtl ? 1 : 6, 1, rtl ? -6 : -1, -1);
    BoxDecoration content;
    content.color = fill;
    content.borderRadius = 2;
    paintBoxDecoration(painter, inner, content);
}

// ---- SSecondaryContainer ----

SSecondaryContainer::SSecondaryContainer(QWidget *child, QWidget *parent)
    : SPrimaryContainer(child, SPrimaryContainerOptions{std::nullopt, ThemeApplier::colors().secondary(), all(10), all(10)},
                        parent)
{
}

std::optional<BoxDecoration> SSecondaryContainer::surface() const
{
    BoxDecoration d;
    d.borderRadius = 5;
    d.shadows << elevationShadow(10, withAlpha(Qt::black, 0.12));
    return d;
}

// ---- SInputContainer ----

SInputContainer::SInputContainer(QWidget *child, SInputContainerOptions options, QWidget *parent)
    : SBox(parent)
{
    setSpacing(all(5), all(10));
    const TextTheme text = ThemeApplier::textTheme();
    if (!options.title.isEmpty()) {
        m_title = new QLabel(options.title + QLatin1Char(':'), this);
        m_title->setObjectName(QStringLiteral("inputContainerTitle"));
        m_title->setFont(fontOf(text.titleMedium));
        column()->addWidget(m_title, 0, Qt::AlignLeading);
    }
    if (!options.subtitle.isEmpty()) {
        column()->addSpacing(3);
        m_subtitle = new QLabel(options.subtitle, this);
        m_subtitle->setObjectName(QStringLiteral("inputContainerSubtitle"));
        m_subtitle->setFont(fontOf(text.labelSmall));
        m_subtitle->setWordWrap(true);
        column()->addWidget(m_subtitle, 0, Qt::AlignLeading);
    }
    column()->addSpacing(10);
    if (child)
        column()->addWidget(child);
    column()->addSpacing(10);
    if (options.width)
        setFixedWidth(*options.width + 10);  // the part is `width` wide inside the outer space
}

BoxDecoration SInputContainer::decoration() const
{
    const ColorScheme scheme = ThemeApplier::colors();
    BoxDecoration d;
    d.color = scheme.primaryContainer();
    d.borderRadius = 5;
    d.shadows << elevationShadow(10, withAlpha(scheme.shadow(), 0.2));
    return d;
}

SInputPrimaryContainer::SInputPrimaryContainer(QWidget *child, const QString &title, QWidget *parent)
    : SInputContainer(child, SInputContainerOptions{title, {}, std::nullopt}, parent)
{
}

// ---- SProfileContainer ----

SProfileContainer::SProfileContainer(QWidget *child, QMargins padding, std::optional<BoxDecoration> decoration,
                                     QWidget *parent)
    : SBox(parent)
    , m_decoration(std::move(decoration))
{
    setSpacing(all(10), padding);
    if (child)
        column()->addWidget(child, 1);
}

BoxDecoration SProfileContainer::decoration() const
{
    if (m_decoration)
        return *m_decoration;
    return SContentPrimaryContainer::ownDecoration(ThemeApplier::colors().primaryContainer());
}

// ---- SItemContainer ----

SItemContainer::SItemContainer(QWidget *row, QWidget *parent)
    : SBox(parent)
{
    setSpacing(all(5), all(15));
    if (row)
        column()->addWidget(row);
}

BoxDecoration SItemContainer::decoration() const
{
    BoxDecoration d;
    d.color = ThemeApplier::colors().primaryContainer();
    d.borderRadius = 15;
    return d;
}

// ---- SDialogFooter ----

SDialogFooter::SDialogFooter(QWidget *row, QWidget *parent)
    : SBox(parent)
{
    setSpacing(all(0), all(5));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    if (row)
        column()->addWidget(row);
}

BoxDecoration SDialogFooter::decoration() const
{
    BoxDecoration d;
    d.color = ModuleManager::getColors(const_cast<SDialogFooter *>(this)).primary();
    return d;
}

void SDialogFooter::paintEvent(QPaintEvent *)
{
    // Square top corners, radius 16 at the bottom.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r(boxRect());
    const double radius = qMin(16.0, qMin(r.width(), r.height()) / 2);
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.topRight());
    path.lineTo(r.right(), r.bottom() - radius);
    path.arcTo(QRectF(r.right() - 2 * radius, r.bottom() - 2 * radius, 2 * radius, 2 * radius), 0, -90);
    path.lineTo(r.left() + radius, r.bottom());
    path.arcTo(QRectF(r.left(), r.bottom() - 2 * radius, 2 * radius, 2 * radius), 270, -90);
    path.closeSubpath();
    painter.fillPath(path, *decoration().color);
}

// ---- SPrimaryTabContainer ----

namespace {

// The content side: the primary container colour.
class TabChildPart : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), ThemeApplier::colors().primaryContainer());
    }
};

} // namespace

SPrimaryTabContainer::SPrimaryTabContainer(QWidget *leading, QWidget *child, QWidget *parent)
    : SBox(parent)
{
    setSpacing(all(5), all(0));
    auto *frame = new QWidget(this);
    m_inner = new QBoxLayout(QBoxLayout::LeftToRight, frame);
    m_inner->setSpacing(0);
    if (leading) {
        m_leadingPart = new QWidget(frame);
        auto *centre = new QVBoxLayout(m_leadingPart);
        centre->setContentsMargins(0, 0, 0, 0);
        centre->addWidget(leading, 0, Qt::AlignCenter);
        m_inner->addWidget(m_leadingPart);
    }
    m_childPart = new TabChildPart(frame);
    auto *childLayout = new QVBoxLayout(m_childPart);
    childLayout->setContentsMargins(0, 0, 0, 0);
    if (child)
        childLayout->addWidget(child);
    m_inner->addWidget(m_childPart, 1);
    column()->addWidget(frame, 1);
    arrange();
}

bool SPrimaryTabContainer::narrowLayout(const QWidget *context)
{
    return Template::windowWidth(context) < 768;
}

BoxDecoration SPrimaryTabContainer::decoration() const
{
    BoxDecoration d;
    d.color = ThemeApplier::colors().primary();
    d.borderRadius = 3;
    return d;
}

void SPrimaryTabContainer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The raised surface, then the primary-coloured box on it.
    BoxDecoration surface;
    surface.borderRadius = 5;
    surface.shadows << elevationShadow(10, withAlpha(Qt::black, 0.12));
    paintBoxDecoration(painter, QRectF(boxRect()), surface);
    paintBoxDecoration(painter, QRectF(boxRect()), decoration());
}

void SPrimaryTabContainer::arrange()
{
    m_column = narrowLayout(this);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    if (m_column) {
        m_inner->setDirection(QBoxLayout::TopToBottom);
        m_inner->setContentsMargins(0, 0, 0, 0);
        if (m_leadingPart) {
            m_leadingPart->setMinimumHeight(75);
            m_leadingPart->setMinimumWidth(0);
            m_leadingPart->setMaximumWidth(QWIDGETSIZE_MAX);
        }
    } else {
        m_inner->setDirection(QBoxLayout::LeftToRight);
        // Inner space 3 on the right only.
        m_inner->setContentsMargins(rtl ? 3 : 0, 0, rtl ? 0 : 3, 0);
        if (m_leadingPart) {
            m_leadingPart->setMinimumHeight(0);
            m_leadingPart->setFixedWidth(qRound(Template::windowWidth(this) * 0.15));
        }
    }
}

void SPrimaryTabContainer::showEvent(QShowEvent *event)
{
    if (m_window != window()) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = window();
        m_window->installEventFilter(this);
    }
    arrange();
    SBox::showEvent(event);
}

bool SPrimaryTabContainer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize)
        arrange();
    return SBox::eventFilter(watched, event);
}
