#include "core/controls/s_page_nav_button.h"

#include "core/controls/s_box.h"
#include "core/controls/s_button.h"
#include "core/controls/s_glyph.h"
#include "core/module/theme_manager.h"
#include "core/theme/theme_applier.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr int kHeight = 44;
constexpr int kSidePadding = 12;
constexpr int kIconSize = 20;
constexpr int kGap = 10;
constexpr double kRadius = 6;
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

SPageNavButton::SPageNavButton(QString title, QString icon, std::function<void()> onTap,
                               SPageNavButtonOptions options, QWidget *parent)
    : STappable(parent)
    , m_title(std::move(title))
    , m_icon(std::move(icon))
    , m_options(options)
    , m_action(std::move(onTap))
{
    setObjectName(QStringLiteral("pageNavButton"));
    setAccessibleName(m_title);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_options.content) {
        m_options.content->setParent(this);
        m_options.content->hide();
    }
    rebuild();
}

NavSatiri SPageNavButton::navSatiri() const
{
    NavSatiri row;
    row.baslik = m_title;
    row.ikon = m_icon;
    row.onTap = m_action;
    switch (m_options.look) {
    case SPageNavLook::normal:
        row.sagIkon = m_options.trailingIcon;
        row.tur = m_options.selected ? NavSatirTuru::aktif : NavSatirTuru::normal;
        break;
    case SPageNavLook::active:
        row.sagIkon = m_options.trailingIcon;
        row.tur = NavSatirTuru::aktif;
        break;
    case SPageNavLook::secondary:
        row.icerik = m_options.content;
        row.tur = NavSatirTuru::eylem;
        row.kalin = m_options.bold;
        break;
    }
    return row;
}

void SPageNavButton::rebuild()
{
    m_building = true;
    if (m_templateWidget) {
        m_templateWidget->hide();
        m_templateWidget->deleteLater();
    }
    QWidget *drawn = nullptr;
    if (const auto active = ThemeManager::instance().activeTemplate())
        drawn = active->navSatiri(this, navSatiri());
    m_templateWidget = drawn;
    if (drawn) {
        layout()->addWidget(drawn);
        setOnTap({});  // the template's row reacts itself
    } else {
        setOnTap(m_action);
        if (m_options.content && m_options.look == SPageNavLook::secondary) {
            // Ready-made content replaces the title row.
            layout()->addWidget(m_options.content);
            m_options.content->show();
        }
    }
    m_building = false;
    updateGeometry();
    update();
}

SPageNavButton::Colors SPageNavButton::colors() const
{
    const ThemeData theme = ThemeApplier::current();
    const ColorScheme &scheme = theme.colorScheme;
    const CustomColors &set = theme.customColors;
    switch (m_options.look) {
    case SPageNavLook::active:
        return {set.pageNavActiveBackground.value_or(scheme.primary()),
                set.pageNavActiveText.value_or(scheme.onPrimary()), set.pageNavActiveIcon.value_or(scheme.onPrimary())};
    case SPageNavLook::secondary:
        return {set.pageNavSecondaryBackground.value_or(set.cardBackground),
                set.pageNavSecondaryText.value_or(scheme.onSurface()),
                set.pageNavSecondaryIcon.value_or(scheme.primary())};
    case SPageNavLook::normal:
        break;
    }
    if (m_options.selected)
        return {set.pageNavActiveBackground.value_or(scheme.primary()),
                set.pageNavActiveText.value_or(scheme.onPrimary()), set.pageNavActiveIcon.value_or(scheme.onPrimary())};
    return {set.pageNavBackground.value_or(set.cardBackground), set.pageNavText.value_or(scheme.onSurface()),
            set.pageNavIcon.value_or(scheme.primary())};
}

QSize SPageNavButton::sizeHint() const
{
    if (m_templateWidget)
        return m_templateWidget->sizeHint();
    QFont f = font();
    f.setBold(m_options.bold);
    const int text = QFontMetrics(f).horizontalAdvance(m_title);
    return {2 * kSidePadding + kIconSize + kGap + text + (m_options.trailingIcon.isEmpty() ? 0 : kGap + kIconSize),
            kHeight};
}

QSize SPageNavButton::minimumSizeHint() const
{
    if (m_templateWidget)
        return m_templateWidget->minimumSizeHint();
    return {2 * kSidePadding + kIconSize, kHeight};
}

void SPageNavButton::paintEvent(QPaintEvent *)
{
    if (m_templateWidget)
        return;
    const Colors c = colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    BoxDecoration box;
    box.color = c.background;
    box.borderRadius = kRadius;
    if (isHovered() && isTappable())
        box.color = c.background.darker(105);
    paintBoxDecoration(painter, QRectF(rect()), box);
    if (hasFocus()) {
        painter.setPen(QPen(withAlpha(c.icon, 0.6), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    }

    const Qt::LayoutDirection dir = layoutDirection();
    const int mid = height() / 2;
    int x = kSidePadding;
    if (!m_icon.isEmpty()) {
        const QRect iconBox(x, mid - kIconSize / 2, kIconSize, kIconSize);
        SIconGlyph::paintGlyph(painter, QStyle::visualRect(dir, rect(), iconBox), m_icon, c.icon);
        x += kIconSize + kGap;
    }
    int end = width() - kSidePadding;
    if (!m_options.trailingIcon.isEmpty()) {
        const QRect trailing(end - kIconSize, mid - kIconSize / 2, kIconSize, kIconSize);
        SIconGlyph::paintGlyph(painter, QStyle::visualRect(dir, rect(), trailing), m_options.trailingIcon, c.icon);
        end -= kIconSize + kGap;
    }
    if (m_options.content && m_options.look == SPageNavLook::secondary)
        return;
    QFont f = font();
    f.setBold(m_options.bold);
    painter.setFont(f);
    painter.setPen(c.text);
    const QRect textBox = QStyle::visualRect(dir, rect(), QRect(x, 0, std::max(0, end - x), height()));
    const QString shown = QFontMetrics(f).elidedText(m_title, Qt::ElideRight, textBox.width());
    painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeading | Qt::TextSingleLine, shown);
}

void SPageNavButton::changeEvent(QEvent *event)
{
    // A theme or template switch restyles the application: ask the template again.
    if (event->type() == QEvent::PaletteChange && !m_building)
        rebuild();
    STappable::changeEvent(event);
}

SPageNavButtonActive::SPageNavButtonActive(QString title, QString icon, std::function<void()> onTap, QWidget *parent)
    : SPageNavButton(std::move(title), std::move(icon), std::move(onTap), {.look = SPageNavLook::active}, parent)
{
}

SPageNavButtonSecondary::SPageNavButtonSecondary(QString title, QString icon, std::function<void()> onTap, bool bold,
                                                 QWidget *content, QWidget *parent)
    : SPageNavButton(std::move(title), std::move(icon), std::move(onTap),
                     {.look = SPageNavLook::secondary, .bold = bold, .content = content}, parent)
{
}
