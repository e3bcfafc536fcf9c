#include "core/controls/s_containers.h"
#include "core/controls/s_content_primary_container.h"

#include "core/module/theme_manager.h"
#include "core/notifier/theme_notifier.h"
#include "core/theme/theme_applier.h"
#include "tests/support/dark_theme.h"
#include "tests/support/test_app.h"

#include <QLabel>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

QImage grab(QWidget &w)
{
    w.resize(w.sizeHint().expandedTo(QSize(200, 120)));
    QImage image(w.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    w.render(&image);
    return image;
}

TEST(SContentPrimaryContainerTest, LightModeTakesTheBackgroundAndAShadow)
{
    SContentPrimaryContainerOptions options;
    options.bgColor = QColor("#00FF00");
    SContentPrimaryContainer card(new QLabel("x"), options);
    const BoxDecoration d = card.decoration();
    ASSERT_TRUE(d.color);
    EXPECT_EQ(*d.color, QColor("#00FF00"));
    EXPECT_EQ(d.borderRadius, 5);
    ASSERT_EQ(d.shadows.size(), 1);
    EXPECT_EQ(d.shadows[0].offset, QPointF(0, 4));
    EXPECT_EQ(d.shadows[0].blurRadius, 12);
    EXPECT_NEAR(d.shadows[0].color.alphaF(), 0.1, 0.01);
    EXPECT_EQ(card.margin(), QMargins(10, 10, 10, 10));
    EXPECT_EQ(card.padding(), QMargins(15, 15, 15, 15));
    // Painted: the card's middle is the background colour, the outer space is not.
    const QImage image = grab(card);
    EXPECT_EQ(image.pixel(image.width() / 2, image.height() / 2), 0xFF00FF00u);
    EXPECT_NE(image.pixel(2, 2), 0xFF00FF00u);
}

TEST(SContentPrimaryContainerTest, DarkModeIsBlackWhateverTheBackground)
{
    DarkTheme dark;
    SContentPrimaryContainerOptions options;
    options.bgColor = QColor("#00FF00");
    SContentPrimaryContainer card(new QLabel("x"), options);
    const BoxDecoration d = card.decoration();
    EXPECT_EQ(*d.color, QColor(Qt::black));
    EXPECT_TRUE(d.shadows.isEmpty());
}

TEST(SContentPrimaryContainerTest, ExplicitDecorationWins)
{
    DarkTheme dark;
    SContentPrimaryContainerOptions options;
    BoxDecoration own;
    own.color = QColor("#123456");
    options.decoration = own;
    SContentPrimaryContainer card(nullptr, options);
    EXPECT_EQ(card.decoration(), own);
}

TEST(SContentPrimaryContainerTest, TitleAboveTheChildAtTheStart)
{
    auto *title = new QLabel("Başlık");
    auto *child = new QLabel("İçerik");
    SContentPrimaryContainerOptions options;
    options.title = title;
    options.width = 300;
    SContentPrimaryContainer card(child, options);
    card.resize(300, 200);
    card.show();
    EXPECT_LT(title->geometry().bottom(), child->geometry().top() + 1);
    EXPECT_EQ(title->geometry().left(), 25);  // margin 10 + padding 15

    card.setLayoutDirection(Qt::RightToLeft);
    card.layout()->activate();
    EXPECT_EQ(card.width() - title->geometry().right() - 1, 25);
}

TEST(SContentPrimaryContainerTest, ChildAloneFillsTheCard)
{
    auto *child = new QWidget;
    SContentPrimaryContainer card(child);
    card.resize(300, 200);
    card.show();
    EXPECT_EQ(child->geometry(), QRect(25, 25, 250, 150));
}

TEST(SContentSecondaryContainerTest, DarkThemeHasNoBackground)
{
    {
        SContentSecondaryContainer light({new QLabel("a")});
        EXPECT_TRUE(light.decoration().color.has_value());
        EXPECT_EQ(light.decoration().borderRadius, 5);
    }
    DarkTheme dark;
    SContentSecondaryContainer box({new QLabel("a"), new QLabel("b")});
    EXPECT_FALSE(box.decoration().color.has_value());
    EXPECT_EQ(box.margin(), QMargins(10, 10, 10, 10));
    EXPECT_EQ(box.padding(), QMargins(15, 15, 15, 15));
}

TEST(SInputContainerTest, TitleWithColonAndChildBetweenGaps)
{
    auto *child = new QWidget;
    child->setFixedHeight(20);
    SInputContainer box(child, SInputContainerOptions{"Ad", "Açıklama", std::nullopt});
    ASSERT_NE(box.titleLabel(), nullptr);
    EXPECT_EQ(box.titleLabel()->text(), "Ad:");
    EXPECT_EQ(box.subtitleLabel()->text(), "Açıklama");

    auto *bare = new QWidget;
    bare->setFixedHeight(20);
    SInputContainer plain(bare);
    EXPECT_EQ(plain.titleLabel(), nullptr);
    plain.resize(200, plain.sizeHint().height());
    plain.show();
    // outer 5 + inner 10 + gap 10 above; the same below.
    EXPECT_EQ(bare->geometry().top(), 25);
    EXPECT_EQ(plain.height() - bare->geometry().bottom() - 1, 25);
}

TEST(SPrimaryContainerTest, StartEdgeBorderIsWide)
{
    auto *child = new QWidget;
    SPrimaryContainerOptions options;
    options.borderColor = QColor("#FF0000");
    SPrimaryContainer box(child, options);
    box.resize(200, 80);
    const QImage ltr = grab(box);
    // 6 units of border at the start (x 10..15), 1 at the end.
    EXPECT_EQ(ltr.pixel(13, 40), 0xFFFF0000u);
    EXPECT_NE(ltr.pixel(box.width() - 14, 40), 0xFFFF0000u);

    box.setLayoutDirection(Qt::RightToLeft);
    const QImage rtl = grab(box);
    EXPECT_EQ(rtl.pixel(box.width() - 14, 40), 0xFFFF0000u);
    EXPECT_NE(rtl.pixel(13, 40), 0xFFFF0000u);
}

TEST(SProfileContainerTest, ShadowFollowsTheThemeSwitch)
{
    SProfileContainer profile(new QLabel("p"));
    EXPECT_EQ(profile.decoration().shadows.size(), 1);
    EXPECT_EQ(profile.margin(), QMargins(10, 10, 10, 10));

    ThemeData theme = ThemeApplier::current();
    theme.customColors.showShadows.reset();
    EXPECT_EQ(SContentPrimaryContainer::ownDecoration(Qt::white, theme).shadows.size(), 1);
    theme.customColors.showShadows = true;
    EXPECT_EQ(SContentPrimaryContainer::ownDecoration(Qt::white, theme).shadows.size(), 1);
    theme.customColors.showShadows = false;
    EXPECT_TRUE(SContentPrimaryContainer::ownDecoration(Qt::white, theme).shadows.isEmpty());
}

TEST(SItemAndFooterTest, Looks)
{
    SItemContainer item(new QLabel("row"));
    EXPECT_EQ(item.decoration().borderRadius, 15);
    EXPECT_EQ(item.padding(), QMargins(15, 15, 15, 15));
    EXPECT_EQ(item.margin(), QMargins(5, 5, 5, 5));

    SDialogFooter footer(new QLabel("buttons"));
    footer.resize(200, 60);
    const QImage image = grab(footer);
    const QRgb primary = footer.decoration().color->rgb();
    // Square top corners, rounded bottom ones.
    EXPECT_EQ(image.pixel(0, 0), primary);
    EXPECT_EQ(image.pixel(image.width() - 1, 0), primary);
    EXPECT_NE(image.pixel(0, image.height() - 1), primary);
}

} // namespace

namespace {

TEST(SPrimaryTabContainerTest, RowWhenWideColumnWhenNarrow)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *leading = new QLabel("L");
    auto *child = new QLabel("C");
    auto *tabs = new SPrimaryTabContainer(leading, child);
    layout->addWidget(tabs);
    window.resize(1000, 400);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(tabs->isColumnForm());
    EXPECT_EQ(tabs->leadingPart()->width(), 150);
    EXPECT_LT(tabs->leadingPart()->geometry().right(), tabs->childPart()->geometry().left());

    window.resize(500, 400);
    QCoreApplication::processEvents();
    EXPECT_TRUE(tabs->isColumnForm());
    QCoreApplication::processEvents();
    EXPECT_GE(tabs->leadingPart()->height(), 75);
    EXPECT_LE(tabs->leadingPart()->geometry().bottom(), tabs->childPart()->geometry().top());
}

TEST(SPrimaryTabContainerTest, WithoutLeadingTheChildFillsTheWidth)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *tabs = new SPrimaryTabContainer(nullptr, new QLabel("C"));
    layout->addWidget(tabs);
    window.resize(1000, 400);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(tabs->leadingPart(), nullptr);
    // Outer space 5 each side and the inner space 3 at the end.
    EXPECT_EQ(tabs->childPart()->width(), 1000 - 10 - 3);
}

} // namespace


namespace {

// A template that supplies the card's decoration and outer space.
class BoxTemplate : public AppTemplate
{
public:
    QString templateName() const override { return QStringLiteral("kutulu"); }
    void setTemplate() override {}
    std::optional<BoxDecoration> kutuDekoru(const ColorScheme &, const QColor &background) const override
    {
        BoxDecoration d;
        d.color = background;
        d.borderRadius = 9;
        return d;
    }
    std::optional<QMarginsF> kutuDisBoslugu(QWidget *) const override { return QMarginsF(4, 6, 4, 6); }
};

TEST(SContentPrimaryContainerTemplateTest, TemplateDecorationBeatsTheOwnRulesAndExplicitBeatsBoth)
{
    runTask(ThemeManager::instance().registerTemplates({std::make_shared<BoxTemplate>()}));
    {
        DarkTheme dark;
        SContentPrimaryContainerOptions options;
        options.bgColor = QColor("#00FF00");
        SContentPrimaryContainer card(new QLabel("x"), options);
        // Not black in dark mode, no shadow: the template's decoration.
        EXPECT_EQ(*card.decoration().color, QColor("#00FF00"));
        EXPECT_EQ(card.decoration().borderRadius, 9);
        EXPECT_TRUE(card.decoration().shadows.isEmpty());
        EXPECT_EQ(card.margin(), QMargins(4, 6, 4, 6));

        BoxDecoration own;
        own.color = QColor("#ABCDEF");
        options.decoration = own;
        options.margin = QMargins(1, 2, 3, 4);
        SContentPrimaryContainer explicitCard(nullptr, options);
        EXPECT_EQ(explicitCard.decoration(), own);
        EXPECT_EQ(explicitCard.margin(), QMargins(1, 2, 3, 4));
    }
    ThemeManager::instance().reset();
}

} // namespace
