#include "core/controls/page_app_bar.h"
#include "core/controls/s_button.h"
#include "core/init_app.h"
#include "core/module/module_manager.h"
#include "core/module/providers.h"
#include "core/notifier/theme_notifier.h"
#include "core/theme/theme_applier.h"
#include "core/module/theme_manager.h"
#include "core/view/page_stack.h"
#include "tests/support/test_app.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
class BarTemplate : public AppTemplate
{
public:
    QString templateName() const override { return QStringLiteral("bar-test"); }
    void setTemplate() override {}
    std::optional<QColor> sButtonRengi() const override { return QColor(0x11, 0x22, 0x33); }
    std::optional<double> sButtonKose() const override { return 20; }
};

class PageAppBarTest : public ::testing::Test
{
protected:
    void SetUp() override { resetApplication(); }
    void TearDown() override { resetApplication(); }
};

// A window of the given width holding the bar.
struct BarWindow
{
    explicit BarWindow(PageAppBarOptions options, int width = 1280)
    {
        window.resize(width, 400);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        bar = new PageAppBar(std::move(options));
        layout->addWidget(bar);
        layout->addStretch();
        window.show();
        QCoreApplication::processEvents();
    }
    QWidget window;
    PageAppBar *bar = nullptr;
};

SButton *button(const QString &label, std::optional<QColor> background = std::nullopt)
{
    SButton::Params params;
    params.label = label;
    params.bgColor = background;
    return new SButton(params);
}
} // namespace

TEST_F(PageAppBarTest, BackButtonOnlyOutsideTheWebViewAndTheBorderFollowsIt)
{
    struct Case
    {
        bool webView;
        std::optional<bool> back;
        bool shown;
        int leftBorder;
    };
    const QList<Case> cases = {
        {false, true, true, 1},
        {true, true, false, 6},
        {false, std::nullopt, false, 6},
        {false, false, false, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "web view " << c.webView << " back " << c.back.value_or(false));
        WebViewStart::current().isWebView = c.webView;
        PageAppBarOptions options;
        options.back = c.back;
        PageAppBar bar(options);
        EXPECT_EQ(bar.showsBack(), c.shown);
        EXPECT_EQ(bar.findChild<QWidget *>(QStringLiteral("pageAppBarBack")) != nullptr, c.shown);
        EXPECT_EQ(bar.borders(), QMargins(c.leftBorder, 3, 6, 3));
    }
}

TEST_F(PageAppBarTest, BackLabelShowsOnlyOnDesktopWindowsAndBackWidthDefaultsTo100)
{
    PageAppBarOptions options;
    options.back = true;
    options.backTitle = QStringLiteral("Üyeler");
    BarWindow narrow(options, 991);
    auto *label = narrow.bar->findChild<QWidget *>(QStringLiteral("pageAppBarBackLabel"));
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->isHidden());
    narrow.window.resize(1100, 400);
    QCoreApplication::processEvents();
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(narrow.bar->findChild<QWidget *>(QStringLiteral("pageAppBarBack"))->maximumWidth(), 100);

    options.backWidth = 160;
    BarWindow wide(options, 992);
    EXPECT_FALSE(wide.bar->findChild<QWidget *>(QStringLiteral("pageAppBarBackLabel"))->isHidden());
    EXPECT_EQ(wide.bar->findChild<QWidget *>(QStringLiteral("pageAppBarBack"))->maximumWidth(), 160);
}

TEST_F(PageAppBarTest, BackAndReloadButtonsActOnPress)
{
    PageStack stack;
    stack.setRoot(new QLabel(QStringLiteral("root")));
    int reloads = 0;
    PageAppBarOptions options;
    options.back = true;
    options.reload = [&] { ++reloads; };
    auto *bar = new PageAppBar(options);
    auto pushed = stack.push(bar);
    stack.resize(1280, 400);
    stack.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(stack.depth(), 2);

    auto *reload = bar->findChild<QAbstractButton *>(QStringLiteral("pageAppBarReloadButton"));
    ASSERT_TRUE(reload);
    QTest::mouseClick(reload, Qt::LeftButton);
    EXPECT_EQ(reloads, 1);

    auto *back = bar->findChild<QAbstractButton *>(QStringLiteral("pageAppBarBackButton"));
    ASSERT_TRUE(back);
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(stack.depth(), 1);
    EXPECT_TRUE(runTask(std::move(pushed)).isNull());
}

TEST_F(PageAppBarTest, RightPositionShowsTheEndOfALongRowFirst)
{
    for (const AppBarPosition position : {AppBarPosition::left, AppBarPosition::right}) {
        SCOPED_TRACE(position == AppBarPosition::left ? "left" : "right");
        PageAppBarOptions options;
        options.position = position;
        for (int i = 0; i < 12; ++i)
            options.children << button(QString::number(i));
        BarWindow shown(options, 700);
        const QScrollBar *bar = shown.bar->controlsArea()->horizontalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        EXPECT_EQ(bar->value(), position == AppBarPosition::right ? bar->maximum() : 0);
    }
}

TEST_F(PageAppBarTest, ShortRowSitsAtItsSide)
{
    struct Case
    {
        AppBarPosition position;
        const char *name;
    };
    for (const Case &c : {Case{AppBarPosition::left, "left"}, Case{AppBarPosition::center, "center"},
                          Case{AppBarPosition::right, "right"}}) {
        SCOPED_TRACE(c.name);
        PageAppBarOptions options;
        options.position = c.position;
        SButton *only = button(QStringLiteral("tek"));
        options.children << only;
        BarWindow shown(options, 1280);
        const QWidget *viewport = shown.bar->controlsArea()->viewport();
        const int left = only->mapTo(viewport, QPoint(0, 0)).x();
        const int right = viewport->width() - (left + only->width());
        if (c.position == AppBarPosition::left)
            EXPECT_EQ(left, 0);
        else if (c.position == AppBarPosition::right)
            EXPECT_EQ(right, 5);  // the gap after the row
        else
            EXPECT_NEAR(left, right - 5, 1);
    }
}

TEST_F(PageAppBarTest, ButtonsInsideTheFramedRightEndTakeThePrimaryColour)
{
    runTask(ThemeManager::instance().registerTemplates({std::make_shared<BarTemplate>()}));
    const QColor primary = ModuleManager::getColors().primary();
    const QColor templateColour(0x11, 0x22, 0x33);
    const QColor own(Qt::red);

    struct Case
    {
        const char *name;
        bool framed;
        bool nested;
        std::optional<QColor> background;
        QColor expected;
        bool inside;
    };
    const QList<Case> cases = {
        {"framed end", true, false, std::nullopt, primary, true},
        {"deeper inside a framed end", true, true, std::nullopt, primary, true},
        {"own colour inside a framed end", true, false, own, own, true},
        {"plain end", false, false, std::nullopt, templateColour, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SButton *end = button(QStringLiteral("Yeni"), c.background);
        PageAppBarOptions options;
        options.rightWidgetFramed = c.framed;
        if (c.nested) {
            auto *holder = new QWidget;
            auto *row = new QVBoxLayout(holder);
            row->addWidget(end);
            options.rightWidget = holder;
        } else {
            options.rightWidget = end;
        }
        SButton *control = button(QStringLiteral("Liste"));
        options.children << control;
        PageAppBar bar(options);
        EXPECT_EQ(PageAppBarSagUc::icinde(end), c.inside);
        EXPECT_EQ(end->frame()->gradientStart(), c.expected);
        EXPECT_FALSE(PageAppBarSagUc::icinde(control));
        EXPECT_EQ(control->frame()->gradientStart(), templateColour);
    }
    // The button's content keeps the theme's colour and the standard corners there too.
    auto *content = new SButtonContent(QStringLiteral("Yeni"));
    PageAppBarOptions options;
    options.rightWidget = content;
    options.rightWidgetFramed = true;
    PageAppBar bar(options);
    EXPECT_EQ(content->frame()->gradientStart(), primary);
    EXPECT_EQ(content->frame()->radius(), SButtonFrame::kDefaultRadius);

    QLabel outside;
    EXPECT_FALSE(PageAppBarSagUc::icinde(&outside));
    EXPECT_FALSE(PageAppBarSagUc::icinde(nullptr));
}

TEST_F(PageAppBarTest, RightToLeftPutsTheBackButtonOnTheRight)
{
    PageAppBarOptions options;
    options.back = true;
    options.reload = [] {};
    QWidget window;
    window.setLayoutDirection(Qt::RightToLeft);
    window.resize(1280, 200);
    auto *layout = new QVBoxLayout(&window);
    auto *bar = new PageAppBar(options);
    layout->addWidget(bar);
    window.show();
    QCoreApplication::processEvents();
    const QWidget *back = bar->findChild<QWidget *>(QStringLiteral("pageAppBarBack"));
    const QWidget *reload = bar->findChild<QWidget *>(QStringLiteral("pageAppBarReload"));
    ASSERT_TRUE(back && reload);
    EXPECT_GT(back->x(), bar->controlsArea()->x());
    EXPECT_LT(reload->x(), bar->controlsArea()->x());
}

TEST_F(PageAppBarTest, FrameIsBlackInDarkModeAndTheSurfaceOtherwise)
{
    Providers::install({Providers::of<ThemeNotifier>()});
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        if (Providers::get<ThemeNotifier>()->isDarkMode() != dark)
            Providers::get<ThemeNotifier>()->toggleTheme();
        BarWindow shown(PageAppBarOptions{}, 800);
        const QImage picture = shown.bar->grab().toImage();
        const QColor inside = picture.pixelColor(picture.width() / 2, picture.height() / 2);
        const QColor border = picture.pixelColor(PageAppBar::kDefaultPadding + 2, picture.height() / 2);
        EXPECT_EQ(inside, dark ? QColor(Qt::black) : ThemeApplier::colors().surface());
        EXPECT_EQ(border, ThemeApplier::colors().primary());
    }
}
