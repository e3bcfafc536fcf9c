#include "core/controls/s_drop_down.h"
#include "core/lang/lang.h"
#include "core/module/app_template.h"
#include "core/module/module_manager.h"
#include "core/module/theme_manager.h"
#include "core/view/report/report_filter_parts.h"
#include "core/controls/s_button.h"
#include "tests/support/applied_theme.h"
#include "tests/support/screenshots.h"
#include "tests/support/test_app.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using ReportChoiceFilter::Kind;

QStringList idsOf(const QList<SDropDownItem> &items)
{
    QStringList ids;
    for (const SDropDownItem &item : items)
        ids.append(item->id);
    return ids;
}

TEST(ReportChoiceFilter, OffersItsValuesInOrder)
{
    struct Case
    {
        Kind kind;
        bool hideAll;
        QStringList ids;
        const char *caption;
    };
    const Case cases[] = {
        {Kind::gender, false, {"all", "kadin", "erkek"}, "cinsiyet"},
        {Kind::order, false, {"az", "za"}, "siralama"},
        {Kind::pageSize, false, {"1", "10", "20", "30", "50", "75", "100", "all"}, "sayfada_goster"},
        {Kind::pageSize, true, {"1", "10", "20", "30", "50", "75", "100"}, "sayfada_goster"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(idsOf(ReportChoiceFilter::choices(c.kind, c.hideAll)), c.ids) << c.caption;
        EXPECT_EQ(ReportChoiceFilter::captionKey(c.kind), c.caption);
    }
    const QList<SDropDownItem> sizes = ReportChoiceFilter::choices(Kind::pageSize);
    EXPECT_EQ(sizes[4]->text, "50 " + Lang::txt("adet"));
    EXPECT_EQ(sizes.last()->text, Lang::txt("hepsi"));
    EXPECT_EQ(ReportChoiceFilter::choices(Kind::order)[1]->text, Lang::txt("siraza"));
    EXPECT_EQ(ReportChoiceFilter::choices(Kind::gender)[0]->text, Lang::txt("hepsi"));
}

TEST(ReportChoiceFilter, AChoiceReportsItsValueAndAnUnknownValueShowsTheHint)
{
    QStringList chosen;
    std::unique_ptr<QWidget> frame(
        ReportChoiceFilter::build(Kind::pageSize, "30", [&](QString v) { chosen.append(v); }));
    auto *dropDown = frame->findChild<SDropDown *>();
    ASSERT_TRUE(dropDown);
    EXPECT_EQ(dropDown->shownText(), "30 " + Lang::txt("adet"));
    emit dropDown->activated(4);
    EXPECT_EQ(chosen, QStringList{"50"});

    std::unique_ptr<QWidget> hidden(ReportChoiceFilter::build(Kind::pageSize, "all", {}, true));
    EXPECT_EQ(hidden->findChild<SDropDown *>()->shownText(), SDropDown::kHint);
}

class FilterBarPartsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(400, 120);
        new QHBoxLayout(&window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QWidget window;
};

TEST_F(FilterBarPartsTest, PulsesWithADotWhileFiltersChangedAndListsOnPress)
{
    int presses = 0;
    auto *button = new ReportReloadButton(true, false, [&] { ++presses; });
    window.layout()->addWidget(button);
    QApplication::processEvents();
    const QColor primary = ModuleManager::getColors(button).primary();

    EXPECT_TRUE(button->isPulsing());
    EXPECT_EQ(button->toolTip(), ReportReloadButton::kChangedTip);
    EXPECT_EQ(button->dotRect().size(), QSize(8, 8));
    // Half way through one way the colour has left the primary colour towards amber.
    QTest::qWait(ReportReloadButton::kPulseMs / 2);
    EXPECT_NE(button->background(), primary);
    EXPECT_TRUE(saveScreenshot(&window, "report_reload_button_changed"));

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(presses, 1);
    button->setNeedReload(false);
    EXPECT_FALSE(button->isPulsing());
    EXPECT_EQ(button->background(), primary);
    EXPECT_TRUE(button->dotRect().isEmpty());
    EXPECT_EQ(button->toolTip(), Lang::txt("listele"));
}

TEST_F(FilterBarPartsTest, CompactShowsTheIconOnly)
{
    auto *full = new ReportReloadButton(false, false, {});
    auto *compact = new ReportReloadButton(false, true, {});
    window.layout()->addWidget(full);
    window.layout()->addWidget(compact);
    QApplication::processEvents();
    EXPECT_FALSE(full->isPulsing());
    EXPECT_EQ(full->text(), Lang::txt("listele"));
    EXPECT_TRUE(compact->text().isEmpty());
    EXPECT_EQ(compact->iconRect().center(), compact->rect().center());
    EXPECT_GE(compact->width(), 40);
    EXPECT_LT(compact->sizeHint().width(), full->sizeHint().width());
}

}  // namespace

namespace {

QList<QWidget *> boxes(int count)
{
    QList<QWidget *> list;
    for (int i = 0; i < count; ++i) {
        auto *box = new QPushButton(QStringLiteral("Filtre %1").arg(i + 1));
        box->setFixedSize(100, 40);
        list.append(box);
    }
    return list;
}

class FilterRowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(500, 80);
        auto *layout = new QHBoxLayout(&window);
        layout->addWidget(row);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QWidget window;
    ReportFilterRow *row = new ReportFilterRow;
};

TEST_F(FilterRowTest, ArrowsShowWhileThereIsMoreToSeeThatWay)
{
    int notices = 0;
    QObject::connect(row, &ReportFilterRow::scrollStateChanged, [&] { ++notices; });
    row->setFilters(boxes(10));
    ASSERT_TRUE(waitUntil([&] { return row->isScrollable() && row->canScrollForward(); }));
    EXPECT_FALSE(row->canScrollBack());
    EXPECT_TRUE(row->forwardArrow()->isVisible());
    EXPECT_FALSE(row->backArrow()->isVisible());
    EXPECT_GE(notices, 1);

    QScrollBar *bar = row->scrollArea()->horizontalScrollBar();
    const int step = int(ReportFilterRow::kStepShare * row->scrollArea()->viewport()->width());
    row->scrollStep(true);
    ASSERT_TRUE(waitUntil([&] { return bar->value() == step; }));
    ASSERT_TRUE(waitUntil([&] { return row->canScrollBack(); }));
    EXPECT_TRUE(row->canScrollForward());
    EXPECT_TRUE(saveScreenshot(&window, "report_filter_row_scrolled"));

    // Steps stop at the end: then only the back arrow is left.
    for (int i = 0; i < 5; ++i) {
        row->scrollStep(true);
        QTest::qWait(ReportFilterRow::kStepMs + 50);
    }
    EXPECT_EQ(bar->value(), bar->maximum());
    ASSERT_TRUE(waitUntil([&] { return !row->canScrollForward(); }));
    EXPECT_TRUE(row->backArrow()->isVisible());
    EXPECT_FALSE(row->forwardArrow()->isVisible());
}

TEST_F(FilterRowTest, ARowThatFitsHasNoArrows)
{
    row->setFilters(boxes(2));
    QTest::qWait(50);
    EXPECT_FALSE(row->isScrollable());
    EXPECT_FALSE(row->canScrollBack());
    EXPECT_FALSE(row->canScrollForward());
    EXPECT_FALSE(row->backArrow()->isVisible());
    EXPECT_FALSE(row->forwardArrow()->isVisible());
    EXPECT_EQ(row->filters().size(), 2);
}

}  // namespace

namespace {

TEST_F(FilterBarPartsTest, LeftFilterChipFollowsTheOwnersState)
{
    int taps = 0;
    auto *off = new ReportLeftFilterChip(false, [&] { ++taps; });
    auto *on = new ReportLeftFilterChip(true, {});
    window.layout()->addWidget(off);
    window.layout()->addWidget(on);
    QApplication::processEvents();
    // On, the chip takes the colour that stands out on the bar (see ChipAndArrowsStandOutOnTheBar).
    const QColor shown = ReportFilterBarFrame::contentColor(ModuleManager::getColors(on));

    EXPECT_EQ(on->text(), Lang::txt("filtreler"));
    EXPECT_EQ(on->toolTip(), Lang::txt("gizle"));
    EXPECT_EQ(on->accent(), shown);
    EXPECT_EQ(on->iconAngle(), 180.0);
    EXPECT_EQ(off->toolTip(), Lang::txt("goster"));
    EXPECT_NE(off->accent(), shown);
    EXPECT_EQ(off->iconAngle(), 0.0);
    EXPECT_TRUE(saveScreenshot(&window, "report_left_filter_chip"));

    // A tap only asks; the owner turns the chip.
    QTest::mouseClick(off, Qt::LeftButton);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(off->isOn());
    off->setOn(true);
    EXPECT_EQ(off->toolTip(), Lang::txt("gizle"));
    EXPECT_EQ(off->accent(), shown);
    QTest::qWait(ReportLeftFilterChip::kTurnMs / 2);
    EXPECT_GT(off->iconAngle(), 0.0);
    EXPECT_LT(off->iconAngle(), 180.0);
    EXPECT_TRUE(waitUntil([&] { return off->iconAngle() == 180.0; }));
}

}  // namespace

namespace {

TEST_F(FilterBarPartsTest, ReloadButtonMirrorsRightToLeft)
{
    window.setLayoutDirection(Qt::RightToLeft);
    auto *button = new ReportReloadButton(true, false, {});
    window.layout()->addWidget(button);
    QApplication::processEvents();
    // The icon and its dot sit at the start, now on the right.
    EXPECT_GT(button->iconRect().center().x(), button->width() / 2);
    EXPECT_LT(button->dotRect().left(), button->iconRect().left());
    EXPECT_TRUE(saveScreenshot(&window, "report_reload_button_rtl"));
}

TEST_F(FilterRowTest, FiltersKeptAcrossARebuildStayInOrder)
{
    QList<QWidget *> first = boxes(3);
    row->setFilters(first);
    QPointer<QWidget> dropped = first[0];
    row->setFilters({first[2], first[1]});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dropped.isNull());
    QApplication::processEvents();
    EXPECT_LT(first[2]->geometry().left(), first[1]->geometry().left());
}

}  // namespace

namespace {

// A template that decorates boxes itself, with a shadow and without a radius.
class DecoratingTemplate : public AppTemplate
{
public:
    QString templateName() const override { return QStringLiteral("kutulu"); }
    void setTemplate() override {}
    std::optional<BoxDecoration> kutuDekoru(const ColorScheme &, const QColor &background) const override
    {
        BoxDecoration d;
        d.color = background;
        d.shadows = {BoxShadow{Qt::black, {0, 2}, 4, 0}};
        return d;
    }
};

TEST_F(FilterBarPartsTest, BarFrameIsTheTemplatesBoxOrThePrimaryFrame)
{
    auto *bar = new ReportFilterBarFrame;
    window.layout()->addWidget(bar);
    bar->row()->addWidget(new ReportLeftFilterChip(true, {}));
    bar->row()->addWidget(ReportChoiceFilter::build(ReportChoiceFilter::Kind::gender, "all", {}));
    bar->row()->addStretch();
    bar->row()->addWidget(new ReportReloadButton(true, true, {}));
    window.resize(600, 120);
    QApplication::processEvents();

    EXPECT_EQ(bar->height(), ReportFilterBarFrame::kHeight);
    EXPECT_FALSE(bar->templateDecoration());
    EXPECT_EQ(bar->row()->contentsMargins(), QMargins(1, 3, 6, 3));
    EXPECT_TRUE(saveScreenshot(&window, "report_filter_bar_frame"));
    bar->setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(bar->row()->contentsMargins(), QMargins(6, 3, 1, 3));

    runTask(ThemeManager::instance().registerTemplates({std::make_shared<DecoratingTemplate>()}));
    const std::optional<BoxDecoration> decoration = bar->templateDecoration();
    ASSERT_TRUE(decoration);
    EXPECT_EQ(decoration->color, ModuleManager::getColors(bar).primaryContainer());
    EXPECT_TRUE(decoration->shadows.isEmpty());
    EXPECT_EQ(decoration->borderRadius, ReportFilterBarFrame::kTemplateRadius);
    EXPECT_EQ(bar->frameWidths(), QMargins());
    ThemeManager::instance().reset();
}

}  // namespace

namespace {

struct BarThemeCase
{
    const char *name;
    const char *templateName;  // empty: no template, the baseline scheme
    bool dark;
    ColorRole fill;     // what the bar is filled with
    ColorRole content;  // what the chip and the arrows are drawn in
};

void PrintTo(const BarThemeCase &c, std::ostream *out)
{
    *out << c.name;
}

class BarThemeTest : public FilterRowTest, public ::testing::WithParamInterface<BarThemeCase>
{
};

// The chip and the arrows were drawn in the primary colour, which vanished on a bar filled
// with primary (a scheme without a primary container).
TEST_P(BarThemeTest, ChipAndArrowsStandOutOnTheBar)
{
    const BarThemeCase &c = GetParam();
    const AppliedTheme theme(QString::fromLatin1(c.templateName), c.dark);
    const ColorScheme scheme = ModuleManager::getColors();
    EXPECT_EQ(scheme.isSet(ColorRole::primaryContainer), c.fill == ColorRole::primaryContainer);
    auto *chip = new ReportLeftFilterChip(true, {});
    QList<QWidget *> filters = boxes(9);
    filters.prepend(chip);
    row->setFilters(filters);
    ASSERT_TRUE(waitUntil([&] { return row->canScrollForward(); }));
    row->scrollStep(true);
    ASSERT_TRUE(waitUntil([&] { return row->backArrow()->isVisible() && row->forwardArrow()->isVisible(); }));

    const QColor fill = scheme.color(c.fill);
    const QColor content = scheme.color(c.content);
    EXPECT_NE(content, fill);
    EXPECT_EQ(chip->accent(), content);
    for (QWidget *arrow : {row->backArrow(), row->forwardArrow()})
        EXPECT_EQ(qobject_cast<SIconButton *>(arrow)->iconColor(), content) << arrow->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Themes, BarThemeTest,
    ::testing::Values(BarThemeCase{"defaultLight", "", false, ColorRole::primary, ColorRole::onPrimary},
                      BarThemeCase{"defaultDark", "", true, ColorRole::primary, ColorRole::onPrimary},
                      BarThemeCase{"greenLight", "green", false, ColorRole::primaryContainer, ColorRole::onPrimaryContainer},
                      BarThemeCase{"greenDark", "green", true, ColorRole::primaryContainer, ColorRole::onPrimaryContainer}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
