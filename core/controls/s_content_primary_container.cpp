#include "core/controls/s_content_primary_container.h"

#include "core/module/app_template.h"
#include "core/module/theme_manager.h"
#include "core/theme/theme_applier.h"

#include <QProgressBar>
#include <QVBoxLayout>

namespace {

QMargins rounded(const QMarginsF &m)
{
    return {qRound(m.left()), qRound(m.top()), qRound(m.right()), qRound(m.bottom())};
}

} // namespace

SContentPrimaryContainer::SContentPrimaryContainer(QWidget *child, SContentPrimaryContainerOptions options,
                                                   QWidget *parent)
    : SBox(parent)
    , m_options(std::move(options))
{
    if (!m_options.key.isEmpty())
        setObjectName(m_options.key);
    setSpacing(outerMargin(), m_options.padding.value_or(QMargins(15, 15, 15, 15)));
    if (m_options.title)
        column()->addWidget(m_options.title, 0, Qt::AlignLeading);
    if (child)
        column()->addWidget(child, m_options.title ? 0 : 1);
    setBoxSize(m_options.width, m_options.height);
}

QMargins SContentPrimaryContainer::outerMargin() const
{
    if (m_options.margin)
        return *m_options.margin;
    if (const auto active = ThemeManager::instance().activeTemplate()) {
        if (const std::optional<QMarginsF> fromTemplate = active->kutuDisBoslugu(const_cast<SContentPrimaryContainer *>(this)))
            return rounded(*fromTemplate);
    }
    return {10, 10, 10, 10};
}

bool SContentPrimaryContainer::event(QEvent *event)
{
    // The template's margin may depend on where the card stands: ask again once it is placed.
    if (!m_options.margin && (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)) {
        const QMargins margin = outerMargin();
        if (margin != this->margin())
            setSpacing(margin, padding());
    }
    return SBox::event(event);
}

SContentPrimaryContainer *SContentPrimaryContainer::progressCard(QWidget *parent)
{
    auto *bar = new QProgressBar;
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedHeight(4);
    auto *holder = new QWidget;
    auto *row = new QVBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(bar, 0, Qt::AlignVCenter);
    return new SContentPrimaryContainer(holder, {}, parent);
}

QColor SContentPrimaryContainer::background() const
{
    return m_options.bgColor.value_or(ThemeApplier::colors().primaryContainer());
}

BoxDecoration SContentPrimaryContainer::ownDecoration(const QColor &background)
{
    return ownDecoration(background, ThemeApplier::current());
}

BoxDecoration SContentPrimaryContainer::ownDecoration(const QColor &background, const ThemeData &theme)
{
    BoxDecoration d;
    d.borderRadius = 5;
    if (theme.colorScheme.isDark()) {
        d.color = QColor(Qt::black);
        return d;
    }
    d.color = background;
    if (theme.customColors.showShadows.value_or(true)) {
        QColor shadow = theme.colorScheme.shadow();
        shadow.setAlphaF(0.1f);
        d.shadows << BoxShadow{shadow, QPointF(0, 4), 12, 0};
    }
    return d;
}

BoxDecoration SContentPrimaryContainer::decoration() const
{
    if (m_options.decoration)
        return *m_options.decoration;
    const QColor bg = background();
    if (const auto active = ThemeManager::instance().activeTemplate()) {
        if (std::optional<BoxDecoration> fromTemplate = active->kutuDekoru(ThemeApplier::colors(), bg))
            return *fromTemplate;
    }
    return ownDecoration(bg);
}
