#include "core/controls/s_drop_down.h"

#include "core/theme/theme_applier.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Picks
{
    QList<SDropDownItem> seen;
    int calls = 0;
    SDropDown::OnChanged callback()
    {
        return [this](SDropDownItem item) {
            ++calls;
            seen.append(item);
        };
    }
};

} // namespace

TEST(SDropDown, ResolvesTheShownChoiceFromTheValue)
{
    const SDropDownItem a = makeDropItem("a", "Alpha");
    const SDropDownItem b1 = makeDropItem("b", "Beta one");
    const SDropDownItem b2 = makeDropItem("b", "Beta two");
    const SDropDownItem stranger = makeDropItem("a", "Alpha copy"); // same fields, other object
    const QList<SDropDownItem> items{a, b1, b2};

    struct Case
    {
        const char *name;
        SDropDownValue value;
        bool bosEkle;
        QString shown; // the text the control shows; " - " is the hint
    };
    const QList<Case> cases{
        {"nothing with the empty entry", std::monostate{}, true, QStringLiteral("Boş")},
        {"nothing without the empty entry", std::monostate{}, false, SDropDown::kHint},
        {"the item itself", b2, false, QStringLiteral("Beta two")},
        {"an equal but other object", stranger, false, SDropDown::kHint},
        {"an identifier: the first match", QStringLiteral("b"), false, QStringLiteral("Beta one")},
        {"an identifier with the empty entry", QStringLiteral("a"), true, QStringLiteral("Alpha")},
        {"an unknown identifier", QStringLiteral("zz"), true, SDropDown::kHint},
        {"an identifier in another case", QStringLiteral("A"), false, SDropDown::kHint},
    };
    for (const Case &c : cases) {
        SDropDown drop(items, {}, c.value, SDropDownOptions{c.bosEkle, QStringLiteral("Boş"), true, false});
        EXPECT_EQ(drop.shownText(), c.shown) << c.name;
        EXPECT_EQ(drop.entries().size(), items.size() + (c.bosEkle ? 1 : 0)) << c.name;
    }
}

TEST(SDropDown, ReportsThePickAndKeepsShowingTheOwnersValue)
{
    const SDropDownItem a = makeDropItem("a", "Alpha");
    const SDropDownItem b = makeDropItem("b", "Beta");
    Picks picks;
    SDropDown drop({a, b}, picks.callback(), a);
    drop.show();
    drop.setFocus();

    QTest::keyClick(&drop, Qt::Key_Down);
    ASSERT_EQ(picks.calls, 1);
    EXPECT_EQ(picks.seen.last(), b);
    EXPECT_EQ(drop.shownText(), "Alpha") << "the owner has not set the new value";

    drop.setValue(b);
    EXPECT_EQ(drop.shownText(), "Beta");
}

TEST(SDropDown, TheOwnerMaySetTheValueInsideTheCallback)
{
    const SDropDownItem a = makeDropItem("a", "Alpha");
    const SDropDownItem b = makeDropItem("b", "Beta");
    SDropDown *drop = nullptr;
    SDropDown owned({a, b}, [&](SDropDownItem item) { drop->setValue(item); }, a);
    drop = &owned;
    owned.show();
    QTest::keyClick(&owned, Qt::Key_Down);
    EXPECT_EQ(owned.shownText(), "Beta");
}

TEST(SDropDown, EmptyIdentifiersReportNothing)
{
    const SDropDownItem blankId = makeDropItem("", "Unnamed");
    const SDropDownItem a = makeDropItem("a", "Alpha");
    Picks picks;
    SDropDown drop({a, blankId}, picks.callback(), std::monostate{}, SDropDownOptions{true, QStringLiteral("Seçiniz"), true, false});
    drop.show();
    EXPECT_EQ(drop.shownText(), "Seçiniz");

    // The empty entry again, then an item whose identifier is empty: both report nothing.
    emit drop.activated(0);
    emit drop.activated(2);
    ASSERT_EQ(picks.calls, 2);
    EXPECT_EQ(picks.seen[0], nullptr);
    EXPECT_EQ(picks.seen[1], nullptr);
    EXPECT_EQ(drop.shownText(), "Seçiniz");
}

TEST(SDropDown, NoEntriesDisableTheControl)
{
    SDropDown drop({}, {}, std::monostate{});
    EXPECT_FALSE(drop.isEnabled());
    EXPECT_EQ(drop.shownText(), SDropDown::kHint);

    SDropDown withEmpty({}, {}, std::monostate{}, SDropDownOptions{true, {}, true, false});
    EXPECT_TRUE(withEmpty.isEnabled());
}

TEST(SDropDown, RebuildingWithTheSameItemsAddsTheEmptyEntryOnce)
{
    const QList<SDropDownItem> items{makeDropItem("a", "Alpha")};
    SDropDown drop(items, {}, QStringLiteral("a"), SDropDownOptions{true, QStringLiteral("-"), true, false});
    drop.setItems(items);
    drop.setItems(items);
    EXPECT_EQ(drop.count(), 2);
    EXPECT_EQ(drop.entries().size(), 2);
    EXPECT_EQ(drop.shownText(), "Alpha");
}

TEST(SDropDown, ArrowSitsAtTheEndEdgeInThePrimaryColour)
{
    const SDropDownItem a = makeDropItem("a", "Alpha");
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SDropDown drop({a}, {}, a);
        drop.setLayoutDirection(direction);
        drop.resize(160, 32);
        const QImage image = drop.grab().toImage();
        const int endX = direction == Qt::LeftToRight ? image.width() - 12 : 12;
        const int startX = direction == Qt::LeftToRight ? 12 : image.width() - 12;
        // The arrow's widest row lies just above the middle.
        const QColor atEnd = image.pixelColor(endX, image.height() / 2 - 1);
        EXPECT_EQ(atEnd.rgb(), ThemeApplier::colors().primary().rgb()) << direction;
        EXPECT_NE(image.pixelColor(startX, image.height() / 2 - 1).rgb(), ThemeApplier::colors().primary().rgb());
    }
}
