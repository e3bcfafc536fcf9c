#pragma once

#include "core/module/template_hooks.h"
#include "core/theme/color_scheme.h"

#include <QColor>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;
class QWidget;

// The modern drawings of the all-operations page: the colour of an operation, a group box with
// its grid of tiles, one tile and the search field.
QColor modernTumIslemRengi(QWidget *context, const QString &kod);
QWidget *modernTumIslemGrubu(QWidget *context, const TumIslemGrupBilgisi &bilgi);
QWidget *modernTumIslemKarosu(const TumIslemKaroBilgisi &bilgi);
QWidget *modernTumIslemArama(QWidget *context, QLineEdit *alan, const std::function<void(const QString &)> &onChanged);

namespace Modern {

// The colour of an operation key from a palette: the sum of the key's UTF-16 code units picks
// the entry; in a dark theme a colour darker than luminance 0.05 becomes 0xFF8B80C0. The palette
// is the template's chart palette when it has one, else the scheme's primary, secondary and
// tertiary colours.
QColor islemRengi(const QString &kod, const ColorScheme &scheme, const std::optional<QList<QColor>> &grafikPaleti);

struct KaroIzgarasi
{
    int sutun;
    double genislik;
};
// The tile grid for an available width: at least 2 columns of 122 with gaps of 10.
KaroIzgarasi karoIzgarasi(double width);

} // namespace Modern
