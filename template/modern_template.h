#pragma once

#include "core/module/app_template.h"

// The modern template: an orange and ink-purple colour set, rounded cards, pill-shaped buttons,
// its own component styles and its own drawings of menus, cards, tiles and the member profile.
// It keeps no state: every answer is computed anew from its arguments and the theme in force.
class ModernTemplate : public AppTemplate
{
public:
    QString templateName() const override;
    void setTemplate() override;

    std::optional<double> kartKose() const override { return 14; }
    std::optional<double> girisKose() const override { return 12; }
    std::optional<double> sButtonKose() const override { return 999; }
    std::optional<QColor> girisOdakRengi() const override;
    std::optional<QColor> girisKenarRengi(const ColorScheme &scheme) const override;
    std::optional<QColor> sButtonRengi() const override;
    std::optional<QColor> sButtonAktifRengi() const override;
    std::optional<QList<QColor>> grafikPaleti() const override;
    bool duzMenu() const override { return true; }

    std::optional<BoxDecoration> kutuDekoru(const ColorScheme &scheme, const QColor &background) const override;
    std::optional<QMarginsF> kutuDisBoslugu(QWidget *context) const override;
    std::optional<BoxDecoration> disSayfaDekoru(const BoxDecoration &decoration) const override;
    QWidget *disSayfaSeridi(QWidget *strip) const override;
    ThemeData bilesenStili(const ThemeData &theme) const override;

    QWidget *modulMenusu(QWidget *context, const ModulMenuBilgisi &bilgi) const override;
    QWidget *navGrubu(QWidget *context, const NavGrubu &grup) const override;
    QWidget *navSatiri(QWidget *context, const NavSatiri &satir) const override;
    QWidget *solMenuBasligi(QWidget *context, const SolMenuBasligi &kayit) const override;
    QWidget *solMenuAlti(QWidget *context, const SolMenuBasligi &kayit, const TemplateAction &switchAccount) const override;
    QWidget *profilMenusu(QWidget *context, const ProfilMenuBilgisi &bilgi) const override;
    QWidget *profilGovdesi(QWidget *context, const ProfilGovdeBilgisi &bilgi) const override;
    QWidget *sButtonKaro(QWidget *context, const SButtonBilgisi &bilgi) const override;
    QWidget *govdeListesi(QWidget *context, const GovdeListesi &liste) const override;
    QWidget *ozetKarti(QWidget *context, const OzetKartiBilgisi &bilgi) const override;
    QWidget *baslikliKart(QWidget *context, const BaslikliKartBilgisi &bilgi) const override;
    QWidget *tumIslemGrubu(QWidget *context, const TumIslemGrupBilgisi &bilgi) const override;
    QWidget *tumIslemKarosu(const TumIslemKaroBilgisi &bilgi) const override;
    QWidget *tumIslemArama(QWidget *context, QLineEdit *searchField,
                           const std::function<void(const QString &)> &onChanged) const override;
};
