#pragma once

#include "core/controls/responsive_grid.h"
#include "core/mixin/manager.h"
#include "core/module/app_module_models.h"

#include <QPointer>
#include <QWidget>

class TumIslemlerNotifier;

// One operation tile of the all-operations page, at a position of the list it is shown in:
// the active template's tile when it draws one, else a pressable box with the icon, the
// translated title, the position and a favourite star. Pressing it opens the operation's page.
class CoreTumIslemItem : public QWidget, public Manager
{
    Q_OBJECT
public:
    CoreTumIslemItem(TumIslemlerNotifier *notifier, AppModuleTumIslemButonModel islem, int position,
                     QWidget *parent = nullptr);

    // The columns a tile takes per width class: one, three, four, four and six a row.
    static inline const GridSpans kSpans{12, 4, 3, 3, 2};
    static constexpr int kHeight = 110;

    const AppModuleTumIslemButonModel &islem() const { return m_islem; }
    bool favori() const { return m_favori; }

    // Opens the operation's page in its help scope, titled with the translated title key.
    void open();
    // Adds the operation to the favourites or removes it.
    void toggleFavori();

private:
    QWidget *buildOwnTile();

    QPointer<TumIslemlerNotifier> m_notifier;
    AppModuleTumIslemButonModel m_islem;
    int m_position;
    bool m_favori;
};
