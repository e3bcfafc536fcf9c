#include "core/view/tum_islemler/core_tum_islem_group.h"

#include "core/lang/lang.h"
#include "core/mixin/setting_widgets.h"
#include "core/module/theme_manager.h"
#include "core/view/tum_islemler/core_tum_islem_item.h"

#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>

CoreTumIslemGroup::CoreTumIslemGroup(TumIslemlerNotifier *notifier, int position, CoreTumIslemGroupModel group,
                                     QWidget *parent)
    : QWidget(parent)
    , m_group(std::move(group))
{
    setObjectName(QStringLiteral("tumIslemGroup_") + m_group.code);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_group.islemler.isEmpty()) {
        hide();
        return;
    }

    QList<QWidget *> tiles;
    for (qsizetype i = 0; i < m_group.islemler.size(); ++i)
        tiles.append(new CoreTumIslemItem(notifier, m_group.islemler.at(i), int(i)));

    // A title a module translated already is not a key and translates to itself.
    const QString title = Lang::txt(m_group.title);
    if (const auto tpl = ThemeManager::instance().activeTemplate()) {
        TumIslemGrupBilgisi info;
        info.baslik = title;
        info.ikon = m_group.islemler.first().icon;
        info.karolar = tiles;
        if (QWidget *drawn = tpl->tumIslemGrubu(this, info)) {
            layout->addWidget(drawn);
            return;
        }
    }

    auto *box = new SettingBox(SettingBox::sectionMargin(), SettingBox::sectionPadding());
    auto *heading = SettingWidgets::sectionTitle(QStringLiteral("%1) ").arg(position + 1) + title);
    heading->setObjectName(QStringLiteral("tumIslemGroupTitle"));
    heading->setContentsMargins(visualMargins({10, 0, 0, 0}, QGuiApplication::layoutDirection()));
    box->column()->addWidget(heading);
    QList<GridChild> cells;
    for (QWidget *tile : std::as_const(tiles))
        cells.append({tile, CoreTumIslemItem::kSpans});
    box->column()->addWidget(SettingWidgets::gridOf(cells));
    layout->addWidget(box);
}
