#include "core/controls/accordion_menu.h"
#include "core/controls/modul_sahnesi.h"
#include "core/controls/s_button.h"
#include "core/controls/s_content_primary_container.h"
#include "core/controls/s_page_nav_button.h"
#include "core/controller/account_service.h"
#include "core/init_app.h"
#include "core/lang/lang.h"
#include "core/module/theme_manager.h"
#include "core/theme/color_math.h"
#include "core/theme/theme_data_helper.h"
#include "core/view/core_page.h"
#include "template/modern_govde.h"
#include "template/modern_menu.h"
#include "template/modern_ortak.h"
#include "template/modern_profil.h"
#include "template/modern_template.h"
#include "template/modern_tum_islemler.h"
#include "tests/support/applied_theme.h"
#include "tests/support/rest_test.h"
#include "tests/support/sign_in.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

QRgb rgba(const QColor &c)
{
    return c.rgba();
}

ColorScheme scheme(bool dark)
{
    return ColorScheme(dark ? Brightness::dark : Brightness::light);
}

TEST(ModernTemplateTest, ShapesAndColoursOfTheContract)
{
    const ModernTemplate t;
    EXPECT_EQ(t.templateName(), QStringLiteral("modern"));
    EXPECT_TRUE(t.duzMenu());
    EXPECT_EQ(t.kartKose(), 14);
    EXPECT_EQ(t.girisKose(), 12);
    EXPECT_EQ(t.sButtonKose(), 999);
    EXPECT_EQ(rgba(*t.girisOdakRengi()), 0xFFEC6519u);
    EXPECT_EQ(rgba(*t.sButtonRengi()), 0xFF893B0Fu);
    EXPECT_EQ(rgba(*t.sButtonAktifRengi()), 0xFF231740u);
    const QList<QColor> palette = *t.grafikPaleti();
    ASSERT_EQ(palette.size(), 3);
    EXPECT_EQ(rgba(palette[0]), 0xFFEC6519u);
    EXPECT_EQ(rgba(palette[1]), 0xFF655D79u);
    EXPECT_EQ(rgba(palette[2]), 0xFF893B0Fu);
    // The opacity follows the scheme handed in, not a global dark flag.
    const ColorScheme light = scheme(false);
    const ColorScheme dark = scheme(true);
    EXPECT_EQ(t.girisKenarRengi(light)->alphaF(), withOpacity(light.onSurface(), 0.22).alphaF());
    EXPECT_EQ(t.girisKenarRengi(dark)->alphaF(), withOpacity(dark.onSurface(), 0.26).alphaF());
    const BoxDecoration box = *t.kutuDekoru(light, Qt::white);
    EXPECT_EQ(box.color, QColor(Qt::white));
    EXPECT_EQ(box.borderRadius, 16);
    EXPECT_EQ(box.borderWidth, 0.6);
    EXPECT_EQ(rgba(*box.borderColor), rgba(withOpacity(light.onSurface(), 0.12)));
    EXPECT_EQ(rgba(*t.kutuDekoru(dark, Qt::black)->borderColor), rgba(withOpacity(dark.onSurface(), 0.18)));
    // The full page's decoration keeps everything but its gradient.
    BoxDecoration given;
    given.color = Qt::red;
    given.borderRadius = 7;
    given.borderColor = Qt::blue;
    given.borderWidth = 2;
    given.gradient = LinearGradient{QPointF(0, -1), QPointF(0, 1), {Qt::green, Qt::yellow}};
    const BoxDecoration page = *t.disSayfaDekoru(given);
    EXPECT_EQ(page.color, given.color);
    EXPECT_EQ(page.borderRadius, 7);
    EXPECT_EQ(page.borderColor, given.borderColor);
    ASSERT_TRUE(page.gradient.has_value());
    EXPECT_EQ(page.gradient->begin, QPointF(-1, 0));
    EXPECT_EQ(page.gradient->end, QPointF(1, 0));
    ASSERT_EQ(page.gradient->colors.size(), 2);
    EXPECT_EQ(rgba(page.gradient->colors[0]), 0xFF231740u);
    EXPECT_EQ(rgba(page.gradient->colors[1]), 0xFF130D23u);
}

TEST(ModernTemplateTest, DerivedColoursMatchTheirArithmetic)
{
    EXPECT_EQ(rgba(Modern::kart()), 0xFF893B0Fu);
    EXPECT_EQ(rgba(Modern::kartSilik()), 0xFFF6BA98u);
    EXPECT_EQ(rgba(Modern::krem()), 0xFFFDF3EDu);
    EXPECT_EQ(rgba(Modern::turuncuYazi(false)), 0xFFB84F14u);
    EXPECT_EQ(rgba(Modern::turuncuYazi(true)), 0xFFEF7C3Cu);
    const Modern::G light(scheme(false));
    const Modern::G dark(scheme(true));
    EXPECT_EQ(rgba(light.turuncuZemin), 0x1FEC6519u);
    EXPECT_EQ(rgba(dark.turuncuZemin), 0x38EC6519u);
    EXPECT_EQ(rgba(dark.morIkon), 0xFF9C97A9u);
    EXPECT_EQ(rgba(dark.morZemin), 0xFF3D3357u);
    EXPECT_EQ(rgba(dark.uyariZemin), 0x47A32D2Du);
    EXPECT_EQ(rgba(dark.iyiZemin), 0x4D3B6D11u);
    EXPECT_EQ(rgba(mixColors(Modern::mor, Qt::white, 0.5)), 0xFF918BA0u);
    // The profile rings: the accent at 0.3 over the deep orange, computed on fractional channels.
    const ColorF accent = ColorF::from(Modern::turuncu);
    const ColorF deep = ColorF::from(QColor(Qt::black)).withOpacity(0.42).over(accent);
    EXPECT_EQ(accent.withOpacity(0.3).over(deep).toRgba(), 0xFFA74712u);
    EXPECT_EQ(rgba(mixColors(QColor::fromRgba(0xFF8B80C0), Qt::white, 0.45)), 0xFFBFB9DCu);
}

TEST(ModernTemplateTest, ComponentStylesReplaceTheirPartsAndLeaveTheRest)
{
    const ModernTemplate t;
    for (const bool isDark : {false, true}) {
        SCOPED_TRACE(isDark ? "dark" : "light");
        ThemeData given = ThemeDataHelper::build(scheme(isDark), TextTheme::build(TextThemeBuilder::modern, scheme(isDark)),
                                                 isDark ? CustomColors::dark() : CustomColors::light());
        const ThemeData styled = t.bilesenStili(given);
        const QColor on = given.colorScheme.onSurface();
        EXPECT_EQ(rgba(styled.raisedButton.background), 0xFF893B0Fu);
        EXPECT_EQ(styled.raisedButton.foreground, QColor(Qt::white));
        EXPECT_EQ(rgba(*styled.raisedButton.overlayColor), 0x1AFFFFFFu);
        EXPECT_EQ(styled.raisedButton.elevation, 0);
        EXPECT_EQ(styled.raisedButton.radius, kStadium);
        EXPECT_EQ(styled.raisedButton.label->weight, 600);
        EXPECT_EQ(styled.textButton.foreground, on);
        EXPECT_EQ(styled.outlinedButton->borderColor, given.colorScheme.outline());
        EXPECT_EQ(rgba(styled.floatingActionButton->background), 0xFF893B0Fu);
        EXPECT_EQ(rgba(styled.switchStyle->trackSelected), 0xFFEC6519u);
        EXPECT_EQ(rgba(styled.checkbox.fillSelected), 0xFFEC6519u);
        EXPECT_EQ(rgba(styled.checkbox.overlayColor), 0x14EC6519u);
        EXPECT_EQ(styled.checkbox.radius, 5);
        EXPECT_EQ(styled.checkbox.borderWidth, 1.6);
        EXPECT_EQ(rgba(styled.chip->selectedBackground), isDark ? 0x47EC6519u : 0x29EC6519u);
        EXPECT_EQ(rgba(styled.tabBar->selectedLabel.color), isDark ? 0xFFEF7C3Cu : 0xFFB84F14u);
        EXPECT_EQ(styled.card.radius, 16);
        EXPECT_EQ(rgba(*styled.card.borderColor), rgba(withOpacity(on, isDark ? 0.18 : 0.12)));
        EXPECT_EQ(styled.dialog.radius, 18);
        EXPECT_EQ(rgba(styled.snackBar->actionText), 0xFFF39B6Au);
        EXPECT_EQ(rgba(styled.tooltip->background), 0xFF231740u);
        EXPECT_EQ(rgba(styled.progressIndicator.color), 0xFFEC6519u);
        EXPECT_EQ(rgba(styled.textSelection->selection), 0x4DEC6519u);
        EXPECT_EQ(rgba(styled.datePicker->headerBackground), 0xFF231740u);
        EXPECT_EQ(rgba(styled.timePicker->hourMinuteSelectedBackground), 0x29EC6519u);
        EXPECT_EQ(styled.divider.color, *styled.card.borderColor);
        // Of the checkbox, card, dialog and divider only the listed parts change.
        EXPECT_EQ(styled.card.margin, given.card.margin);
        EXPECT_EQ(styled.dialog.title, given.dialog.title);
        EXPECT_EQ(styled.divider.thickness, given.divider.thickness);
        EXPECT_EQ(styled.colorScheme, given.colorScheme);
        EXPECT_EQ(styled.textTheme, given.textTheme);
        EXPECT_EQ(styled.appBar, given.appBar);
        EXPECT_EQ(styled.customColors, given.customColors);
    }
}

TEST(ModernTemplateTest, OperationColourIsTheSumOfTheKeysCodeUnits)
{
    const QList<QColor> palette = *ModernTemplate().grafikPaleti();
    const ColorScheme light = scheme(false);
    EXPECT_EQ(rgba(Modern::islemRengi(QStringLiteral("abc"), light, palette)), 0xFF893B0Fu);
    EXPECT_EQ(Modern::islemRengi(QStringLiteral("cab"), light, palette), Modern::islemRengi(QStringLiteral("abc"), light, palette));
    // "d" (100) picks the ink purple, which a dark theme lightens.
    EXPECT_EQ(rgba(Modern::islemRengi(QStringLiteral("d"), light, palette)), 0xFF231740u);
    EXPECT_EQ(rgba(Modern::islemRengi(QStringLiteral("d"), scheme(true), palette)), 0xFF8B80C0u);
    EXPECT_EQ(rgba(Modern::islemRengi(QStringLiteral("e"), light, palette)), 0xFFEC6519u);
    // Without a palette the scheme's primary, secondary and tertiary colours (three, not four).
    ColorScheme own = light;
    own.set(ColorRole::primary, QColor::fromRgba(0xFF000011));
    own.set(ColorRole::secondary, QColor::fromRgba(0xFF000022));
    own.set(ColorRole::tertiary, QColor::fromRgba(0xFF000033));
    EXPECT_EQ(rgba(Modern::islemRengi(QStringLiteral("c"), own, std::nullopt)), 0xFF000011u);  // 99 % 3 = 0
    EXPECT_EQ(rgba(Modern::islemRengi(QStringLiteral("d"), own, std::nullopt)), 0xFF000022u);
    EXPECT_EQ(rgba(Modern::islemRengi(QStringLiteral("e"), own, std::nullopt)), 0xFF000033u);
}

struct GridCase
{
    const char *name;
    double width;
    int columns;
    double tile;
};

class TileGridTest : public ::testing::TestWithParam<GridCase>
{
};

TEST_P(TileGridTest, ColumnsAndTileWidths)
{
    const Modern::KaroIzgarasi grid = Modern::karoIzgarasi(GetParam().width);
    EXPECT_EQ(grid.sutun, GetParam().columns);
    EXPECT_DOUBLE_EQ(grid.genislik, GetParam().tile);
}

INSTANTIATE_TEST_SUITE_P(Widths, TileGridTest,
                         ::testing::Values(GridCase{"w500", 500, 4, 117.5}, GridCase{"w200", 200, 2, 95},
                                           GridCase{"w1210", 1210, 10, 112}),
                         CaseName());

TEST(ModernTemplateTest, MiniListsPairRowsAndGiveFullWidthRowsALineOfTheirOwn)
{
    QList<GovdeSatiri> rows(5);
    rows[1].tamGenislik = true;
    const QList<Modern::MiniSatir> lines = Modern::miniSatirlari(rows);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].satirlar, QList<int>{0});
    EXPECT_FALSE(lines[0].tamGenislik);
    EXPECT_EQ(lines[1].satirlar, QList<int>{1});
    EXPECT_TRUE(lines[1].tamGenislik);
    EXPECT_EQ(lines[2].satirlar, (QList<int>{2, 3}));
    EXPECT_EQ(lines[3].satirlar, QList<int>{4});
    EXPECT_FALSE(lines[3].tamGenislik);
}

TEST(ModernTemplateTest, BodyListsShowTheirLimitAndCountTheRest)
{
    GovdeListesi list;
    list.satirlar = QList<GovdeSatiri>(10);
    list.limit = 3;
    list.toplam = 25;
    EXPECT_EQ(Modern::gosterilenSatirlar(list).gosterilen, 3);
    EXPECT_EQ(Modern::gosterilenSatirlar(list).gizli, 22);
    list.toplam = 2;
    EXPECT_LE(Modern::gosterilenSatirlar(list).gizli, 0);
    list.limit = 20;
    list.toplam.reset();
    EXPECT_EQ(Modern::gosterilenSatirlar(list).gosterilen, 10);
}

struct BalanceCase
{
    const char *name;
    double balance;
    const char *amount;
    const char *state;
};

class BalanceStateTest : public ::testing::TestWithParam<BalanceCase>
{
};

TEST_P(BalanceStateTest, ByWholeCentsRoundedHalfAwayFromZero)
{
    const Modern::BakiyeDurumu state = Modern::bakiyeDurumu(GetParam().balance, QStringLiteral("₺"));
    EXPECT_EQ(state.tutar, QString::fromUtf8(GetParam().amount));
    EXPECT_EQ(state.durum, QString::fromLatin1(GetParam().state));
}

INSTANTIATE_TEST_SUITE_P(Balances, BalanceStateTest,
                         ::testing::Values(BalanceCase{"lessThanHalfACent", -0.004, "0,00 ₺", "profil_borcu_yok"},
                                           BalanceCase{"halfACent", -0.005, "-0,01 ₺", "profil_borclu"},
                                           BalanceCase{"credit", 12.5, "12,50 ₺", "profil_alacakli"},
                                           BalanceCase{"debt", -1250.5, "-1.250,50 ₺", "profil_borclu"}),
                         CaseName());

TEST(ModernTemplateTest, BodyWidthRules)
{
    EXPECT_FALSE(Modern::govdeGenisligi(759, 1).genis);
    EXPECT_TRUE(Modern::govdeGenisligi(760, 1).genis);
    EXPECT_EQ(Modern::govdeGenisligi(559, 0).hizliSutun, 2);
    EXPECT_EQ(Modern::govdeGenisligi(560, 0).hizliSutun, 3);
    EXPECT_EQ(Modern::govdeGenisligi(899, 0).hizliSutun, 3);
    EXPECT_EQ(Modern::govdeGenisligi(900, 0).hizliSutun, 4);
    EXPECT_EQ(Modern::govdeGenisligi(800, 3).veriSutun, 3);
    EXPECT_EQ(Modern::govdeGenisligi(800, 4).veriSutun, 3);
    EXPECT_EQ(Modern::govdeGenisligi(700, 3).veriSutun, 1);
    EXPECT_EQ(Modern::izgaraHucresi(900, 4, 8), 206);  // floor((900 - 50 - 24) / 4)
    EXPECT_EQ(Modern::leadAsamasi(QStringLiteral("won")), 5);
    EXPECT_EQ(Modern::leadAsamasi(QStringLiteral("lost")), 0);
    EXPECT_EQ(Modern::leadAsamasi(QStringLiteral("proposal")), 4);
    EXPECT_EQ(Modern::leadAsamasi(QStringLiteral("new")), 1);
    EXPECT_EQ(Modern::leadAsamasi(QStringLiteral("other")), 0);
}

class MoneyRowTest : public ::testing::Test
{
protected:
    void TearDown() override { AccountService::setCurrentAccount(nullptr); }
    static QStringList cards()
    {
        QStringList out;
        for (const Modern::ParaKarti &card : Modern::paraKartlari())
            out << card.tur + QLatin1Char(':') + QString::number(card.agirlik);
        return out;
    }
};

TEST_F(MoneyRowTest, TheCardsFollowTheFinanceRights)
{
    signInStaff(QJsonObject{{"isAdmin", true}});
    EXPECT_EQ(cards(), (QStringList{"bakiye:14", "cuzdan:10", "taksit:10"}));
    signInStaff(QJsonObject{{"authorities", QJsonObject{{"PanelShow", true}}}});
    EXPECT_TRUE(cards().isEmpty());
    signInStaff(QJsonObject{{"authorities", QJsonObject{{"finans-st_cuzdan_page", true}}}});
    EXPECT_EQ(cards(), QStringList{"cuzdan:10"});
    signInStaff(QJsonObject{{"authorities", QJsonObject{{"finans-st_profile_report_page", true}}}});
    EXPECT_EQ(cards(), (QStringList{"bakiye:14", "taksit:10"}));
}

TEST(ModernTemplateTest, PlaceholderArrowsAndChevronsAreMatchedByTableEntry)
{
    for (const Icon arrow : {Icon(Icons::ios_arrow_right), Icon(Icons::ios_arrow_right_circle),
                             Icon(Icons::ios_arrow_down_to_line), Icon(Icons::ios_arrow_down),
                             Icon(Icons::arrow_forward), Icon(Icons::arrow_forward_ios), Icon(Icons::arrow_right_alt)})
        EXPECT_TRUE(Modern::okMu(arrow)) << arrow.name().toStdString();
    EXPECT_TRUE(Modern::okMu(Icon()));
    // The same glyph under another entry is not a placeholder.
    EXPECT_EQ(Icon(Icons::arrow_circle_right).glyph(), Icon(Icons::ios_arrow_right_circle).glyph());
    EXPECT_FALSE(Modern::okMu(Icons::arrow_circle_right));
    EXPECT_FALSE(Modern::okMu(Icons::chevron_right));
    for (const Icon chevron : {Icon(Icons::arrow_forward_ios), Icon(Icons::chevron_right), Icon(Icons::ios_chevron_right),
                               Icon(Icons::ios_forward)})
        EXPECT_TRUE(Modern::chevronMu(chevron)) << chevron.name().toStdString();
    EXPECT_FALSE(Modern::chevronMu(Icons::arrow_forward));
    EXPECT_FALSE(Modern::chevronMu(Icon()));
    // Right to left the mirrored glyphs stand for the same chevrons; left to right they are icons.
    EXPECT_FALSE(Modern::chevronMu(Icons::chevron_left));
    EXPECT_TRUE(Modern::chevronMu(Icons::chevron_left, Qt::RightToLeft));
    EXPECT_TRUE(Modern::chevronMu(Icons::arrow_back_ios, Qt::RightToLeft));
}

TEST(ModernTemplateTest, TitlesAndTheAiGroupTest)
{
    EXPECT_TRUE(Modern::yapayZekaMi(Lang::txt(QStringLiteral("yapay_zeka"))));
    EXPECT_FALSE(Modern::yapayZekaMi(QStringLiteral("yapay_zeka")));
    EXPECT_FALSE(Modern::yapayZekaMi(QStringLiteral("Artificial Intelligence")));
    EXPECT_EQ(Modern::baslikMetni(QStringLiteral("pro_raporlar")), Lang::txt(QStringLiteral("pro_raporlar")));
    EXPECT_EQ(Modern::baslikMetni(QStringLiteral("pro_raporlar ve")), QStringLiteral("pro_raporlar ve"));
    EXPECT_EQ(Modern::baslikMetni(QStringLiteral("Raporlar")), QStringLiteral("Raporlar"));
    EXPECT_EQ(Modern::basHarf(QStringLiteral("  ipek   yıldız kaya")), QStringLiteral("IY"));
    EXPECT_EQ(Modern::basHarf(QStringLiteral("  ")), QString());
    EXPECT_EQ(Modern::menuGenisligi(400), std::make_pair(400, 400));
    EXPECT_EQ(Modern::menuGenisligi(200), std::make_pair(200, 320));
    EXPECT_TRUE(Modern::solMenuAltiSikisik(false, 150));
    EXPECT_TRUE(Modern::solMenuAltiSikisik(true, 400));
    EXPECT_FALSE(Modern::solMenuAltiSikisik(false, 160));
    EXPECT_FALSE(Modern::sahneGosterilir(true, 259));
    EXPECT_TRUE(Modern::sahneGosterilir(true, 260));
    EXPECT_FALSE(Modern::sahneGosterilir(false, 400));
}

// ---- Drawings, under the modern template in force ----

class ModernDrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetApplication();
        theme = std::make_unique<AppliedTheme>(QStringLiteral("modern"), false);
        window.resize(900, 700);
        window.show();
    }
    void TearDown() override
    {
        theme.reset();
        resetApplication();
    }

    std::unique_ptr<AppliedTheme> theme;
    QWidget window;
};

QWidget *navItem(QWidget *child)
{
    return new CorePageNavItem(QStringLiteral("x"), {}, child);
}

TEST_F(ModernDrawingTest, HeaderActionsAreTheLeadingSecondaryButtonsAndDrawAsCreamButtons)
{
    const QList<QWidget *> items{navItem(new SPageNavButtonSecondary(QStringLiteral("Yeni"), Icons::add, [](bool, const QString &) {})),
                                 navItem(new SPageNavButtonSecondary(QStringLiteral("Sat"), Icons::ios_arrow_right,
                                                                     [](bool, const QString &) {})),
                                 navItem(new SPageNavButton(QStringLiteral("Liste"), Icons::list, [](bool, const QString &) {})),
                                 navItem(new SPageNavButtonSecondary(QStringLiteral("Sonra"), Icons::add,
                                                                     [](bool, const QString &) {}))};
    EXPECT_EQ(Modern::basliktakiEylemler(items), 2);
    ModulMenuBilgisi info;
    info.baslik = QStringLiteral("üyeler");
    info.ogeler = items;
    std::unique_ptr<QWidget> menu(modernModulMenusu(&window, info));
    menu->setParent(&window);
    menu->resize(300, 600);
    menu->show();
    EXPECT_EQ(menu->findChild<Modern::BaslikAlani *>()->findChildren<QWidget *>(QStringLiteral("modernKremDugme")).size(), 2);
    // A secondary button after an ordinary item stays in the body as a highlighted row.
    EXPECT_EQ(menu->findChildren<QWidget *>(QStringLiteral("modernKremDugme")).size(), 2);
    EXPECT_NE(items[3]->findChild<QWidget *>(QStringLiteral("modernSatir")), nullptr);
    // Without an icon the circle shows the title's first letter upper-cased.
    auto *circle = menu->findChild<QWidget *>(QStringLiteral("modernModulDairesi"));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->findChild<QLabel *>()->text(), QStringLiteral("Ü"));
}

TEST_F(ModernDrawingTest, FoldableGroupsArePairedTwoByTwo)
{
    auto accordion = [](const QString &title, AccordionMenuOptions options = {}) {
        return navItem(new AccordionMenu(title, Icons::list, Icons::list,
                                         {{QStringLiteral("Bir"), Icons::list, [](QWidget *) {}, {}}}, options));
    };
    const QList<QWidget *> three{accordion("A"), accordion("B"), accordion("C")};
    QList<bool> pairable;
    for (QWidget *item : three)
        pairable << Modern::eslenebilir(item);
    EXPECT_EQ(Modern::diz(pairable), (QList<QList<int>>{{0, 1}, {2}}));
    EXPECT_FALSE(Modern::eslenebilir(accordion("Açık", {.initiallyOpen = true})));
    EXPECT_FALSE(Modern::eslenebilir(accordion("Başlıksız", {.alwaysOpen = true})));
    EXPECT_FALSE(Modern::eslenebilir(accordion(Lang::txt(QStringLiteral("yapay_zeka")))));
    EXPECT_EQ(Modern::diz({true, false, true}), (QList<QList<int>>{{0}, {1}, {2}}));
    qDeleteAll(three);
}

TEST_F(ModernDrawingTest, TheSceneShowsFrom260WideAndTheTitleThenKeepsClearOfIt)
{
    for (const int width : {259, 260}) {
        ModulMenuBilgisi info;
        info.baslik = QStringLiteral("Geçiş");
        auto *scene = new ModulSahnesi(ModulSahneTuru::gecis);
        info.sahne = scene;
        std::unique_ptr<QWidget> menu(modernModulMenusu(&window, info));
        menu->setParent(&window);
        menu->resize(width + 20, 300);  // the card's margin is 10 on each side
        menu->show();
        QApplication::processEvents();
        EXPECT_EQ(scene->isVisible(), width >= 260) << width;
        EXPECT_DOUBLE_EQ(scene->scale(), 0.72);
        EXPECT_EQ(menu->findChild<QWidget *>(QStringLiteral("modernHalkalar")), nullptr);
    }
    ModulMenuBilgisi plain;
    plain.baslik = QStringLiteral("Üyeler");
    std::unique_ptr<QWidget> withRings(modernModulMenusu(&window, plain));
    EXPECT_NE(withRings->findChild<QWidget *>(QStringLiteral("modernHalkalar")), nullptr);
}

TEST_F(ModernDrawingTest, RowsDrawTheirKindAndLeaveOutTrailingChevrons)
{
    NavSatiri row;
    row.baslik = QStringLiteral("Liste");
    row.ikon = Icons::list;
    row.sagIkon = Icons::chevron_right;
    row.tur = NavSatirTuru::aktif;
    std::unique_ptr<QWidget> active(modernNavSatiri(&window, row));
    EXPECT_EQ(active->objectName(), QStringLiteral("modernSatirAktif"));
    EXPECT_FALSE(static_cast<STappable *>(active.get())->isTappable());
    const int glyphsWithChevron = int(active->findChildren<SIconGlyph *>().size());
    row.sagIkon = Icons::settings;
    row.onTap = [] {};
    std::unique_ptr<QWidget> withIcon(modernNavSatiri(&window, row));
    EXPECT_EQ(withIcon->findChildren<SIconGlyph *>().size(), glyphsWithChevron + 1);
    EXPECT_TRUE(static_cast<STappable *>(withIcon.get())->isTappable());
    // An action row is an ordinary highlighted row outside the module header.
    row.tur = NavSatirTuru::eylem;
    std::unique_ptr<QWidget> action(modernNavSatiri(&window, row));
    EXPECT_EQ(action->objectName(), QStringLiteral("modernSatir"));
    Modern::BaslikAlani header(&window);
    std::unique_ptr<QWidget> cream(modernNavSatiri(&header, row));
    EXPECT_EQ(cream->objectName(), QStringLiteral("modernKremDugme"));
}

TEST_F(ModernDrawingTest, GroupsFoldIntoATileUnlessOpenAndTheAiGroupIsPurple)
{
    NavGrubu group;
    group.baslik = Lang::txt(QStringLiteral("yapay_zeka"));
    group.ikon = Icons::list;
    group.katlanabilir = true;
    group.ogeler = {{QStringLiteral("Analiz"), Icons::ios_arrow_right, {}}};
    std::unique_ptr<QWidget> ai(modernNavGrubu(&window, group));
    EXPECT_NE(ai->findChild<QWidget *>(QStringLiteral("modernYapayZekaGrubu")), nullptr);
    group.baslik = QStringLiteral("yapay_zeka");
    std::unique_ptr<QWidget> notAi(modernNavGrubu(&window, group));
    EXPECT_NE(notAi->findChild<QWidget *>(QStringLiteral("modernKatliGrup")), nullptr);
    group.acik = true;
    std::unique_ptr<QWidget> open(modernNavGrubu(&window, group));
    EXPECT_EQ(open->objectName(), QStringLiteral("modernDuzGrup"));
    group.acik = false;
    group.katlanabilir = false;
    std::unique_ptr<QWidget> flat(modernNavGrubu(&window, group));
    EXPECT_EQ(flat->objectName(), QStringLiteral("modernDuzGrup"));
}

TEST_F(ModernDrawingTest, ProfileMenuPills)
{
    ProfilMenuBilgisi company;
    company.name = QStringLiteral("Demir A.Ş.");
    company.isSupplier = true;
    company.statusKey = QStringLiteral("vip");
    company.branchName = QString();
    std::unique_ptr<QWidget> menu(modernProfilMenusu(&window, company));
    QStringList pills;
    for (QWidget *pill : menu->findChildren<QWidget *>()) {
        if (pill->objectName().startsWith(QLatin1String("modernHap")) && pill->objectName() != QLatin1String("modernHaplar")
            && pill->objectName() != QLatin1String("modernHap"))
            pills << pill->objectName();
    }
    EXPECT_EQ(pills, (QStringList{"modernHapTedarikci", "modernHapDurum"}));
    EXPECT_EQ(menu->findChild<QWidget *>(QStringLiteral("modernProfilSubesi")), nullptr);
    EXPECT_EQ(menu->findChild<QWidget *>(QStringLiteral("modernProfilUnvani")), nullptr);
    ProfilMenuBilgisi person;
    person.name = QStringLiteral("Elif");
    person.age = 30;
    person.isWoman = true;
    std::unique_ptr<QWidget> personMenu(modernProfilMenusu(&window, person));
    EXPECT_NE(personMenu->findChild<QWidget *>(QStringLiteral("modernHapYas")), nullptr);
    EXPECT_NE(personMenu->findChild<QWidget *>(QStringLiteral("modernHapCinsiyet")), nullptr);
    EXPECT_EQ(personMenu->findChild<QWidget *>(QStringLiteral("modernHapDurum")), nullptr);
}

TEST_F(ModernDrawingTest, ButtonsAreTilesOnlyInAQuickOperationCellAndCardsLoseTheirMarginOnlyInASection)
{
    auto *button = new SButton(SButtonParams{.label = QStringLiteral("Düzenle"), .iconData = Icons::edit, .onTab = [] {}});
    button->setParent(&window);
    EXPECT_EQ(button->templateWidget(), nullptr);
    auto *cell = new Modern::KaroAlani(button, true, &window);
    ASSERT_NE(button->templateWidget(), nullptr);
    EXPECT_EQ(button->templateWidget()->objectName(), QStringLiteral("modernDugmeKarosuVurgulu"));
    Q_UNUSED(cell);

    auto *card = new SContentPrimaryContainer(new QLabel(QStringLiteral("kart")));
    card->setParent(&window);
    EXPECT_EQ(card->margin(), QMargins(10, 10, 10, 10));
    auto *section = new Modern::GovdeAlani(card, &window);
    EXPECT_EQ(card->margin(), QMargins());
    Q_UNUSED(section);
    EXPECT_FALSE(modernKutuDisBoslugu(&window).has_value());
}

TEST_F(ModernDrawingTest, TheProfileBodyPlacesItsSections)
{
    signInStaff(QJsonObject{{"isAdmin", true}});
    ProfilGovdeBilgisi body;
    body.uyari = QStringLiteral("Kapıda kimlik sorulsun");
    QLabel badge(QStringLiteral("rozet"));
    body.rozetler = {&badge};
    body.karaListeNedenleri = {QStringLiteral("Ödeme yapmadı")};
    body.vipSeviye = 7;
    body.bakiye = -0.005;
    body.paraBirimi = QStringLiteral("₺");
    body.leadler = {{QStringLiteral("Paket"), QStringLiteral("proposal"), QStringLiteral("Teklif"), {}, {}},
                    {QStringLiteral("Kafe"), QStringLiteral("lost"), QStringLiteral("Kayıp"), {}, {}}};
    body.telefon = QStringLiteral("5550001122");
    body.bilgiler = {{QStringLiteral("kayit"), QStringLiteral("Kayıt"), QStringLiteral("01-01-2024"), {}},
                     {QStringLiteral("diger"), QStringLiteral("Not"), QStringLiteral("—"), {}}};
    body.nesneKimligi = QStringLiteral("m1");
    auto *drawn = modernProfilGovdesi(&window, body);
    drawn->setParent(&window);
    drawn->resize(800, 700);
    drawn->show();
    QApplication::processEvents();
    EXPECT_NE(drawn->findChild<QWidget *>(QStringLiteral("modernUyariSeridi")), nullptr);
    // Blacklist reasons or a VIP level keep the caller's own badges out.
    EXPECT_EQ(drawn->findChild<QWidget *>(QStringLiteral("modernRozetler")), nullptr);
    EXPECT_EQ(badge.parent(), nullptr);
    EXPECT_NE(drawn->findChild<QWidget *>(QStringLiteral("modernKaraListeSeridi")), nullptr);
    EXPECT_EQ(drawn->findChildren<QWidget *>(QStringLiteral("yildizDolu")).size(), 5);
    auto *state = drawn->findChild<QWidget *>(QStringLiteral("modernBakiyeDurumu"));
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->property("key").toString(), QStringLiteral("profil_borclu"));
    const QList<QWidget *> leads = drawn->findChildren<QWidget *>(QStringLiteral("modernLead"));
    ASSERT_EQ(leads.size(), 2);
    EXPECT_EQ(leads[0]->findChildren<QWidget *>(QStringLiteral("asamaDolu")).size(), 4);
    EXPECT_EQ(leads[1]->findChildren<QWidget *>(QStringLiteral("asamaDolu")).size(), 0);
    EXPECT_NE(drawn->findChild<QWidget *>(QStringLiteral("modernVeriGrubu_kayit")), nullptr);
    EXPECT_NE(drawn->findChild<QWidget *>(QStringLiteral("modernVeriGrubu_diger")), nullptr);
    EXPECT_EQ(drawn->findChild<QWidget *>(QStringLiteral("modernVeriGrubu_kisisel")), nullptr);
    // Wide: the money cards stand side by side, in proportion to their weights.
    auto *balance = drawn->findChild<QWidget *>(QStringLiteral("modernBakiyeKarti"));
    auto *wallet = drawn->findChild<QWidget *>(QStringLiteral("modernCuzdanKarti"));
    ASSERT_TRUE(balance && wallet);
    EXPECT_EQ(balance->y(), wallet->y());
    EXPECT_GT(balance->width(), wallet->width());
    drawn->resize(600, 700);
    QApplication::processEvents();
    EXPECT_GT(wallet->y(), balance->y());
}

TEST_F(ModernDrawingTest, TheOperationTileAndGroup)
{
    int taps = 0;
    int stars = 0;
    TumIslemKaroBilgisi info{QStringLiteral("abc"), QStringLiteral("Paket Satışı"), Icons::store, true,
                             [&] { ++taps; }, [&] { ++stars; }};
    QWidget *tile = modernTumIslemKarosu(info);
    TumIslemGrupBilgisi group{QStringLiteral("Satış"), Icons::store, std::nullopt, {tile}};
    std::unique_ptr<QWidget> box(modernTumIslemGrubu(&window, group));
    box->setParent(&window);
    box->resize(500, 300);
    box->show();
    QApplication::processEvents();
    auto *count = box->findChild<QWidget *>(QStringLiteral("modernTumIslemSayisi"));
    ASSERT_NE(count, nullptr);
    QString expected = Lang::txt(QStringLiteral("n_islem"));
    expected.replace(QStringLiteral("{n}"), QStringLiteral("1"));
    EXPECT_EQ(static_cast<QLabel *>(count)->text(), expected);
    QTest::mouseClick(tile->findChild<QWidget *>(QStringLiteral("modernKaroFavori")), Qt::LeftButton);
    EXPECT_EQ(stars, 1);
    EXPECT_EQ(taps, 0);
    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(20, 60));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(tile->findChild<QWidget *>(QStringLiteral("modernKaroFavori"))->toolTip(),
              Lang::txt(QStringLiteral("ayar_favoriler")));
}

} // namespace
