#include "core/view/right_bar_widget.h"

#include "core/controls/s_box.h"
#include "core/controls/s_page_nav_button.h"
#include "core/theme/theme_applier.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
constexpr int kIndicatorHeight = 2;

// The content area: the theme's primary container with its shadow, read at paint time.
class RightBarContent : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ThemeData theme = ThemeApplier::current();
        BoxDecoration box;
        box.color = theme.colorScheme.isSet(ColorRole::primaryContainer) ? theme.colorScheme.primaryContainer()
                                                                         : theme.colorScheme.primary();
        if (theme.customColors.showShadows.value_or(true))
            box.shadows << BoxShadow{QColor::fromRgba(0x73000000), QPointF(0.5, 0), 5, 0};
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintBoxDecoration(painter, QRectF(rect()), box);
    }
};

// One tab of the bottom strip: the item's own tab content, its labels in white when selected and
// faded otherwise, with the indicator line under the selected one.
class RightBarTab : public STappable
{
public:
    explicit RightBarTab(QWidget *content, QWidget *parent = nullptr)
        : STappable(parent)
    {
        setObjectName(QStringLiteral("rightBarTab"));
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(6, 6, 6, 6 + kIndicatorHeight);
        if (content)
            layout->addWidget(content, 0, Qt::AlignCenter);
        setSelected(false);
    }

    void setSelected(bool selected)
    {
        m_selected = selected;
        QPalette p = palette();
        const QColor label = selected ? QColor(Qt::white) : QColor::fromRgba(RightBarWidget::kIdleLabelColor);
        p.setColor(QPalette::WindowText, label);
        p.setColor(QPalette::Text, label);
        p.setColor(QPalette::ButtonText, label);
        setPalette(p);
        update();
    }
    bool isSelected() const { return m_selected; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_selected)
            return;
        QPainter painter(this);
        painter.fillRect(QRect(0, height() - kIndicatorHeight, width(), kIndicatorHeight),
                         QColor::fromRgba(RightBarWidget::kIndicatorColor));
    }

private:
    bool m_selected = false;
};

class RightBarStrip : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor::fromRgba(RightBarWidget::kStripColor));
    }
};
}

RightBarWidget::RightBarWidget(const QList<RightBarItem> &items, QWidget *homeContext, QWidget *parent)
    : QWidget(parent)
    , m_homeContext(homeContext)
{
    setObjectName(QStringLiteral("rightBar"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *content = new RightBarContent(this);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedWidget(content);
    contentLayout->addWidget(m_pages);
    column->addWidget(content, 1);

    auto *strip = new RightBarStrip(this);
    strip->setObjectName(QStringLiteral("rightBarStrip"));
    auto *tabs = new QHBoxLayout(strip);
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->setSpacing(0);
    column->addWidget(strip);

    for (const RightBarItem &item : items) {
        QWidget *view = item.builder ? item.builder(m_homeContext) : nullptr;
        m_pages->addWidget(view ? view : new QWidget);
        QWidget *tabContent = item.tabBuilder ? item.tabBuilder(this) : nullptr;
        auto *tab = new RightBarTab(tabContent, strip);
        const int index = m_tabs.size();
        QPointer<RightBarWidget> self(this);
        tab->setOnTap([self, index] {
            if (self)
                self->setCurrentIndex(index);
        });
        tabs->addWidget(tab, 1);
        m_tabs << tab;
    }
    setCurrentIndex(0);
}

int RightBarWidget::count() const
{
    return m_tabs.size();
}

int RightBarWidget::currentIndex() const
{
    return m_tabs.isEmpty() ? -1 : m_pages->currentIndex();
}

void RightBarWidget::setCurrentIndex(int index)
{
    if (index < 0 || index >= m_tabs.size())
        return;
    m_pages->setCurrentIndex(index);
    for (int i = 0; i < m_tabs.size(); ++i)
        static_cast<RightBarTab *>(m_tabs.at(i))->setSelected(i == index);
}

QWidget *RightBarWidget::page(int index) const
{
    return m_pages->widget(index);
}

QWidget *RightBarWidget::tab(int index) const
{
    return m_tabs.value(index);
}
