#include "core/controls/s_button.h"

#include "core/controls/press_ripple.h"
#include "core/controls/s_auto_size_text.h"

#include "core/controls/s_layout.h"
#include "core/lang/lang.h"
#include "core/module/module_manager.h"
#include "core/module/theme_manager.h"
#include "core/theme/theme_applier.h"
#include "core/theme/theme_fonts.h"

#include <QEvent>
#include <algorithm>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTextLayout>
#include <QTextOption>
#include <QVBoxLayout>

namespace {
constexpr int kLabelMaxPixelSize = 12;
constexpr int kLabelMinPixelSize = 2;
constexpr int kLabelMaxLines = 2;
constexpr int kIconGap = 5;

// The colour faded to a fraction of its own opacity.
QColor faded(QColor color, double factor)
{
    color.setAlphaF(color.alphaF() * factor);
    return color;
}

TextStyle whiteBold()
{
    TextStyle s;
    s.weight = 700;
    s.color = Qt::white;
    return s;
}

bool isActivation(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Runs the action of a press; a copy, since the action may rebuild the owner and delete it.
bool runAction(const std::function<void()> &onTap)
{
    if (!onTap)
        return false;
    const auto action = onTap;
    action();
    return true;
}

// The shrink-to-fit rule of button captions, in one place: the largest pixel size from `start`
// down to `minimum` at which the text fits the box in at most `maxLines` whole-word lines.
int shrinkToFit(const QString &text, QFont font, int start, int minimum, const QSizeF &box, int maxLines)
{
    for (int size = start; size > minimum; --size) {
        font.setPixelSize(size);
        const int lines = SAutoSizeText::wholeWordLines(text, font, box.width());
        if (lines > 0 && lines <= maxLines && lines * QFontMetricsF(font).lineSpacing() <= box.height() + 0.5)
            return size;
    }
    return minimum;
}

// Buttons are rebuilt from their parameters: the caller's icon control is kept aside, never
// deleted with the old drawing.
void clearLayout(QWidget *owner, QWidget *keep)
{
    if (keep) {
        keep->hide();
        keep->setParent(owner);
    }
    QLayout *layout = owner->layout();
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            // Deleted later: a rebuild may run while the application restyles every widget, and
            // a widget deleted then is still in the list being walked.
            if (w != keep) {
                w->hide();
                w->setParent(nullptr);
                w->deleteLater();
            }
        }
        delete item;
    }
}

struct Content
{
    QWidget *row;
    SButtonLabel *label;
    QWidget *icon;
};

// The centred content of a button: the caption alone, or an icon, a gap and the caption.
// `gapOnRight` keeps the gap on the icon's right whatever the direction.
Content buildContent(const QString &text, const TextStyle &style, QWidget *icon, int sideSpace, bool gapOnRight,
                     Qt::LayoutDirection direction)
{
    auto *row = new QWidget;
    row->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(sideSpace, 0, sideSpace, 0);
    layout->setSpacing(0);
    auto *label = new SButtonLabel(text, style);
    if (!icon) {
        layout->addWidget(label, 1);
        return {row, label, nullptr};
    }
    icon->setParent(row);
    icon->show();
    const bool rtl = direction == Qt::RightToLeft;
    layout->addStretch();
    if (gapOnRight && rtl) {
        layout->addSpacing(kIconGap);
        layout->addWidget(icon, 0, Qt::AlignVCenter);
    } else {
        layout->addWidget(icon, 0, Qt::AlignVCenter);
        layout->addSpacing(kIconGap);
    }
    layout->addWidget(label, 1);
    layout->addStretch();
    return {row, label, icon};
}

std::shared_ptr<AppTemplate> activeTemplate()
{
    return ThemeManager::instance().activeTemplate();
}
}

// ---- SButtonFrame ----

SButtonFrame::SButtonFrame(QWidget *content, QColor from, QColor to, SButtonGradientDirection direction,
                           int width, int height, std::optional<double> radius, std::function<void()> onTap,
                           QWidget *parent)
    : QWidget(parent)
    , m_from(from)
    , m_to(to)
    , m_direction(direction)
    , m_radius(radius.value_or(kDefaultRadius))
    , m_onTap(std::move(onTap))
{
    setFixedSize(width, height);
    setFocusPolicy(m_onTap ? Qt::StrongFocus : Qt::NoFocus);
    if (m_onTap)
        setCursor(Qt::PointingHandCursor);
    auto *layout = bareColumn(this);
    if (content)
        layout->addWidget(content);
}

std::pair<QPointF, QPointF> SButtonFrame::gradientLine() const
{
    const QRectF box = rect();
    if (m_direction == SButtonGradientDirection::topToBottom)
        return {box.topLeft(), box.bottomLeft()};
    if (layoutDirection() == Qt::RightToLeft)
        return {box.topRight(), box.bottomLeft()};
    return {box.topLeft(), box.bottomRight()};
}

void SButtonFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto [start, end] = gradientLine();
    QLinearGradient gradient(start, end);
    gradient.setColorAt(0, m_from);
    gradient.setColorAt(1, m_to);
    const QRectF box = rect();
    // A fully rounded end never asks for more than half the height.
    const double r = std::min(m_radius, std::min(box.width(), box.height()) / 2);
    QPainterPath path;
    path.addRoundedRect(box, r, r);
    painter.fillPath(path, gradient);
    if (hasFocus() && m_onTap)
        painter.fillPath(path, QColor(255, 255, 255, 30));
    // The press grows from where the button was pressed, inside the same rounded outline.
    if (m_ripple)
        m_ripple->paint(painter, path, QColor(255, 255, 255, 70));
}

void SButtonFrame::mousePressEvent(QMouseEvent *event)
{
    if (m_onTap && event->button() == Qt::LeftButton) {
        m_pressed = true;
        if (!m_ripple)
            m_ripple = new PressRipple(this);
        m_ripple->start(event->position());
    }
    QWidget::mousePressEvent(event);
}

void SButtonFrame::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    update();
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
        && runAction(m_onTap))
        return;
    QWidget::mouseReleaseEvent(event);
}

void SButtonFrame::keyPressEvent(QKeyEvent *event)
{
    if (isActivation(event) && runAction(m_onTap))
        return;
    QWidget::keyPressEvent(event);
}

// ---- SButtonLabel ----

SButtonLabel::SButtonLabel(const QString &text, const TextStyle &style, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_style(style)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

QFont SButtonLabel::fontAt(int pixelSize) const
{
    QFont f = font();
    f.setPixelSize(pixelSize);
    f.setWeight(static_cast<QFont::Weight>(m_style.weight));
    if (m_style.letterSpacing)
        f.setLetterSpacing(QFont::AbsoluteSpacing, *m_style.letterSpacing);
    return f;
}

int SButtonLabel::fittedPixelSize() const
{
    const int start = std::min(kLabelMaxPixelSize, static_cast<int>(m_style.size));
    return shrinkToFit(m_text, fontAt(start), start, kLabelMinPixelSize, size(), kLabelMaxLines);
}

int SButtonLabel::lineCount() const
{
    return SAutoSizeText::wholeWordLines(m_text, fontAt(fittedPixelSize()), width());
}

QSize SButtonLabel::sizeHint() const
{
    const QFontMetrics fm(fontAt(std::min(kLabelMaxPixelSize, static_cast<int>(m_style.size))));
    return {fm.horizontalAdvance(m_text) + 2, fm.height()};
}

void SButtonLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(fontAt(fittedPixelSize()));
    painter.setPen(m_style.color.isValid() ? m_style.color : QColor(Qt::white));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_text);
}

// ---- SIconGlyph ----

SIconGlyph::SIconGlyph(Icon icon, const QColor &color, int size, QWidget *parent)
    : QWidget(parent)
    , m_iconData(icon)
    , m_color(color)
{
    setFixedSize(size, size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QFont SIconGlyph::glyphFont(int pixelSize)
{
    // Icons are glyphs of the icon font, drawn by their code points from the icon table.
    ThemeFonts::load();
    QFont font(ThemeFonts::family(QStringLiteral("MaterialIcons")));
    font.setPixelSize(pixelSize);
    return font;
}

QPixmap SIconGlyph::pixmap(Icon icon, const QColor &color, int size, qreal ratio)
{
    QPixmap picture(QSize(size, size) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    paintGlyph(painter, QRectF(0, 0, size, size), icon, color);
    return picture;
}

void SIconGlyph::paintGlyph(QPainter &painter, const QRectF &box, Icon icon, const QColor &color)
{
    if (icon.isNull())
        return;
    painter.save();
    painter.setFont(glyphFont(static_cast<int>(box.height())));
    painter.setPen(color);
    // The glyph is drawn as it is in both directions: callers choose the icon that points the
    // way their text runs, and a right-to-left run would mirror it a second time.
    QTextOption option(Qt::AlignCenter);
    option.setTextDirection(Qt::LeftToRight);
    painter.drawText(box, icon.glyph(), option);
    painter.restore();
}

void SIconGlyph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintGlyph(painter, rect(), m_iconData, m_color);
}

// ---- SButtonBase ----

SButtonBase::SButtonBase(QWidget *icon, QWidget *parent)
    : QWidget(parent)
    , m_icon(icon)
{
    if (m_icon) {
        m_icon->setParent(this);
        m_icon->hide();
    }
    bareColumn(this);
}

bool SButtonBase::beginBuild(const std::optional<SButtonBilgisi> &info)
{
    clearLayout(this, m_icon);
    m_shownIcon = nullptr;
    m_templateWidget = nullptr;
    const auto tpl = activeTemplate();
    if (!info || !tpl)
        return false;
    QWidget *own = tpl->sButtonKaro(this, *info);
    if (!own)
        return false;
    m_templateWidget = own;
    layout()->addWidget(own);
    own->show();
    setFocusProxy(nullptr);
    return true;
}

void SButtonBase::buildFrame(const Look &look, bool withIcon)
{
    QWidget *icon = nullptr;
    if (withIcon && !look.iconData.isNull())
        icon = new SIconGlyph(look.iconData, look.iconColor, 24);
    else if (withIcon && m_icon)
        icon = m_icon;
    const Content content
        = buildContent(look.text, look.style, icon, look.sideSpace, look.gapOnRight, layoutDirection());
    m_label = content.label;
    m_shownIcon = content.icon;
    m_frame = new SButtonFrame(content.row, look.from, look.to, look.direction, look.width, look.height,
                               look.radius, look.onTap);
    layout()->addWidget(m_frame);
    setFocusProxy(look.onTap ? m_frame.data() : nullptr);
}

void SButtonBase::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A new theme or template shows at the next build; where the button stands decides whether
    // the template draws it.
    if (m_building || !layout())
        return;
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange) {
        m_building = true;
        rebuild();
        m_building = false;
    }
}

// ---- SButton ----

SButton::SButton(Params params, QWidget *parent)
    : SButtonBase(params.icon, parent)
    , m_params(std::move(params))
{
    rebuild();
}

void SButton::rebuild()
{
    if (beginBuild(SButtonBilgisi{m_params.label, m_params.iconData, m_icon, m_params.onTab, m_params.bgColor}))
        return;
    const auto tpl = activeTemplate();
    const ColorScheme scheme = ModuleManager::getColors(this);
    QColor color;
    if (m_params.isActive) {
        color = m_params.activeBgColor.value_or(
            tpl && tpl->sButtonAktifRengi() ? *tpl->sButtonAktifRengi() : scheme.secondary());
    } else {
        // Inside the framed end of a page header bar the button matches the frame's own colour.
        const bool themeColour = !tpl || !tpl->sButtonRengi() || SButtonContent::insideAppBarEnd(this);
        color = m_params.bgColor.value_or(themeColour ? scheme.primary() : *tpl->sButtonRengi());
    }
    Look look;
    look.text = m_params.label;
    look.style = m_params.buttonTextStyle.value_or(whiteBold());
    look.iconData = m_params.iconData;
    look.iconColor = m_params.iconColor;
    look.sideSpace = 3;
    look.from = color;
    look.to = faded(color, 0.9);
    look.direction = SButtonGradientDirection::topStartToBottomEnd;
    look.width = m_params.width;
    look.height = m_params.height;
    look.radius = tpl ? tpl->sButtonKose() : std::nullopt;
    look.onTap = m_params.onTab;
    buildFrame(look, true);
}

// ---- SButtonContent ----

SButtonContent::SButtonContent(const QString &label, Params params, QWidget *parent)
    : SButtonBase(params.icon, parent)
    , m_text(label)
    , m_params(std::move(params))
{
    rebuild();
}

bool SButtonContent::insideAppBarEnd(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->property(kAppBarEndMarker).toBool())
            return true;
    }
    return false;
}

void SButtonContent::rebuild()
{
    if (beginBuild(SButtonBilgisi{m_text, m_params.iconData, m_icon, {}, m_params.bgColor}))
        return;
    const auto tpl = activeTemplate();
    const ColorScheme scheme = ModuleManager::getColors(this);
    Look look;
    if (insideAppBarEnd(this) || !tpl) {
        look.from = m_params.bgColor.value_or(scheme.primary());
    } else {
        look.from = m_params.bgColor.value_or(tpl->sButtonRengi().value_or(scheme.primary()));
        look.radius = tpl->sButtonKose();
    }
    look.to = faded(look.from, 0.9);
    look.text = m_text;
    look.style = whiteBold();
    look.iconData = m_params.iconData;
    look.iconColor = Qt::white;
    look.gapOnRight = true;
    look.width = m_params.width;
    look.height = m_params.height;
    buildFrame(look, true);
}

// ---- SButtonGrandient ----

SButtonGrandient::SButtonGrandient(const QString &text, std::function<void()> onTap, Params params,
                                   QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_onTap(std::move(onTap))
    , m_params(std::move(params))
{
    bareColumn(this);
    rebuild();
}

void SButtonGrandient::rebuild()
{
    if (!layout())
        return;
    m_building = true;
    clearLayout(this, nullptr);
    const auto tpl = activeTemplate();
    const QColor fallback = tpl && tpl->sButtonRengi() ? *tpl->sButtonRengi() : ModuleManager::getColors(this).primary();
    const QString text = m_params.translateText ? Lang::txt(m_text) : m_text;
    const Content content = buildContent(text, m_params.buttonTextStye.value_or(whiteBold()), nullptr, 0, false,
                                         layoutDirection());
    m_label = content.label;
    m_frame = new SButtonFrame(content.row, m_params.colorTop.value_or(fallback),
                               m_params.colorBottom.value_or(fallback), SButtonGradientDirection::topToBottom,
                               m_params.width, m_params.height, tpl ? tpl->sButtonKose() : std::nullopt, m_onTap);
    layout()->addWidget(m_frame);
    setFocusProxy(m_frame);
    m_building = false;
}

void SButtonGrandient::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (!m_building && event->type() == QEvent::PaletteChange)
        rebuild();
}

// ---- SIconButton ----

SIconButton::SIconButton(Icon icon, const QColor &background, std::function<void()> onTap,
                         std::optional<QColor> iconColor, bool borderless, QWidget *parent)
    : QWidget(parent)
    , m_iconData(icon)
    , m_background(background)
    , m_onTap(std::move(onTap))
    , m_iconColor(iconColor)
    , m_borderless(borderless)
{
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void SIconButton::setIconColorSource(std::function<QColor()> source)
{
    m_iconColorSource = std::move(source);
    update();
}

QColor SIconButton::iconColor() const
{
    if (m_iconColorSource)
        return m_iconColorSource();
    if (m_iconColor)
        return *m_iconColor;
    const ColorScheme scheme = ModuleManager::getColors(const_cast<SIconButton *>(this));
    return scheme.isSet(ColorRole::onSecondaryContainer) ? scheme.onSecondaryContainer() : scheme.onSecondary();
}

std::optional<QColor> SIconButton::borderColor() const
{
    if (m_borderless)
        return std::nullopt;
    return ModuleManager::getColors(const_cast<SIconButton *>(this)).primary();
}

QSize SIconButton::sizeHint() const
{
    const int side = kIconSize + 2 * kPadding;
    return {side, side};
}

void SIconButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, 5, 5);
    painter.fillPath(path, m_background);
    if (const auto border = borderColor()) {
        painter.setPen(QPen(*border, 1));
        painter.drawPath(path);
    }
    if (hasFocus())
        painter.fillPath(path, QColor(128, 128, 128, 40));
    SIconGlyph::paintGlyph(painter, QRectF(kPadding, kPadding, kIconSize, kIconSize), m_iconData, iconColor());
}

void SIconButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void SIconButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && runAction(m_onTap))
        return;
    QWidget::mouseReleaseEvent(event);
}

void SIconButton::keyPressEvent(QKeyEvent *event)
{
    if (isActivation(event) && runAction(m_onTap))
        return;
    QWidget::keyPressEvent(event);
}

QPushButton *iconTextButton(Icon icon, const QString &text, const QString &role, const QString &objectName)
{
    auto *button = new QPushButton(text);
    button->setObjectName(objectName);
    button->setProperty("role", role);
    button->setCursor(Qt::PointingHandCursor);
    if (!icon.isNull()) {
        const ColorScheme colors = ThemeApplier::colors();
        const QColor tint = role == QLatin1String("primary") ? colors.onPrimary() : colors.primary();
        button->setIcon(QIcon(SIconGlyph::pixmap(icon, tint, 18, button->devicePixelRatioF())));
    }
    return button;
}
