#include "core/controls/s_checkbox.h"
#include "core/module/module_manager.h"
#include "tests/support/test_app.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// An owner that keeps the value and redraws its check box with it.
struct Owner
{
    bool value = false;
    QList<bool> reported;
    bool accept = true;
    SCheckbox *box = nullptr;
    std::function<void(bool)> callback()
    {
        return [this](bool v) {
            reported << v;
            if (!accept)
                return;
            value = v;
            box->setValue(v);
        };
    }
};
}

TEST(SCheckboxTest, WithoutLabelShowsPassiveAndPressingTheTextSwitchesToActive)
{
    Owner owner;
    SCheckbox box(false, owner.callback());
    owner.box = &box;
    box.show();
    ASSERT_NE(box.caption(), nullptr);
    EXPECT_EQ(box.caption()->text(), QStringLiteral("Pasif"));
    QTest::mouseClick(box.caption(), Qt::LeftButton);
    EXPECT_EQ(owner.reported, QList<bool>{true});
    EXPECT_TRUE(box.box()->isChecked());
    EXPECT_EQ(box.caption()->text(), QStringLiteral("Aktif"));
}

TEST(SCheckboxTest, TheOwnerKeepsTheValueWhenItRefusesTheChange)
{
    struct Case
    {
        const char *name;
        bool initial;
        bool accept;
        bool shownAfter;
    };
    const QList<Case> cases = {
        {"refused from false", false, false, false},
        {"refused from true", true, false, true},
        {"accepted from false", false, true, true},
        {"accepted from true", true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Owner owner;
        owner.accept = c.accept;
        owner.value = c.initial;
        SCheckbox box(c.initial, owner.callback(), {.label = QStringLiteral("Sözleşme")});
        owner.box = &box;
        box.show();
        QTest::mouseClick(box.box(), Qt::LeftButton, {}, box.box()->rect().center());
        ASSERT_EQ(owner.reported.size(), 1);
        EXPECT_EQ(owner.reported.first(), !c.initial);
        EXPECT_EQ(box.box()->isChecked(), c.shownAfter);
        EXPECT_EQ(box.value(), c.shownAfter);
        QTest::mouseClick(box.caption(), Qt::LeftButton);
        EXPECT_EQ(owner.reported.size(), 2);
        EXPECT_EQ(box.caption()->text(), QStringLiteral("Sözleşme"));
    }
}

TEST(SCheckboxTest, HiddenLabelAndNarrowLabel)
{
    SCheckbox hidden(true, [](bool) {}, {.label = QStringLiteral("Görünmez"), .hiddenLabel = true});
    EXPECT_EQ(hidden.caption(), nullptr);

    SCheckbox narrow(true, [](bool) {}, {.label = QStringLiteral("Kısa"), .expandLabel = false});
    SCheckbox wide(true, [](bool) {}, {.label = QStringLiteral("Kısa")});
    EXPECT_EQ(narrow.caption()->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(wide.caption()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QWidget row;
    auto *layout = new QHBoxLayout(&row);
    layout->addWidget(new SCheckbox(true, [](bool) {}, {.label = QStringLiteral("A"), .expandLabel = false}));
    auto *second = new SCheckbox(true, [](bool) {}, {.label = QStringLiteral("B"), .expandLabel = false});
    layout->addWidget(second);
    row.resize(600, 40);
    row.show();
    QApplication::processEvents();
    EXPECT_LT(second->caption()->width(), 100);
}

TEST(SCheckCardTest, ColoursByModeVariantAndValue)
{
    const ColorScheme scheme = ModuleManager::getColors();
    auto faded = [](QColor c, double a) {
        c.setAlphaF(a);
        return c;
    };
    const QColor red(0xF4, 0x43, 0x36), orange(0xFF, 0x98, 0x00);
    struct Case
    {
        const char *name;
        SCheckCardMode mode;
        SCheckCardVariant variant;
        std::optional<QColor> fill;
        QColor frame;
        QColor mark;
    };
    const QList<Case> selected = {
        {"danger outline", SCheckCardMode::danger, SCheckCardVariant::outline, std::nullopt, red, red},
        {"standard primary", SCheckCardMode::standart, SCheckCardVariant::primary, scheme.primary(),
         scheme.primary(), scheme.onPrimary()},
        {"warning secondary", SCheckCardMode::warning, SCheckCardVariant::secondary, faded(orange, 0.1), orange,
         orange},
        {"danger primary", SCheckCardMode::danger, SCheckCardVariant::primary, red, red, Qt::white},
    };
    for (const Case &c : selected) {
        SCOPED_TRACE(c.name);
        SCheckCard card(true, [](bool) {}, {.label = QStringLiteral("İptal"), .mode = c.mode, .variant = c.variant});
        EXPECT_EQ(card.fillColor().has_value(), c.fill.has_value());
        if (c.fill) {
            EXPECT_EQ(card.fillColor()->rgba(), c.fill->rgba());
        }
        EXPECT_EQ(card.frameColor(), c.frame);
        EXPECT_EQ(card.frameWidth(), 1.5);
        EXPECT_EQ(card.markColor(), c.mark);
        EXPECT_EQ(card.captionColor(), c.mark);
        EXPECT_EQ(card.captionLabel()->font().weight(), QFont::DemiBold);

        card.setValue(false);
        EXPECT_FALSE(card.fillColor().has_value());
        EXPECT_EQ(card.frameWidth(), 1);
        EXPECT_EQ(card.frameColor().rgba(), faded(scheme.outline(), 0.45).rgba());
        EXPECT_EQ(card.markColor(), scheme.onSurfaceVariant());
        EXPECT_EQ(card.captionColor(), scheme.onSurface());
        EXPECT_EQ(card.captionLabel()->font().weight(), QFont::Normal);
    }
}

TEST(SCheckCardTest, InnerSpaceAndTapReportsTheNegation)
{
    QList<bool> reported;
    SCheckCard compact(true, [&](bool v) { reported << v; });
    EXPECT_EQ(compact.innerSpace(), QMargins(6, 6, 6, 6));
    SCheckCard withIcon(false, [&](bool v) { reported << v; }, {.icon = Icons::cancel});
    EXPECT_EQ(withIcon.innerSpace(), QMargins(14, 11, 14, 11));
    compact.show();
    QTest::mouseClick(&compact, Qt::LeftButton);
    withIcon.show();
    withIcon.setFocus();
    QTest::keyClick(&withIcon, Qt::Key_Space);
    EXPECT_EQ(reported, (QList<bool>{false, true}));
    EXPECT_TRUE(compact.value());  // only the owner changes it
}

TEST(SCheckCardTest, FillChangeAnimatesToTheNewColour)
{
    const QColor primary = ModuleManager::getColors().primary();
    SCheckCard card(false, [](bool) {}, {.label = QStringLiteral("Nakit"), .variant = SCheckCardVariant::primary});
    card.resize(160, 44);
    card.show();
    const QPoint inside(80, 6);
    card.setValue(true);
    const QColor early = card.grab().toImage().pixelColor(inside);
    EXPECT_NE(early.rgb(), primary.rgb());
    EXPECT_TRUE(waitUntil([&] { return card.grab().toImage().pixelColor(inside).rgb() == primary.rgb(); }, 1000));
}
