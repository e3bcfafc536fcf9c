#include "core/controls/context_menu.h"
#include "core/controls/ozet_karti.h"

#include "core/init_app.h"
#include "core/module/theme_manager.h"
#include "core/theme/theme_applier.h"
#include "tests/support/test_app.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

OzetKartiBilgisi card()
{
    return OzetKartiBilgisi{.etiket = QStringLiteral("Dolu masa"), .deger = QStringLiteral("12"),
                            .ikon = Icons::store, .renk = QColor(Qt::blue)};
}

QString labelText(const OzetKarti &card, const char *name)
{
    auto *label = card.findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<none>");
}

class CardTemplate : public AppTemplate
{
public:
    QString templateName() const override { return QStringLiteral("card-test"); }
    void setTemplate() override {}
    QWidget *ozetKarti(QWidget *, const OzetKartiBilgisi &bilgi) const override
    {
        seen << bilgi;
        return new QLabel(QStringLiteral("template:") + bilgi.deger);
    }
    mutable QList<OzetKartiBilgisi> seen;
};

TEST(OzetKarti, FigureUnitAndTheCaptionOrTheSecondaryLine)
{
    OzetKartiBilgisi bilgi = card();
    EXPECT_EQ(OzetKarti::figureText(bilgi), QStringLiteral("12"));
    bilgi.birim = QStringLiteral("adet");
    EXPECT_EQ(OzetKarti::figureText(bilgi), QStringLiteral("12 adet"));

    bilgi.altMetin = QStringLiteral("Kapasite aşıldı");
    OzetKarti hidden(bilgi);
    EXPECT_EQ(labelText(hidden, "ozetEtiket"), QStringLiteral("Dolu masa"));
    EXPECT_EQ(labelText(hidden, "ozetAltMetin"), QStringLiteral("<none>"));

    bilgi.altMetinGoster = true;
    OzetKarti shown(bilgi);
    EXPECT_EQ(labelText(shown, "ozetAltMetin"), QStringLiteral("Kapasite aşıldı"));
    EXPECT_EQ(labelText(shown, "ozetEtiket"), QStringLiteral("<none>"));
}

TEST(OzetKarti, EmphasisedCardColoursOnlyAShownSecondaryLine)
{
    const QColor error(Qt::red);
    OzetKartiBilgisi bilgi = card();
    bilgi.kartTuru = OzetKartiTuru::vurgulu;
    bilgi.altMetin = QStringLiteral("Geciken");
    bilgi.altMetinGoster = true;
    EXPECT_EQ(OzetKarti::secondaryColor(bilgi, error), error);
    OzetKarti shown(bilgi);
    const QString errorName = ThemeApplier::colors().error().name();
    EXPECT_TRUE(shown.findChild<QLabel *>(QStringLiteral("ozetDeger"))->styleSheet().contains(errorName));
    EXPECT_TRUE(shown.findChild<QLabel *>(QStringLiteral("ozetAltMetin"))->styleSheet().contains(errorName));

    bilgi.altMetinGoster = false;
    OzetKarti plain(bilgi);
    EXPECT_FALSE(plain.findChild<QLabel *>(QStringLiteral("ozetDeger"))->styleSheet().contains(QStringLiteral("color")));

    bilgi.altMetinRengi = QColor(Qt::green);
    EXPECT_EQ(OzetKarti::secondaryColor(bilgi, error), QColor(Qt::green));
    bilgi.kartTuru = OzetKartiTuru::uyari;
    bilgi.altMetinRengi.reset();
    EXPECT_EQ(OzetKarti::secondaryColor(bilgi, error), std::nullopt);
}

TEST(OzetKarti, OnlyACardWithAnActionHasTheChevronAndReactsToATap)
{
    OzetKarti still(card());
    EXPECT_EQ(still.findChild<QWidget *>(QStringLiteral("ozetChevron")), nullptr);
    EXPECT_EQ(still.findChild<ContextMenu *>(), nullptr);

    int taps = 0;
    OzetKartiBilgisi bilgi = card();
    bilgi.onTap = [&] { ++taps; };
    OzetKarti tappable(bilgi);
    EXPECT_NE(tappable.findChild<QWidget *>(QStringLiteral("ozetChevron")), nullptr);
    auto *face = tappable.findChild<ContextMenu *>();
    ASSERT_NE(face, nullptr);
    tappable.resize(300, 90);
    tappable.show();
    QTest::mouseClick(face, Qt::LeftButton);
    EXPECT_EQ(taps, 1);
}

TEST(OzetKarti, TheTemplatesCardReplacesTheStandardOne)
{
    resetApplication();
    auto tpl = std::make_shared<CardTemplate>();
    runTask(ThemeManager::instance().registerTemplates({tpl}));
    OzetKarti karti(card());
    ASSERT_NE(karti.templateWidget(), nullptr);
    EXPECT_EQ(static_cast<QLabel *>(karti.templateWidget())->text(), QStringLiteral("template:12"));
    ASSERT_EQ(tpl->seen.size(), 1);
    EXPECT_EQ(tpl->seen.first().etiket, QStringLiteral("Dolu masa"));
    resetApplication();
}

QWidget *cell(int height)
{
    auto *w = new QWidget;
    w->setMinimumHeight(height);
    return w;
}

struct RowCase
{
    int windowWidth;
    bool sideBySide;
};

class EsitSatirTest : public ::testing::TestWithParam<RowCase>
{
};

TEST_P(EsitSatirTest, ThreeEqualCellsShareTheWidthOnWideWindowsAndStackOnNarrowOnes)
{
    const RowCase &c = GetParam();
    QWidget window;
    QWidget *a = cell(40);
    QWidget *b = cell(80);
    QWidget *d = cell(60);
    QWidget *hiddenCell = cell(200);
    auto *row = new EsitSatir({{1, a}, {1, b}, {1, hiddenCell, false}, {1, d}}, &window);
    window.resize(c.windowWidth, 600);
    row->setGeometry(0, 0, c.windowWidth, row->sizeHint().height());
    window.show();
    QCoreApplication::processEvents();
    row->resize(c.windowWidth, row->sizeHint().height());
    QCoreApplication::processEvents();
    EXPECT_EQ(row->isSideBySide(), c.sideBySide);
    EXPECT_FALSE(hiddenCell->isVisible());
    if (c.sideBySide) {
        EXPECT_LE(std::abs(a->width() - b->width()), 1);
        EXPECT_LE(std::abs(b->width() - d->width()), 1);
        EXPECT_EQ(a->height(), b->height());
        EXPECT_EQ(d->height(), b->height());
        EXPECT_EQ(a->y(), d->y());
    } else {
        EXPECT_EQ(a->width(), c.windowWidth);
        EXPECT_LT(a->y(), b->y());
        EXPECT_LT(b->y(), d->y());
        EXPECT_GE(d->y(), b->y() + b->height());  // the hidden cell takes no place
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, EsitSatirTest, ::testing::Values(RowCase{1000, true}, RowCase{700, false}));

TEST(EsitSatir, AllCellsHiddenTakesNoSpace)
{
    EsitSatir row({{1, cell(50), false}, {2, cell(50), false}});
    EXPECT_EQ(row.sizeHint(), QSize(0, 0));
    EXPECT_EQ(row.maximumSize(), QSize(0, 0));
}

TEST(EsitSatir, WeightsShareTheWidth)
{
    QWidget window;
    QWidget *small = cell(20);
    QWidget *large = cell(20);
    auto *row = new EsitSatir({{1, small}, {3, large}}, &window);
    window.resize(1200, 300);
    row->setGeometry(0, 0, 1200, 60);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_NEAR(double(large->width()) / small->width(), 3.0, 0.05);
}

} // namespace
