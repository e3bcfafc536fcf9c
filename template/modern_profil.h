#pragma once

#include "core/module/template_hooks.h"

#include <QMarginsF>
#include <QString>
#include <QWidget>
#include <optional>

// The modern drawing of the member profile's home body, and the two answers that belong to it:
// buttons in its quick-operations grid drawn as tiles, and content cards in its module sections
// without an outer margin.
QWidget *modernProfilGovdesi(QWidget *context, const ProfilGovdeBilgisi &bilgi);
QWidget *modernSButtonKaro(QWidget *context, const SButtonBilgisi &bilgi);
std::optional<QMarginsF> modernKutuDisBoslugu(QWidget *context);

namespace Modern {

// One module section of the profile body.
class GovdeAlani : public QWidget
{
    Q_OBJECT
public:
    explicit GovdeAlani(QWidget *section, QWidget *parent = nullptr);
    static bool icinde(const QWidget *widget);
};

// One cell of the quick-operations grid; the edit-profile cell is highlighted.
class KaroAlani : public QWidget
{
    Q_OBJECT
public:
    KaroAlani(QWidget *control, bool vurgulu, QWidget *parent = nullptr);
    bool vurgulu() const { return m_vurgulu; }
    // The nearest cell around the widget, or null.
    static const KaroAlani *of(const QWidget *widget);

private:
    bool m_vurgulu;
};

// The width rules of the body: wide from 760; quick-operation columns 4 from 900, 3 from 560,
// else 2; data-group columns the groups shown (1 to 3) when wide, else 1.
struct GovdeGenisligi
{
    bool genis;
    int hizliSutun;
    int veriSutun;
};
GovdeGenisligi govdeGenisligi(int width, int veriGrubu);
// The width of one grid column of the body.
int izgaraHucresi(int width, int columns, int spacing);

// The balance card's amount and state key: the amount carries a minus for a debt of at least a
// cent; the state is "profil_borclu", "profil_borcu_yok" or "profil_alacakli" by whole cents.
struct BakiyeDurumu
{
    QString tutar;
    QString durum;
};
BakiyeDurumu bakiyeDurumu(double bakiye, const QString &paraBirimi);

// The money cards the signed-in user may see, with their weights: balance 14, wallet 10,
// instalments 10.
struct ParaKarti
{
    QString tur;  // "bakiye", "cuzdan", "taksit"
    int agirlik;
};
QList<ParaKarti> paraKartlari();

// How many of the five stage segments a lead status fills.
int leadAsamasi(const QString &durum);

} // namespace Modern
