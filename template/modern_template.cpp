#include "template/modern_template.h"

#include "core/theme/color_math.h"
#include "core/theme/module_template_manager.h"
#include "template/modern_govde.h"
#include "template/modern_menu.h"
#include "template/modern_ortak.h"
#include "template/modern_profil.h"
#include "template/modern_tum_islemler.h"

namespace {
// Secondary is the deep orange: black at opacity 0.42 laid over the accent orange 0xFFEC6519.
// The dark primary is the ink purple 0xFF231740 mixed 0.3 towards white.
constexpr ColorSchemeRoles kLightScheme{
    .primary = 0xFF231740,
    .onPrimary = 0xFFFFFFFF,
    .secondary = 0xFF893B0F,
    .onSecondary = 0xFFFFFFFF,
    .error = 0xFFB00020,
    .onError = 0xFFFFFFFF,
    .surface = 0xFFF7F7F7,
    .onSurface = 0xFF121212,
    .primaryContainer = 0xFFFFFFFF,
    .onPrimaryContainer = 0xFF121212,
    .secondaryContainer = 0xFFF7F7F7,
    .onSecondaryContainer = 0xFF121212,
    .onSurfaceVariant = 0xFF7E7E7E,
    .outline = 0xFFE0E0E0,
    .shadow = 0x1F000000,
    .scrim = 0xFF231740,
    .inverseSurface = 0xFF303030,
    .onInverseSurface = 0xFFFFFFFF,
    .inversePrimary = 0xFFD1C4E9,
};

constexpr ColorSchemeRoles kDarkScheme{
    .primary = 0xFF655D79,
    .onPrimary = 0xFFFFFFFF,
    .secondary = 0xFF893B0F,
    .onSecondary = 0xFFFFFFFF,
    .error = 0xFFCF6679,
    .onError = 0xFF000000,
    .surface = 0xFF121212,
    .onSurface = 0xFFE0E0E0,
    .primaryContainer = 0xFF181818,
    .onPrimaryContainer = 0xFFE0E0E0,
    .secondaryContainer = 0xFF252525,
    .onSecondaryContainer = 0xFFFFFFFF,
    .onSurfaceVariant = 0xFF818181,
    .outline = 0xFF424242,
    .shadow = 0xFF000000,
    .scrim = 0xFF231740,
    .inverseSurface = 0xFFE0E0E0,
    .onInverseSurface = 0xFF303030,
    .inversePrimary = 0xFF3700B3,
};

TemplatePalette lightPalette()
{
    return TemplatePalette{
        .pageBackground = argb(0xFFF7F7F7),
        .cardBackground = argb(0xFFFFFFFF),
        .appBarBackground = argb(0xFF231740),
        .leftNavBackground = argb(0xFFFFFFFF),
        .navButtonBackground = argb(0x00000000),
        .navButtonActiveBackground = argb(0xFFFDECE3),
        .navButtonText = argb(0xFF4B4E50),
        .navButtonActiveText = argb(0xFFB84F14),
        .navButtonIcon = argb(0xFF4B4E50),
        .navButtonActiveIcon = argb(0xFFB84F14),
        .tableRowBackground = argb(0xFFFFFFFF),
        .tableRowAltBackground = argb(0xFFF7F7F7),
        .tableRowHighlightBackground = argb(0xFFFDEFE7),
        .tableBorder = argb(0xFFE0E0E0),
        .appBarForeground = argb(0xFFFFFFFF),
        .pageNavBackground = argb(0xFFFFFFFF),
        .pageNavText = argb(0xFF121212),
        .pageNavIcon = argb(0xFF121212),
        .pageNavIconBackground = argb(0xFFFFFFFF),
        .pageNavSecondaryIconBackground = argb(0xFFFFFFFF),
        .pageNavSecondaryBackground = argb(0xFFFFFFFF),
        .pageNavSecondaryText = argb(0xFF121212),
        .pageNavSecondaryIcon = argb(0xFF121212),
        .pageHeaderBackground = argb(0xFF231740),
        .framedLayout = true,
        .coloredLogo = true,
        .profileBackground = argb(0xFFF7F7F7),
        .showShadows = false,
        .pageNavActiveBackground = argb(0xFFFFFFFF),
        .pageNavActiveText = argb(0xFF121212),
        .pageNavActiveIcon = argb(0xFFFFFFFF),
        .pageNavActiveIconBackground = argb(0xFFEC6519),
    };
}

TemplatePalette darkPalette()
{
    return TemplatePalette{
        .pageBackground = argb(0xFF121212),
        .cardBackground = argb(0xFF181818),
        .appBarBackground = argb(0xFF231740),
        .leftNavBackground = argb(0xFF181818),
        .navButtonBackground = argb(0x00000000),
        .navButtonActiveBackground = argb(0xFF472919),
        .navButtonText = argb(0xFFE0E0E0),
        .navButtonActiveText = argb(0xFFEF7C3B),
        .navButtonIcon = argb(0xFFB0B0B0),
        .navButtonActiveIcon = argb(0xFFEF7C3B),
        .tableRowBackground = argb(0xFF181818),
        .tableRowAltBackground = argb(0xFF1F1F1F),
        .tableRowHighlightBackground = argb(0xFF3A2418),
        .tableBorder = argb(0xFF333333),
        .appBarForeground = argb(0xFFFFFFFF),
        .pageNavBackground = argb(0xFF181818),
        .pageNavText = argb(0xFFE0E0E0),
        .pageNavIcon = argb(0xFFE0E0E0),
        .pageNavIconBackground = argb(0xFF181818),
        .pageNavSecondaryIconBackground = argb(0xFF181818),
        .pageNavSecondaryBackground = argb(0xFF181818),
        .pageNavSecondaryText = argb(0xFFE0E0E0),
        .pageNavSecondaryIcon = argb(0xFFE0E0E0),
        .pageHeaderBackground = argb(0xFF231740),
        .framedLayout = true,
        .coloredLogo = true,
        .profileBackground = argb(0xFF181818),
        .showShadows = false,
        .pageNavActiveBackground = argb(0xFF181818),
        .pageNavActiveText = argb(0xFFE0E0E0),
        .pageNavActiveIcon = argb(0xFFFFFFFF),
        .pageNavActiveIconBackground = argb(0xFFEC6519),
    };
}
}

QString ModernTemplate::templateName() const
{
    return QStringLiteral("modern");
}

void ModernTemplate::setTemplate()
{
    ModuleTemplateManager::setTemplateData(kLightScheme, kDarkScheme, TextThemeBuilder::modern, lightPalette(),
                                          darkPalette());
}

std::optional<QColor> ModernTemplate::girisOdakRengi() const
{
    return Modern::turuncu;
}

std::optional<QColor> ModernTemplate::girisKenarRengi(const ColorScheme &scheme) const
{
    return withOpacity(scheme.onSurface(), scheme.isDark() ? 0.26 : 0.22);
}

std::optional<QColor> ModernTemplate::sButtonRengi() const
{
    return Modern::kart();
}

std::optional<QColor> ModernTemplate::sButtonAktifRengi() const
{
    return Modern::mor;
}

std::optional<QList<QColor>> ModernTemplate::grafikPaleti() const
{
    // Main, soft (the ink purple mixed 0.3 towards white) and strong series.
    return QList<QColor>{Modern::turuncu, mixColors(Modern::mor, QColor(Qt::white), 0.3), Modern::kart()};
}

std::optional<BoxDecoration> ModernTemplate::kutuDekoru(const ColorScheme &scheme, const QColor &background) const
{
    BoxDecoration d;
    d.color = background;
    d.borderRadius = 16;
    d.borderColor = withOpacity(scheme.onSurface(), scheme.isDark() ? 0.18 : 0.12);
    d.borderWidth = 0.6;
    return d;
}

std::optional<QMarginsF> ModernTemplate::kutuDisBoslugu(QWidget *context) const
{
    return modernKutuDisBoslugu(context);
}

std::optional<BoxDecoration> ModernTemplate::disSayfaDekoru(const BoxDecoration &decoration) const
{
    BoxDecoration d = decoration;
    // Left to right, from the ink purple to the ink purple mixed 0.45 towards black.
    d.gradient = LinearGradient{QPointF(-1, 0), QPointF(1, 0),
                                {Modern::mor, mixColors(Modern::mor, QColor(Qt::black), 0.45)}};
    return d;
}

QWidget *ModernTemplate::disSayfaSeridi(QWidget *strip) const
{
    return modernDisSayfaSeridi(strip);
}

ThemeData ModernTemplate::bilesenStili(const ThemeData &theme) const
{
    ThemeData t = theme;
    const ColorScheme &s = t.colorScheme;
    const bool dark = s.isDark();
    const QColor accent = Modern::turuncu;
    const QColor accentText = Modern::turuncuYazi(dark);
    const QColor surfaceBox = Modern::kutuRengi(s);
    const QColor line = withOpacity(s.onSurface(), dark ? 0.18 : 0.12);
    const QColor onSurfaceVariant = s.isSet(ColorRole::onSurfaceVariant) ? s.onSurfaceVariant() : s.onSurface();
    const QColor white(Qt::white);
    TextStyle buttonLabel = t.textButton.label;
    buttonLabel.weight = 600;

    // Raised and filled buttons.
    RaisedButtonStyle raised;
    raised.background = Modern::kart();
    raised.disabledBackground = withOpacity(s.onSurface(), 0.12);
    raised.foreground = white;
    raised.disabledForeground = withOpacity(s.onSurface(), 0.38);
    raised.overlayColor = QColor::fromRgba(0x1AFFFFFF);
    raised.elevation = raised.hoveredElevation = raised.pressedElevation = 0;
    raised.radius = kStadium;
    raised.label = buttonLabel;
    t.raisedButton = raised;

    TextButtonStyle text;
    text.foreground = s.onSurface();
    text.overlayColor = withOpacity(s.onSurface(), 0.08);
    text.radius = kStadium;
    text.label = buttonLabel;
    text.fontFamilyFallback = t.textButton.fontFamilyFallback;
    t.textButton = text;

    t.outlinedButton = OutlinedButtonStyle{s.onSurface(), s.outline(), 1, kStadium, buttonLabel};
    t.floatingActionButton = FloatingActionButtonStyle{white, Modern::kart(), 2, kStadium};
    t.switchStyle = SwitchStyle{white, accent, Qt::transparent};

    t.checkbox.checkColor = white;
    t.checkbox.fillSelected = accent;
    t.checkbox.fillUnselected = Qt::transparent;
    t.checkbox.overlayColor = QColor::fromRgba(0x14EC6519);
    t.checkbox.radius = 5;
    t.checkbox.selectedBorderWidth = 0;
    t.checkbox.borderColor = onSurfaceVariant;
    t.checkbox.borderWidth = 1.6;

    t.radio = RadioStyle{accent, onSurfaceVariant};
    ChipStyle chip;
    chip.background = surfaceBox;
    chip.selectedBackground = withOpacity(accent, dark ? 0.28 : 0.16);
    chip.checkmark = accentText;
    chip.borderColor = line;
    chip.borderWidth = 0.8;
    chip.radius = kStadium;
    chip.label = TextStyle{.size = 13, .weight = 500, .color = s.onSurface()};
    chip.secondaryLabel = TextStyle{.size = 13, .weight = 600, .color = accentText};
    t.chip = chip;

    TabBarStyle tabs;
    tabs.indicatorColor = accent;
    tabs.dividerColor = line;
    tabs.selectedLabel = TextStyle{.size = 14, .weight = 600, .color = accentText};
    tabs.unselectedLabel = TextStyle{.size = 14, .weight = 500, .color = withOpacity(s.onSurface(), 0.6)};
    t.tabBar = tabs;

    t.card.radius = 16;
    t.card.borderColor = line;
    t.card.borderWidth = 0.6;
    t.dialog.background = s.surface();
    t.dialog.radius = 18;

    t.bottomSheet = BottomSheetStyle{surfaceBox, surfaceBox, Qt::transparent, 24};
    t.popupMenu = PopupMenuStyle{surfaceBox, Qt::transparent, 14, line, 0.6};
    t.snackBar = SnackBarStyle{Modern::mor, mixColors(accent, white, 0.35), TextStyle{.size = 14, .color = white}, 14,
                               true};
    t.tooltip = TooltipStyle{Modern::mor, 8, TextStyle{.size = 12, .color = white}};

    ProgressIndicatorStyle progress;
    progress.color = accent;
    progress.linearTrackColor = withOpacity(s.onSurface(), 0.1);
    progress.circularTrackColor = Qt::transparent;
    progress.refreshBackground = surfaceBox;
    t.progressIndicator = progress;

    t.textSelection = TextSelectionStyle{accent, QColor::fromRgba(0x4DEC6519), accent};
    DatePickerStyle date;
    date.background = surfaceBox;
    date.headerBackground = Modern::mor;
    date.headerForeground = white;
    date.selectedDayForeground = white;
    date.selectedDayBackground = accent;
    date.todayForeground = accentText;
    date.todayBorder = accent;
    t.datePicker = date;
    TimePickerStyle time;
    time.background = surfaceBox;
    time.dialHand = accent;
    time.hourMinuteSelectedBackground = QColor::fromRgba(0x29EC6519);
    time.hourMinuteBackground = s.surface();
    time.hourMinuteSelectedText = accentText;
    time.hourMinuteText = s.onSurface();
    t.timePicker = time;

    t.divider.color = line;
    return t;
}

QWidget *ModernTemplate::modulMenusu(QWidget *context, const ModulMenuBilgisi &bilgi) const
{
    return modernModulMenusu(context, bilgi);
}

QWidget *ModernTemplate::navGrubu(QWidget *context, const NavGrubu &grup) const
{
    return modernNavGrubu(context, grup);
}

QWidget *ModernTemplate::navSatiri(QWidget *context, const NavSatiri &satir) const
{
    return modernNavSatiri(context, satir);
}

QWidget *ModernTemplate::solMenuBasligi(QWidget *context, const SolMenuBasligi &kayit) const
{
    return modernSolMenuBasligi(context, kayit);
}

QWidget *ModernTemplate::solMenuAlti(QWidget *context, const SolMenuBasligi &kayit,
                                     const TemplateAction &switchAccount) const
{
    return modernSolMenuAlti(context, kayit, switchAccount);
}

QWidget *ModernTemplate::profilMenusu(QWidget *context, const ProfilMenuBilgisi &bilgi) const
{
    return modernProfilMenusu(context, bilgi);
}

QWidget *ModernTemplate::profilGovdesi(QWidget *context, const ProfilGovdeBilgisi &bilgi) const
{
    return modernProfilGovdesi(context, bilgi);
}

QWidget *ModernTemplate::sButtonKaro(QWidget *context, const SButtonBilgisi &bilgi) const
{
    return modernSButtonKaro(context, bilgi);
}

QWidget *ModernTemplate::govdeListesi(QWidget *context, const GovdeListesi &liste) const
{
    return modernGovdeListesi(context, liste);
}

QWidget *ModernTemplate::ozetKarti(QWidget *context, const OzetKartiBilgisi &bilgi) const
{
    return modernOzetKarti(context, bilgi);
}

QWidget *ModernTemplate::baslikliKart(QWidget *context, const BaslikliKartBilgisi &bilgi) const
{
    return modernBaslikliKart(context, bilgi);
}

QWidget *ModernTemplate::tumIslemGrubu(QWidget *context, const TumIslemGrupBilgisi &bilgi) const
{
    return modernTumIslemGrubu(context, bilgi);
}

QWidget *ModernTemplate::tumIslemKarosu(const TumIslemKaroBilgisi &bilgi) const
{
    return modernTumIslemKarosu(bilgi);
}

QWidget *ModernTemplate::tumIslemArama(QWidget *context, QLineEdit *searchField,
                                       const std::function<void(const QString &)> &onChanged) const
{
    return modernTumIslemArama(context, searchField, onChanged);
}
