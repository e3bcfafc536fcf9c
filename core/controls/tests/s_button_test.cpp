#include "core/controls/s_button.h"
#include "core/module/module_manager.h"
#include "core/module/theme_manager.h"
#include "tests/support/test_app.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QFontMetricsF>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// A template that lends its button colours and corners and draws buttons itself only inside
// widgets named "karo".
class ButtonTemplate : public AppTemplate
{
public:
    QString templateName() const override { return QStringLiteral("buttons-test"); }
    void setTemplate() override {}
    std::optional<double> sButtonKose() const override { return 999; }
    std::optional<QColor> sButtonRengi() const override { return QColor(0x11, 0x22, 0x33); }
    std::optional<QColor> sButtonAktifRengi() const override { return aktif; }
    QWidget *sButtonKaro(QWidget *context, const SButtonBilgisi &info) const override
    {
        for (QWidget *w = context; w; w = w->parentWidget()) {
            if (w->objectName() == QLatin1String("karo")) {
                last = info;
                return new QLabel(QStringLiteral("tile:") + info.baslik);
            }
        }
        return nullptr;
    }
    std::optional<QColor> aktif;
    mutable SButtonBilgisi last;
};

class SButtonTest : public ::testing::Test
{
protected:
    void SetUp() override { ThemeManager::instance().reset(); }
    void TearDown() override { ThemeManager::instance().reset(); }
    std::shared_ptr<ButtonTemplate> useTemplate()
    {
        auto tpl = std::make_shared<ButtonTemplate>();
        runTask(ThemeManager::instance().registerTemplates({tpl}));
        return tpl;
    }
};

QColor primary() { return ModuleManager::getColors().primary(); }
QColor secondary() { return ModuleManager::getColors().secondary(); }

struct ColourCase
{
    const char *name;
    bool withTemplate;
    bool templateActiveColour;
    bool isActive;
    std::optional<QColor> bgColor;
    std::optional<QColor> activeBgColor;
    std::function<QColor()> expected;
};
}

TEST_F(SButtonTest, ColourFollowsActiveStateOwnColoursTemplateAndTheme)
{
    const QColor red(Qt::red), blue(Qt::blue);
    const QList<ColourCase> cases = {
        {"plain", false, false, false, {}, {}, [] { return primary(); }},
        {"own background", false, false, false, red, {}, [&] { return red; }},
        {"active without colours", false, false, true, red, {}, [] { return secondary(); }},
        {"active own colour", false, false, true, red, blue, [&] { return blue; }},
        {"template colour", true, false, false, {}, {}, [] { return QColor(0x11, 0x22, 0x33); }},
        {"template active colour", true, true, true, red, {}, [] { return QColor(0x23, 0x17, 0x40); }},
        {"active under template without active colour", true, false, true, red, {}, [] { return secondary(); }},
    };
    for (const ColourCase &c : cases) {
        SCOPED_TRACE(c.name);
        ThemeManager::instance().reset();
        if (c.withTemplate) {
            auto tpl = useTemplate();
            if (c.templateActiveColour)
                tpl->aktif = QColor(0x23, 0x17, 0x40);
        }
        SButton::Params p;
        p.label = QStringLiteral("Kaydet");
        p.isActive = c.isActive;
        p.bgColor = c.bgColor;
        p.activeBgColor = c.activeBgColor;
        SButton button(p);
        ASSERT_NE(button.frame(), nullptr);
        const QColor expected = c.expected();
        EXPECT_EQ(button.frame()->gradientStart(), expected);
        QColor faded = expected;
        faded.setAlphaF(0.9);
        EXPECT_EQ(button.frame()->gradientEnd().rgba(), faded.rgba());
        EXPECT_EQ(button.frame()->radius(), c.withTemplate ? 999 : SButtonFrame::kDefaultRadius);
    }
}

TEST_F(SButtonTest, DefaultSizeAndGradientMirroredRightToLeft)
{
    SButton ltr(SButton::Params{.label = QStringLiteral("A")});
    EXPECT_EQ(ltr.frame()->size(), QSize(150, 50));
    EXPECT_EQ(ltr.frame()->gradientLine().first, QPointF(0, 0));
    EXPECT_EQ(ltr.frame()->gradientLine().second, QPointF(150, 50));

    QWidget rtlParent;
    rtlParent.setLayoutDirection(Qt::RightToLeft);
    auto *rtl = new SButton(SButton::Params{.label = QStringLiteral("A"), .width = 80, .height = 30}, &rtlParent);
    EXPECT_EQ(rtl->frame()->size(), QSize(80, 30));
    EXPECT_EQ(rtl->frame()->gradientLine().first, QPointF(80, 0));
    EXPECT_EQ(rtl->frame()->gradientLine().second, QPointF(0, 30));
}

TEST_F(SButtonTest, PressRunsTheActionByMouseAndKeyboardAndWithoutActionNothingHappens)
{
    int presses = 0;
    SButton button(SButton::Params{.label = QStringLiteral("Kaydet"), .onTab = [&] { ++presses; }});
    button.show();
    QTest::mouseClick(button.frame(), Qt::LeftButton);
    EXPECT_EQ(presses, 1);
    button.frame()->setFocus();
    QTest::keyClick(button.frame(), Qt::Key_Space);
    QTest::keyClick(button.frame(), Qt::Key_Return);
    EXPECT_EQ(presses, 3);
    EXPECT_TRUE(button.frame()->isPressable());

    SButton idle(SButton::Params{.label = QStringLiteral("Kaydet")});
    idle.show();
    EXPECT_TRUE(idle.frame()->isVisible());
    EXPECT_FALSE(idle.frame()->isPressable());
    EXPECT_EQ(idle.frame()->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(idle.frame(), Qt::LeftButton);  // must not crash or react
}

TEST_F(SButtonTest, IconDataWinsOverIconControl)
{
    auto *own = new QLabel(QStringLiteral("own"));
    SButton button(SButton::Params{.label = QStringLiteral("A"), .icon = own, .iconData = Icons::save,
                                   .iconColor = Qt::yellow});
    auto *glyph = qobject_cast<SIconGlyph *>(button.shownIcon());
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->iconData(), Icons::save);
    EXPECT_EQ(glyph->color(), QColor(Qt::yellow));
    EXPECT_FALSE(own->isVisible());

    auto *own2 = new QLabel(QStringLiteral("own"));
    SButton withControl(SButton::Params{.label = QStringLiteral("A"), .icon = own2});
    EXPECT_EQ(withControl.shownIcon(), own2);
}

TEST_F(SButtonTest, TemplateDrawingReplacesTheWholeButtonInsideItsTiles)
{
    auto tpl = useTemplate();
    QWidget tile;
    tile.setObjectName(QStringLiteral("karo"));
    int presses = 0;
    auto *inTile = new SButton(
        SButton::Params{.label = QStringLiteral("Giriş"), .onTab = [&] { ++presses; }, .bgColor = Qt::green},
        &tile);
    ASSERT_NE(inTile->templateWidget(), nullptr);
    EXPECT_EQ(inTile->frame(), nullptr);
    EXPECT_EQ(qobject_cast<QLabel *>(inTile->templateWidget())->text(), QStringLiteral("tile:Giriş"));
    EXPECT_EQ(tpl->last.renk, QColor(Qt::green));
    ASSERT_TRUE(static_cast<bool>(tpl->last.onTap));
    tpl->last.onTap();
    EXPECT_EQ(presses, 1);

    auto *idle = new SButton(SButton::Params{.label = QStringLiteral("x")}, &tile);
    EXPECT_FALSE(static_cast<bool>(tpl->last.onTap));
    EXPECT_NE(idle->templateWidget(), nullptr);

    SButton outside(SButton::Params{.label = QStringLiteral("Giriş")});
    EXPECT_EQ(outside.templateWidget(), nullptr);
    EXPECT_EQ(outside.frame()->radius(), 999);

    auto *content = new SButtonContent(QStringLiteral("Menü"), {}, &tile);
    EXPECT_NE(content->templateWidget(), nullptr);
    EXPECT_FALSE(static_cast<bool>(tpl->last.onTap));

    auto *gradient = new SButtonGrandient(QStringLiteral("Öde"), [] {}, {}, &tile);
    ASSERT_NE(gradient->frame(), nullptr);
    EXPECT_EQ(gradient->frame()->gradientStart(), QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(gradient->frame()->radius(), 999);
}

TEST_F(SButtonTest, LongLabelWrapsToTwoLinesThenShrinks)
{
    struct Case
    {
        const char *text;
        int width;
        double styleSize;
        int maxSize;
        int minLines;
    };
    const QList<Case> cases = {
        {"Kaydet", 150, 20, 12, 1},
        {"Kaydet", 150, 9, 9, 1},
        {"Üye kartını yazdır ve kaydet", 100, 14, 12, 2},
        {"Çok uzun bir düğme yazısı ki hiçbir şekilde iki satıra sığmaz bile", 100, 14, 11, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        TextStyle style;
        style.size = c.styleSize;
        style.weight = 700;
        style.color = Qt::white;
        SButton button(SButton::Params{.label = QString::fromUtf8(c.text), .width = c.width, .height = 50,
                                       .buttonTextStyle = style});
        button.show();
        QApplication::processEvents();
        SButtonLabel *label = button.label();
        EXPECT_LE(label->fittedPixelSize(), c.maxSize);
        EXPECT_GE(label->fittedPixelSize(), 2);
        EXPECT_LE(label->lineCount(), 2);
        EXPECT_GE(label->lineCount(), c.minLines);
    }
}

TEST_F(SButtonTest, ContentInsideAppBarEndKeepsThemeColourAndDefaultRadius)
{
    useTemplate();
    QWidget bar;
    bar.setProperty(SButtonContent::kAppBarEndMarker, true);
    auto *inBar = new SButtonContent(QStringLiteral("Yeni"), {}, &bar);
    EXPECT_EQ(inBar->frame()->gradientStart(), primary());
    EXPECT_EQ(inBar->frame()->radius(), SButtonFrame::kDefaultRadius);
    EXPECT_FALSE(inBar->frame()->isPressable());
    EXPECT_EQ(inBar->frame()->gradientLine().second, QPointF(0, 50));

    SButtonContent elsewhere(QStringLiteral("Yeni"));
    EXPECT_EQ(elsewhere.frame()->gradientStart(), QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(elsewhere.frame()->radius(), 999);
}

TEST_F(SButtonTest, GradientButtonTranslatesOnlyWhenAsked)
{
    SButtonGrandient plain(QStringLiteral("aktif"), [] {});
    EXPECT_EQ(plain.label()->text(), QStringLiteral("aktif"));
    EXPECT_EQ(plain.frame()->size(), QSize(160, 55));
    EXPECT_EQ(plain.frame()->gradientStart(), primary());

    SButtonGrandient translated(QStringLiteral("aktif"), [] {},
                                {.colorTop = Qt::red, .colorBottom = Qt::blue, .translateText = true});
    EXPECT_EQ(translated.label()->text(), QStringLiteral("Aktif"));
    EXPECT_EQ(translated.frame()->gradientStart(), QColor(Qt::red));
    EXPECT_EQ(translated.frame()->gradientEnd(), QColor(Qt::blue));
    int presses = 0;
    SButtonGrandient pressable(QStringLiteral("x"), [&] { ++presses; });
    pressable.show();
    QTest::mouseClick(pressable.frame(), Qt::LeftButton);
    EXPECT_EQ(presses, 1);
}

TEST_F(SButtonTest, IconButtonBorderAndPress)
{
    int presses = 0;
    SIconButton framed(Icons::edit, Qt::yellow, [&] { ++presses; });
    EXPECT_EQ(framed.size(), QSize(35, 35));
    EXPECT_EQ(framed.borderColor(), primary());
    SIconButton bare(Icons::edit, Qt::yellow, {}, Qt::black, true);
    EXPECT_FALSE(bare.borderColor().has_value());
    EXPECT_EQ(bare.iconColor(), QColor(Qt::black));
    framed.show();
    QTest::mouseClick(&framed, Qt::LeftButton, {}, QPoint(2, 2));
    framed.setFocus();
    QTest::keyClick(&framed, Qt::Key_Enter);
    EXPECT_EQ(presses, 2);
}

TEST_F(SButtonTest, IconNamesShapeIntoOneGlyphOfTheIconFont)
{
    for (const QString &name : {QStringLiteral("save"), QStringLiteral("delete"), QStringLiteral("check_circle")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_LE(QFontMetricsF(SIconGlyph::glyphFont(24)).horizontalAdvance(name), 25);
    }
}

TEST_F(SButtonTest, IconGapSitsOnTheEndSideAndForContentAlwaysOnTheRight)
{
    struct Case
    {
        const char *name;
        bool content;
        Qt::LayoutDirection direction;
        int gapLeftOfIcon;   // space between the icon and a label on its left
        int gapRightOfIcon;  // space between the icon and a label on its right
    };
    const QList<Case> cases = {
        {"button, left to right", false, Qt::LeftToRight, -1, 5},
        {"button, right to left", false, Qt::RightToLeft, 5, -1},
        {"content, left to right", true, Qt::LeftToRight, -1, 5},
        {"content, right to left", true, Qt::RightToLeft, 0, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget host;
        host.setLayoutDirection(c.direction);
        SButtonBase *button = nullptr;
        if (c.content) {
            button = new SButtonContent(QStringLiteral("Yeni"), {.iconData = Icons::add, .width = 200}, &host);
        } else {
            button = new SButton(SButton::Params{.label = QStringLiteral("Yeni"), .iconData = Icons::add,
                                                 .width = 200},
                                 &host);
        }
        host.show();
        QApplication::processEvents();
        const QRect icon = button->shownIcon()->geometry();
        const QRect label = button->label()->geometry();
        if (c.gapRightOfIcon >= 0) {
            EXPECT_EQ(label.left() - (icon.right() + 1), c.gapRightOfIcon);
        }
        if (c.gapLeftOfIcon >= 0) {
            EXPECT_EQ(icon.left() - (label.right() + 1), c.gapLeftOfIcon);
        }
    }
}
