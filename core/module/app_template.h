#pragma once

#include "core/module/template_hooks.h"
#include "core/theme/box_decoration.h"
#include "core/theme/theme_data.h"

#include <QColor>
#include <QList>
#include <QMarginsF>
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;
class QWidget;

// The contract of a visual template. One instance of each template lives in the template
// registry for the whole run. Screens ask the registry's active template while they build and
// use their own value or drawing when it answers nothing (std::nullopt or nullptr); members
// never fail. A drawing member's widget is unparented and taken over by the caller. Only
// templateName and setTemplate must be given; every other member answers nothing by default.
class AppTemplate
{
public:
    virtual ~AppTemplate() = default;

    // The name the template is registered and stored under (case-sensitive).
    virtual QString templateName() const = 0;
    // Writes the template's colour schemes, text themes and palettes (ModuleTemplateManager).
    virtual void setTemplate() = 0;

    // Shapes and colours.
    virtual std::optional<double> kartKose() const { return std::nullopt; }      // card corner radius
    virtual std::optional<double> girisKose() const { return std::nullopt; }     // input corner radius
    virtual std::optional<double> sButtonKose() const { return std::nullopt; }   // button corner radius
    virtual std::optional<QColor> girisOdakRengi() const { return std::nullopt; }
    virtual std::optional<QColor> girisKenarRengi(const ColorScheme &) const { return std::nullopt; }
    virtual std::optional<QColor> sButtonRengi() const { return std::nullopt; }
    virtual std::optional<QColor> sButtonAktifRengi() const { return std::nullopt; }
    // Chart colours; callers read positions 0, 1 and 2.
    virtual std::optional<QList<QColor>> grafikPaleti() const { return std::nullopt; }
    // Navigation groups drawn flat.
    virtual bool duzMenu() const { return false; }

    // Decorations.
    virtual std::optional<BoxDecoration> kutuDekoru(const ColorScheme &, const QColor & /*background*/) const
    {
        return std::nullopt;
    }
    virtual std::optional<QMarginsF> kutuDisBoslugu(QWidget * /*context*/) const { return std::nullopt; }
    virtual std::optional<BoxDecoration> disSayfaDekoru(const BoxDecoration &) const { return std::nullopt; }
    virtual QWidget *disSayfaSeridi(QWidget * /*strip*/) const { return nullptr; }
    // The theme data with the template's component styles; by default the data given.
    virtual ThemeData bilesenStili(const ThemeData &theme) const { return theme; }

    // Drawings.
    virtual QWidget *modulMenusu(QWidget *, const ModulMenuBilgisi &) const { return nullptr; }
    virtual QWidget *navGrubu(QWidget *, const NavGrubu &) const { return nullptr; }
    virtual QWidget *navSatiri(QWidget *, const NavSatiri &) const { return nullptr; }
    virtual QWidget *solMenuBasligi(QWidget *, const SolMenuBasligi &) const { return nullptr; }
    virtual QWidget *solMenuAlti(QWidget *, const SolMenuBasligi &, const TemplateAction & /*switchAccount*/) const
    {
        return nullptr;
    }
    virtual QWidget *profilMenusu(QWidget *, const ProfilMenuBilgisi &) const { return nullptr; }
    virtual QWidget *profilGovdesi(QWidget *, const ProfilGovdeBilgisi &) const { return nullptr; }
    virtual QWidget *sButtonKaro(QWidget *, const SButtonBilgisi &) const { return nullptr; }
    virtual QWidget *govdeListesi(QWidget *, const GovdeListesi &) const { return nullptr; }
    virtual QWidget *ozetKarti(QWidget *, const OzetKartiBilgisi &) const { return nullptr; }
    virtual QWidget *baslikliKart(QWidget *, const BaslikliKartBilgisi &) const { return nullptr; }
    virtual QWidget *tumIslemGrubu(QWidget *, const TumIslemGrupBilgisi &) const { return nullptr; }
    virtual QWidget *tumIslemKarosu(const TumIslemKaroBilgisi &) const { return nullptr; }
    // The search field of the all-operations page around the caller's own line edit, which
    // holds the text; onChanged runs on every edit.
    virtual QWidget *tumIslemArama(QWidget *, QLineEdit * /*searchField*/,
                                   const std::function<void(const QString &)> & /*onChanged*/) const
    {
        return nullptr;
    }
};
