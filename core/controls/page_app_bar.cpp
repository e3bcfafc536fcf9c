#include "core/controls/page_app_bar.h"

#include "core/controls/s_auto_size_text.h"
#include "core/controls/s_box.h"
#include "core/controls/s_button.h"
#include "core/controls/s_layout.h"
#include "core/init_app.h"
#include "core/module/providers.h"
#include "core/notifier/theme_notifier.h"
#include "core/template.h"
#include "core/theme/theme_applier.h"
#include "core/view/page_stack.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace {
constexpr int kEdgeBorder = 6;
constexpr int kThinBorder = 1;
constexpr int kFrameVerticalBorder = 3;
constexpr double kFrameRadius = 3;
constexpr double kSurfaceRadius = 5;
constexpr double kElevation = 10;
constexpr int kGap = 5;
constexpr int kLabelGap = 3;
constexpr int kIconSize = 20;

// A box in the primary colour as high as the bar (its start border is the same colour, so the
// box is one filled area), holding a flat button or a control.
class PrimaryEdge : public QWidget
{
public:
    explicit PrimaryEdge(QWidget *content)
    {
        setAttribute(Qt::WA_StyledBackground, false);
        auto *row = bareRow(this);
        if (content)
            row->addWidget(content);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), ThemeApplier::colors().primary());
    }
};

// A flat button sized by its content (an icon, perhaps a caption), shaded while pressed.
class EdgeButton : public QAbstractButton
{
public:
    explicit EdgeButton(const QString &name)
    {
        setObjectName(name);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        bareRow(this);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!isDown() && !hasFocus() && !underMouse())
            return;
        QPainter painter(this);
        painter.fillRect(rect(), QColor(255, 255, 255, isDown() ? 60 : 30));
    }
};

// An icon of an edge button, in the on-secondary colour of the theme in force when painted.
class EdgeGlyph : public QWidget
{
public:
    EdgeGlyph(Icon icon, QWidget *parent)
        : QWidget(parent)
        , m_icon(icon)
    {
        setObjectName(QStringLiteral("pageAppBarIcon"));
        setFixedSize(kIconSize, kIconSize);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        SIconGlyph::paintGlyph(painter, rect(), m_icon, ThemeApplier::colors().onSecondary());
    }

private:
    Icon m_icon;
};

QWidget *emptyBox()
{
    auto *box = new QWidget;
    box->setFixedSize(0, 0);
    return box;
}

bool darkMode()
{
    const auto *theme = Providers::isCreated<ThemeNotifier>() ? Providers::get<ThemeNotifier>() : nullptr;
    return theme ? theme->isDarkMode() : ThemeApplier::current().isDark();
}
}

// ---- PageAppBarSagUc ----

PageAppBarSagUc::PageAppBarSagUc(QWidget *child, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pageAppBarSagUc"));
    setProperty(SButtonContent::kAppBarEndMarker, true);
    auto *row = bareRow(this);
    row->addWidget(child ? child : emptyBox());
    // Buttons placed deeper than the direct child learn of the marker only now.
    for (SButtonBase *button : findChildren<SButtonBase *>())
        button->rebuild();
}

bool PageAppBarSagUc::icinde(const QWidget *context)
{
    return SButtonContent::insideAppBarEnd(context);
}

// ---- PageAppBar ----

PageAppBar::PageAppBar(PageAppBarOptions options, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
{
    setObjectName(QStringLiteral("pageAppBar"));
    m_showsBack = !WebViewStart::current().isWebView && m_options.back.value_or(false);
    const QMargins inset = m_options.padding.value_or(QMargins(kDefaultPadding, kDefaultPadding, kDefaultPadding,
                                                               kDefaultPadding));
    setFixedHeight(kBarHeight + inset.top() + inset.bottom());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto *row = bareRow(this);
    row->setContentsMargins(visualMargins(inset + borders(), layoutDirection()));
    if (m_showsBack) {
        row->addWidget(buildBack());
        row->addSpacing(kGap);
    }
    row->addWidget(buildControls(), 1);
    if (m_options.rightWidget || m_options.rightWidgetFramed.value_or(false))
        row->addWidget(buildRightEnd());
    if (m_options.reload)
        row->addWidget(buildReload());
    followWindowWidth();
}

QMargins PageAppBar::borders() const
{
    return {m_showsBack ? kThinBorder : kEdgeBorder, kFrameVerticalBorder, kEdgeBorder, kFrameVerticalBorder};
}

QWidget *PageAppBar::buildBack()
{
    auto *button = new EdgeButton(QStringLiteral("pageAppBarBackButton"));
    auto *content = static_cast<QHBoxLayout *>(button->layout());
    content->addWidget(new EdgeGlyph(Icons::arrow_back_ios, button), 0, Qt::AlignVCenter);
    if (m_options.backTitle) {
        content->addSpacing(kLabelGap);
        m_backLabel = new SAutoSizeText(*m_options.backTitle, 2, 10, 12, 1, button);
        m_backLabel->setObjectName(QStringLiteral("pageAppBarBackLabel"));
        m_backLabel->setTextColor(ThemeApplier::colors().onSecondary());
        m_backLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_backLabel->setAlignment(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter));
        content->addWidget(m_backLabel, 1);
        content->addSpacing(kLabelGap);
    } else {
        content->addStretch();
    }
    connect(button, &QAbstractButton::clicked, this, [this] { PageStack::pop(this); });
    m_edgeButtons << button;
    m_backBox = new PrimaryEdge(button);
    m_backBox->setObjectName(QStringLiteral("pageAppBarBack"));
    m_backBox->setMaximumWidth(m_options.backWidth.value_or(kDefaultBackWidth));
    return m_backBox;
}

QWidget *PageAppBar::buildControls()
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("pageAppBarRow"));
    auto *layout = bareRow(row);
    const AppBarPosition position = m_options.position.value_or(AppBarPosition::left);
    // Short rows sit at their side (centred for `center`); long rows scroll.
    if (position != AppBarPosition::left)
        layout->addStretch(1);
    for (QWidget *control : std::as_const(m_options.children))
        layout->addWidget(control, 0, Qt::AlignVCenter);
    layout->addSpacing(kGap);
    if (position != AppBarPosition::right)
        layout->addStretch(1);

    m_controls = new QScrollArea;
    m_controls->setObjectName(QStringLiteral("pageAppBarControls"));
    m_controls->setFrameShape(QFrame::NoFrame);
    m_controls->setWidgetResizable(true);
    m_controls->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_controls->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The frame shows through.
    setSeeThroughWidget(m_controls, row);
    if (position == AppBarPosition::right) {
        // A row anchored at its end shows its end first, whenever its length changes.
        QScrollBar *bar = m_controls->horizontalScrollBar();
        connect(bar, &QScrollBar::rangeChanged, bar, [bar](int, int max) { bar->setValue(max); });
    }
    return m_controls;
}

QWidget *PageAppBar::buildRightEnd()
{
    QWidget *control = m_options.rightWidget;
    if (!m_options.rightWidgetFramed.value_or(false))
        return control;
    auto *box = new PrimaryEdge(new PageAppBarSagUc(control));
    box->setObjectName(QStringLiteral("pageAppBarRightEnd"));
    return box;
}

QWidget *PageAppBar::buildReload()
{
    auto *button = new EdgeButton(QStringLiteral("pageAppBarReloadButton"));
    static_cast<QHBoxLayout *>(button->layout())->addWidget(new EdgeGlyph(Icons::refresh, button), 0,
                                                            Qt::AlignCenter);
    const auto reload = m_options.reload;
    connect(button, &QAbstractButton::clicked, this, [reload] { reload(); });
    m_edgeButtons << button;
    auto *box = new PrimaryEdge(button);
    box->setObjectName(QStringLiteral("pageAppBarReload"));
    return box;
}

void PageAppBar::followWindowWidth()
{
    const bool mobile = Template::isMobileView(this);
    // On narrow windows the back arrow stands alone and the edge buttons lose their inner space.
    if (m_backLabel) {
        m_backLabel->setVisible(!mobile);
        // The caption takes whatever the back width leaves.
        m_backBox->setMinimumWidth(mobile ? 0 : m_backBox->maximumWidth());
    }
    for (const QPointer<QAbstractButton> &button : std::as_const(m_edgeButtons)) {
        if (!button)
            continue;
        button->layout()->setContentsMargins(mobile ? QMargins() : QMargins(8, 0, 8, 0));
        button->setMinimumWidth(mobile ? 40 : 0);
    }
}

void PageAppBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    followWindowWidth();
}

void PageAppBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    followWindowWidth();
}

void PageAppBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && m_backLabel)
        m_backLabel->setTextColor(ThemeApplier::colors().onSecondary());
    if (event->type() == QEvent::LayoutDirectionChange && layout()) {
        const QMargins inset = m_options.padding.value_or(
            QMargins(kDefaultPadding, kDefaultPadding, kDefaultPadding, kDefaultPadding));
        layout()->setContentsMargins(visualMargins(inset + borders(), layoutDirection()));
    }
}

void PageAppBar::paintEvent(QPaintEvent *)
{
    const ColorScheme scheme = ThemeApplier::colors();
    const QMargins inset = visualMargins(
        m_options.padding.value_or(QMargins(kDefaultPadding, kDefaultPadding, kDefaultPadding, kDefaultPadding)),
        layoutDirection());
    const QRectF box = QRectF(rect()).marginsRemoved(QMarginsF(inset));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The raised surface under the frame.
    BoxDecoration surface;
    surface.color = scheme.surface();
    surface.borderRadius = kSurfaceRadius;
    surface.shadows = {elevationShadow(kElevation, QColor(0, 0, 0, 60))};
    paintBoxDecoration(painter, box, surface);
    // The frame: the primary colour, with the background laid inside its borders.
    QPainterPath outer;
    outer.addRoundedRect(box, kFrameRadius, kFrameRadius);
    painter.fillPath(outer, scheme.primary());
    const QRectF inner = box.marginsRemoved(QMarginsF(visualMargins(borders(), layoutDirection())));
    painter.fillRect(inner, darkMode() ? QColor(Qt::black) : scheme.surface());
}
