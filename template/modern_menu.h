#pragma once

#include "core/module/template_hooks.h"

#include <QList>
#include <QWidget>

// The modern template's navigation chrome: the left menu's header and the block under it,
// navigation groups and rows, the header strip of full-screen pages, and the two menu cards with
// a dark ink-purple header (module menu and profile menu).
QWidget *modernSolMenuBasligi(QWidget *context, const SolMenuBasligi &kayit);
QWidget *modernSolMenuAlti(QWidget *context, const SolMenuBasligi &kayit, const TemplateAction &hesapDegistir);
QWidget *modernNavGrubu(QWidget *context, const NavGrubu &grup);
QWidget *modernNavSatiri(QWidget *context, const NavSatiri &satir);
QWidget *modernDisSayfaSeridi(QWidget *serit);
QWidget *modernModulMenusu(QWidget *context, const ModulMenuBilgisi &bilgi);
QWidget *modernProfilMenusu(QWidget *context, const ProfilMenuBilgisi &bilgi);

namespace Modern {

// The area of the module menu's dark header that holds its action buttons: rows inside it draw
// as cream buttons.
class BaslikAlani : public QWidget
{
    Q_OBJECT
public:
    explicit BaslikAlani(QWidget *parent = nullptr);
    static bool icinde(const QWidget *widget);
};

// How many leading navigation items of a module menu are header actions: the run of page
// navigation items whose control is a secondary navigation button.
int basliktakiEylemler(const QList<QWidget *> &ogeler);
// Whether a navigation item may stand beside another one: an accordion menu with a heading, not
// declared open, whose title is not the AI group.
bool eslenebilir(const QWidget *oge);
// The lines of the module menu's body: indices of the items, two for a pair, one for an item
// at full width.
QList<QList<int>> diz(const QList<bool> &eslenebilirler);

// The block under the left menu is compact when asked or narrower than 160.
bool solMenuAltiSikisik(bool compact, int width);
// The module menu's header shows the scene from 260 wide.
bool sahneGosterilir(bool sahneVar, int width);

} // namespace Modern
