#include "core/controls/s_page_nav_button.h"

#include "core/controls/press_ripple.h"
#include "core/controls/s_auto_size_text.h"
#include "core/controls/s_box.h"
#include "core/controls/s_layout.h"
#include "core/controls/s_button.h"
#include "core/controls/s_glyph.h"
#include "core/module/theme_manager.h"
#include "core/theme/theme_applier.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr int kStripWidth = 45;
constexpr int kIconSize = 19;
constexpr int kMinHeight = 45;
constexpr double kRadius = 2;
constexpr double kElevation = 5;
constexpr int kStartBar = 6;
// Room around the surface for its shadow.
const QMargins kShadowRoom(2, 1, 2, 4);

// The label area: its fill (or gradient from the top start to the bottom end) and a line on its
// top, end and bottom edges, with rounded end corners.
class NavLabelArea : public QWidget
{
public:
    NavLabelArea(SPageNavButtonBase *button, bool withStrip)
        : m_button(button)
        , m_withStrip(withStrip)
    {
        setMinimumSize(kMinHeight, kMinHeight);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const SPageNavButtonBase::Look look = m_button->currentLook();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // Square at the start (where the strip joins), rounded at the end.
        QPainterPath path;
        path.addRoundedRect(box, kRadius, kRadius);
        QPainterPath startSquare;
        const QRectF start = rtl ? QRectF(box.center().x(), box.top(), box.width() / 2, box.height())
                                 : QRectF(box.left(), box.top(), box.width() / 2, box.height());
        startSquare.addRect(start);
        path = path.united(startSquare);
        if (look.labelGradient) {
            QLinearGradient gradient(rtl ? box.topRight() : box.topLeft(), rtl ? box.bottomLeft() : box.bottomRight());
            gradient.setColorAt(0, look.labelFill);
            gradient.setColorAt(1, withAlpha(look.labelFill, look.labelFill.alphaF() * 0.95));
            painter.fillPath(path, gradient);
        } else {
            painter.fillPath(path, look.labelFill);
        }
        // The line runs over the top, end and bottom edges; the start edge stays open.
        painter.setPen(QPen(look.labelBorder, 1));
        const double startX = rtl ? box.right() : box.left();
        const double endX = rtl ? box.left() : box.right();
        const double dir = rtl ? -1 : 1;
        QPainterPath edge;
        edge.moveTo(startX, box.top());
        edge.lineTo(endX - dir * kRadius, box.top());
        edge.quadTo(endX, box.top(), endX, box.top() + kRadius);
        edge.lineTo(endX, box.bottom() - kRadius);
        edge.quadTo(endX, box.bottom(), endX - dir * kRadius, box.bottom());
        edge.lineTo(startX, box.bottom());
        if (!m_withStrip)
            edge.lineTo(startX, box.top());
        painter.drawPath(edge);
    }

private:
    SPageNavButtonBase *m_button;
    bool m_withStrip;
};

// The icon strip at the start: the strip colour with the icon centred.
class NavIconStrip : public QWidget
{
public:
    NavIconStrip(SPageNavButtonBase *button)
        : m_button(button)
    {
        setFixedWidth(kStripWidth);
        setMinimumHeight(kMinHeight);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const SPageNavButtonBase::Look look = m_button->currentLook();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF icon(QPointF((width() - kIconSize) / 2.0, (height() - kIconSize) / 2.0), QSizeF(kIconSize, kIconSize));
        SIconGlyph::paintGlyph(painter, icon, m_button->icon(), look.stripIcon);
    }

private:
    SPageNavButtonBase *m_button;
};
}

STappable::STappable(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_Hover);
}

void STappable::setOnTap(std::function<void()> onTap)
{
    m_onTap = std::move(onTap);
    setCursor(m_onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFocusPolicy(m_onTap ? Qt::StrongFocus : Qt::NoFocus);
}

void STappable::tap()
{
    if (!m_onTap)
        return;
    const auto action = m_onTap;
    action();
}

void STappable::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_onTap) {
        m_pressed = true;
        if (!m_ripple) {
            // Laid over the children, in the colour of the widget's text.
            m_ripple = PressRipple::over(this, withAlpha(palette().color(QPalette::WindowText), 0.12),
                                         pressShapeRadius());
        }
        m_ripple->start(event->position());
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void STappable::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        tap();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void STappable::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (m_onTap && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        event->accept();
        tap();
        return;
    }
    QWidget::keyPressEvent(event);
}

void STappable::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void STappable::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

SPageNavButtonBase::SPageNavButtonBase(SPageNavLook look, QString title, Icon icon, Icon trailingIcon,
                                       NavTapAction onTap, bool emphasis, QWidget *child, QWidget *parent,
                                       bool current)
    : STappable(parent)
    , m_look(look)
    , m_title(std::move(title))
    , m_icon(icon)
    , m_trailingIcon(trailingIcon)
    , m_onTap(std::move(onTap))
    , m_emphasis(emphasis)
    , m_current(current)
    , m_child(child)
{
    setObjectName(QStringLiteral("pageNavButton"));
    setAccessibleName(m_title);
    bareColumn(this);
    if (m_child) {
        m_child->setParent(this);
        m_child->hide();
    }
    rebuild();
}

void SPageNavButtonBase::performTap()
{
    if (!m_onTap)
        return;
    const NavTapAction action = m_onTap;
    action(false, m_title);
}

NavSatiri SPageNavButtonBase::navSatiri() const
{
    NavSatiri row;
    row.baslik = m_title;
    row.ikon = m_icon;
    row.sagIkon = m_trailingIcon;
    if (m_onTap) {
        const QPointer<const SPageNavButtonBase> self(this);
        row.onTap = [self] {
            if (self)
                const_cast<SPageNavButtonBase *>(self.data())->performTap();
        };
    }
    row.icerik = m_child;
    switch (m_look) {
    case SPageNavLook::normal:
        row.tur = m_current ? NavSatirTuru::aktif : NavSatirTuru::normal;
        break;
    case SPageNavLook::active:
        row.tur = NavSatirTuru::aktif;
        break;
    case SPageNavLook::secondary:
        row.tur = NavSatirTuru::eylem;
        row.kalin = m_emphasis;
        break;
    }
    return row;
}

void SPageNavButtonBase::rebuild()
{
    m_building = true;
    for (QPointer<QWidget> *part : {&m_templateWidget, &m_content}) {
        if (*part) {
            (*part)->hide();
            (*part)->deleteLater();
        }
        *part = nullptr;
    }
    m_label = nullptr;
    QWidget *drawn = nullptr;
    if (const auto active = ThemeManager::instance().activeTemplate())
        drawn = active->navSatiri(this, navSatiri());
    m_templateWidget = drawn;
    if (drawn) {
        layout()->setContentsMargins(0, 0, 0, 0);
        layout()->addWidget(drawn);
        setOnTap({});  // the template's row reacts itself
    } else {
        buildOwnLook();
    }
    m_building = false;
    updateGeometry();
    update();
}

void SPageNavButtonBase::buildOwnLook()
{
    if (m_onTap)
        setOnTap([this] { performTap(); });
    else
        setOnTap({});
    layout()->setContentsMargins(visualMargins(kShadowRoom, layoutDirection()));
    if (m_child && m_look == SPageNavLook::secondary) {
        // Ready-made content stands on the surface in place of strip and label.
        layout()->addWidget(m_child);
        m_child->show();
        return;
    }
    const bool withStrip = !m_icon.isNull() || m_look != SPageNavLook::secondary;
    auto *content = new QWidget(this);
    content->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *row = bareRow(content);
    if (withStrip)
        row->addWidget(new NavIconStrip(this));
    else
        row->addSpacing(kStartBar);
    auto *area = new NavLabelArea(this, withStrip);
    auto *inner = bareRow(area);
    const Look look = currentLook();
    auto *label = new SAutoSizeText(m_title, 2, 5, 14, 1, area);
    label->setObjectName(QStringLiteral("pageNavLabel"));
    label->setSizesInPixels(true);
    label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    label->setTextColor(look.label);
    if (look.bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    m_label = label;
    if (withStrip) {
        inner->addSpacing(5);
        inner->addWidget(new SPadding(QMargins(8, 8, 8, 8), label), 1);
    } else {
        inner->setContentsMargins(5, 5, 5, 5);
        inner->addWidget(label, 1);
    }
    if (!m_trailingIcon.isNull() && m_look != SPageNavLook::secondary) {
        inner->addWidget(new SIconGlyph(m_trailingIcon, look.label, kIconSize, area), 0, Qt::AlignVCenter);
        inner->addSpacing(4);
    }
    row->addWidget(area, 1);
    m_content = content;
    layout()->addWidget(content);
}

SPageNavButtonBase::Look SPageNavButtonBase::currentLook() const
{
    const ThemeData theme = ThemeApplier::current();
    const ColorScheme &scheme = theme.colorScheme;
    const CustomColors &set = theme.customColors;
    Look look;
    switch (m_look) {
    case SPageNavLook::normal:
        look.surface = set.pageNavBackground.value_or(scheme.primary());
        look.raised = !set.pageNavBackground;
        look.strip = set.pageNavIconBackground.value_or(Qt::transparent);
        look.stripIcon = set.pageNavIcon.value_or(scheme.onSecondary());
        look.labelFill = set.pageNavBackground.value_or(scheme.primaryContainer());
        look.labelBorder = set.pageNavIconBackground.value_or(scheme.secondary());
        look.label = set.pageNavText.value_or(scheme.onPrimaryContainer());
        break;
    case SPageNavLook::active:
        look.surface = set.pageNavActiveBackground.value_or(scheme.secondary());
        look.raised = !set.pageNavActiveBackground;
        look.strip = set.pageNavActiveIconBackground.value_or(Qt::transparent);
        look.stripIcon = set.pageNavActiveIcon.value_or(scheme.onSecondary());
        look.labelFill = set.pageNavActiveBackground.value_or(scheme.primary());
        look.labelGradient = true;
        look.labelBorder = set.pageNavActiveIconBackground.value_or(scheme.primary());
        look.label = set.pageNavActiveText.value_or(scheme.onSecondary());
        break;
    case SPageNavLook::secondary:
        look.surface = set.pageNavSecondaryBackground.value_or(scheme.secondary());
        look.raised = !set.pageNavSecondaryBackground;
        look.strip = set.pageNavSecondaryIconBackground.value_or(Qt::transparent);
        look.stripIcon = set.pageNavSecondaryIcon.value_or(scheme.onSecondary());
        look.labelFill = set.pageNavSecondaryBackground.value_or(scheme.primary());
        look.labelGradient = true;
        look.labelBorder = set.pageNavSecondaryIconBackground.value_or(scheme.primary());
        look.label = set.pageNavText.value_or(scheme.onSecondary());
        look.bold = m_emphasis && !m_icon.isNull();
        break;
    }
    return look;
}

void SPageNavButtonBase::paintEvent(QPaintEvent *)
{
    if (m_templateWidget)
        return;
    const Look look = currentLook();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF surface = QRectF(rect()).marginsRemoved(visualMargins(kShadowRoom, layoutDirection()));
    BoxDecoration box;
    box.color = look.surface;
    box.borderRadius = kRadius;
    if (look.raised) {
        const QColor shadow = ThemeApplier::colors().shadow();
        box.shadows = {elevationShadow(kElevation, shadow.isValid() ? shadow : QColor(Qt::black))};
    }
    paintBoxDecoration(painter, surface, box);
    // The button base in the strip colour, or the start bar of a secondary button without icon.
    if (m_look == SPageNavLook::secondary && m_icon.isNull() && !m_child) {
        const QColor bar = ThemeApplier::customColors().pageNavSecondaryIconBackground.value_or(
            ThemeApplier::colors().primary());
        const QRectF start(surface.left(), surface.top(), kStartBar, surface.height());
        painter.fillRect(QStyle::visualRect(layoutDirection(), surface.toRect(), start.toRect()), bar);
    } else if (look.strip.alpha() > 0) {
        QPainterPath base;
        base.addRoundedRect(surface, kRadius, kRadius);
        painter.fillPath(base, look.strip);
    }
    if (hasFocus() && isTappable()) {
        painter.setPen(QPen(withAlpha(look.label, 0.6), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(surface.adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    }
}

STappable *STappable::around(QWidget *content, std::function<void()> onTap, QWidget *parent)
{
    auto *tap = new STappable(parent);
    tap->setCursor(Qt::PointingHandCursor);
    if (content) {
        content->setAttribute(Qt::WA_TransparentForMouseEvents);
        bareColumn(tap)->addWidget(content);
    }
    tap->setOnTap(std::move(onTap));
    return tap;
}

void SPageNavButtonBase::refresh()
{
    if (!m_building)
        rebuild();
}

void SPageNavButtonBase::changeEvent(QEvent *event)
{
    // A theme or template switch restyles the application: ask the template again.
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::LayoutDirectionChange) && !m_building)
        rebuild();
    STappable::changeEvent(event);
}

SPageNavButton::SPageNavButton(QString title, Icon icon, NavTapAction onTap, Icon trailingIcon, bool active,
                               QWidget *parent)
    : SPageNavButtonBase(SPageNavLook::normal, std::move(title), icon, trailingIcon,
                         std::move(onTap), false, nullptr, parent, active)
{
}

SPageNavButtonActive::SPageNavButtonActive(QString title, Icon icon, NavTapAction onTap, Icon trailingIcon,
                                           QWidget *parent)
    : SPageNavButtonBase(SPageNavLook::active, std::move(title), icon, trailingIcon,
                         std::move(onTap), false, nullptr, parent)
{
}

SPageNavButtonSecondary::SPageNavButtonSecondary(QString title, Icon icon, NavTapAction onTap, bool emphasis,
                                                 QWidget *child, QWidget *parent)
    : SPageNavButtonBase(SPageNavLook::secondary, std::move(title), icon, {}, std::move(onTap), emphasis,
                         child, parent)
{
}
