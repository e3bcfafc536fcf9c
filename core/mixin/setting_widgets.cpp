#include "core/mixin/setting_widgets.h"

#include "core/controls/s_button.h"
#include "core/controls/s_text.h"
#include "core/lang/lang.h"
#include "core/theme/theme_applier.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

SettingBox::SettingBox(const QMargins &margin, const QMargins &padding, QWidget *parent)
    : SBox(parent)
{
    setSpacing(margin, padding);
}

BoxDecoration SettingBox::standardDecoration()
{
    const ColorScheme scheme = ThemeApplier::colors();
    BoxDecoration decoration;
    decoration.color = scheme.primaryContainer();
    decoration.borderColor = scheme.onPrimaryContainer();
    decoration.borderWidth = 0.3;
    decoration.borderRadius = 5;
    return decoration;
}

QWidget *SettingWidgets::gridOf(const QList<GridChild> &children)
{
    auto *grid = new QWidget;
    auto *layout = new ResponsiveGridLayout(grid);
    for (const GridChild &child : children) {
        if (child.widget)
            layout->addWidget(child.widget, child.spans);
    }
    return grid;
}

QLabel *SettingWidgets::boxLabel(const QString &text, double size, int weight)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(fontWithStyle(label->font(), TextStyle{size, weight, {}, {}, {}}));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ThemeApplier::colors().onPrimaryContainer());
    label->setPalette(palette);
    return label;
}

QWidget *SettingWidgets::getContainer(QList<GridChild> children, QWidget *context, std::function<void()> onChanged,
                                      QString key)
{
    Q_UNUSED(context);
    const auto keepHidden = [&children](QWidget *owner) {
        for (const GridChild &child : std::as_const(children)) {
            if (child.widget) {
                child.widget->hide();
                child.widget->setParent(owner);
            }
        }
    };
    if (isHide(key)) {
        auto *empty = new QWidget;
        keepHidden(empty);
        return empty;
    }

    auto *box = new SettingBox(SettingBox::sectionMargin(), SettingBox::sectionPadding());
    box->setObjectName(QStringLiteral("settingSection_") + key);
    const bool collapsed = isCollapsed(key);

    auto *heading = new QWidget(box);
    auto *row = new QHBoxLayout(heading);
    row->setContentsMargins(visualMargins({10, 0, 0, 0}, QGuiApplication::layoutDirection()));
    row->addWidget(sectionTitle(Lang::txt(key)), 1);

    auto *toggle = new QPushButton(heading);
    toggle->setObjectName(QStringLiteral("sectionToggle_") + key);
    toggle->setFlat(true);
    toggle->setCursor(Qt::PointingHandCursor);
    toggle->setProperty("collapsed", collapsed);
    toggle->setFixedSize(36, 36);
    auto *toggleRow = new QHBoxLayout(toggle);
    toggleRow->setContentsMargins(0, 0, 0, 0);
    toggleRow->addWidget(new SIconGlyph(collapsed ? Icons::keyboard_arrow_down
                                                  : Icons::keyboard_arrow_up,
                                        ThemeApplier::colors().onPrimaryContainer(), 24),
                         0, Qt::AlignCenter);
    row->addWidget(toggle, 0, Qt::AlignVCenter);
    box->column()->addWidget(heading);

    QObject::connect(toggle, &QPushButton::clicked, toggle, [this, key, onChanged, toggle] {
        // The button lives inside this mixin's page, so the page outlives the press; the
        // callback runs only while the button is still there.
        QCoro::connect(setCollapsed(key, !isCollapsed(key)), toggle, [onChanged] {
            if (onChanged)
                onChanged();
        });
    });

    if (collapsed) {
        keepHidden(box);
    } else {
        box->column()->addSpacing(5);
        box->column()->addWidget(gridOf(children));
    }
    return box;
}

QCoro::Task<> SettingWidgets::setCollapsed(QString key, bool flag)
{
    if (flag) {
        if (!m_collapsedKeys.contains(key))
            m_collapsedKeys.append(key);
    } else {
        m_collapsedKeys.removeAll(key);
    }
    // Written for the record only: a new page always starts with every section open.
    QSettings().setValue(QStringLiteral("collapsedKeys"), m_collapsedKeys.join(QLatin1Char(',')));
    co_return;
}
