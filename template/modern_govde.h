#pragma once

#include "core/module/template_hooks.h"

#include <QList>
#include <QWidget>

// The modern drawings of the dashboards: a body list, a summary card and a titled card.
QWidget *modernGovdeListesi(QWidget *context, const GovdeListesi &liste);
QWidget *modernOzetKarti(QWidget *context, const OzetKartiBilgisi &bilgi);
QWidget *modernBaslikliKart(QWidget *context, const BaslikliKartBilgisi &bilgi);

namespace Modern {

// The rows a body list draws and how many items it leaves out.
struct GosterilenSatirlar
{
    int gosterilen;
    int gizli;
};
GosterilenSatirlar gosterilenSatirlar(const GovdeListesi &liste);
// The lines of a mini list: two row indices for a pair, one for a row alone (a full-width row,
// or an odd last row beside an empty half), with whether that single row takes the full width.
struct MiniSatir
{
    QList<int> satirlar;
    bool tamGenislik = false;
};
QList<MiniSatir> miniSatirlari(const QList<GovdeSatiri> &satirlar);

} // namespace Modern
