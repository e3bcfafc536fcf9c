#include "core/notifier/account_notifier.h"
#include "core/notifier/base_notifier.h"
#include "tests/support/test_app.h"

#include <QLabel>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>

TEST(AccountNotifier, StartsAtZero)
{
    AccountNotifier n;
    EXPECT_EQ(n.haritlatmaSayisi(), 0);
    EXPECT_EQ(n.newNotify(), 0);
}

TEST(AccountNotifier, SettersNotifyOnlyOnChangeStepsAlwaysNotify)
{
    struct Step
    {
        const char *what;
        std::function<void(AccountNotifier &)> act;
        int reminders;
        int unread;
        bool notifies;
    };
    const std::vector<Step> steps = {
        {"unread same value", [](AccountNotifier &n) { n.setNewNotify(0); }, 0, 0, false},
        {"unread new value", [](AccountNotifier &n) { n.setNewNotify(3); }, 0, 3, true},
        {"unread again", [](AccountNotifier &n) { n.setNewNotify(3); }, 0, 3, false},
        {"reminders same", [](AccountNotifier &n) { n.setHaritlatmaSayisi(0); }, 0, 3, false},
        {"reminders new", [](AccountNotifier &n) { n.setHaritlatmaSayisi(7); }, 7, 3, true},
        {"increment", [](AccountNotifier &n) { n.incrementNotifiy(); }, 7, 4, true},
        {"decrease", [](AccountNotifier &n) { n.decreaseNotify(); }, 7, 3, true},
        {"silent reset", [](AccountNotifier &n) { n.resetCountsSilently(); }, 0, 0, false},
        {"decrease below zero", [](AccountNotifier &n) { n.decreaseNotify(); }, 0, -1, true},
        {"increment back", [](AccountNotifier &n) { n.incrementNotifiy(); }, 0, 0, true},
    };
    AccountNotifier n;
    QSignalSpy spy(&n, &AccountNotifier::changed);
    for (const Step &s : steps) {
        spy.clear();
        s.act(n);
        EXPECT_EQ(n.haritlatmaSayisi(), s.reminders) << s.what;
        EXPECT_EQ(n.newNotify(), s.unread) << s.what;
        EXPECT_EQ(spy.count(), s.notifies ? 1 : 0) << s.what;
    }
}

TEST(BaseNotifier, StartsLoadingWithACashPaymentSource)
{
    BaseNotifier n;
    EXPECT_TRUE(n.loading());
    EXPECT_EQ(n.kasaBankaModel.kaynak, "nakit");
    EXPECT_TRUE(n.kasaBankaModel.kasalar.isEmpty());
    EXPECT_TRUE(n.kasaBankaModel.bankalar.isEmpty());
    EXPECT_TRUE(n.kasaBankaModel.hesaplar.isEmpty());

    QSignalSpy spy(&n, &BaseNotifier::changed);
    n.setLoadingStatus(false);
    EXPECT_FALSE(n.loading());
    n.setLoadingStatus(false);
    EXPECT_EQ(spy.count(), 2);
}

namespace {
// A window of the given width holding one row; answers the row's label and field.
struct RowFixture
{
    explicit RowFixture(int width, const RowOptions &options, int fieldHeight = 30,
                        Qt::LayoutDirection dir = Qt::LeftToRight)
    {
        window.setLayoutDirection(dir);
        window.resize(width, 400);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        label = new QLabel("Ad");
        field = new QWidget;
        field->setFixedHeight(fieldHeight);
        row = BaseNotifier::row(&window, label, field, options);
        layout->addWidget(row, 0, Qt::AlignTop);
        window.show();
        layout->activate();
        row->layout()->activate();
        label->parentWidget()->layout()->activate();
        field->parentWidget()->layout()->activate();
    }
    QWidget window;
    QLabel *label = nullptr;
    QWidget *field = nullptr;
    QWidget *row = nullptr;
};
}

TEST(BaseNotifierRow, SpansAndInsetOnWideWindow)
{
    RowOptions o;
    o.secondItem = true;
    RowFixture f(1200, o);
    QWidget *labelCell = f.label->parentWidget();
    QWidget *fieldCell = f.field->parentWidget();
    EXPECT_EQ(labelCell->geometry(), QRect(0, 0, 200, 70));
    EXPECT_EQ(fieldCell->geometry(), QRect(200, 0, 1000, 70));
    EXPECT_EQ(f.label->geometry(), QRect(20, 0, 180, 70));
    EXPECT_FALSE(f.row->property("md").isValid());
}

TEST(BaseNotifierRow, InsetFollowsRightToLeft)
{
    RowOptions o;
    o.secondItem = true;
    o.leftSize = 4;
    o.rightSize = 8;
    RowFixture f(1200, o, 30, Qt::RightToLeft);
    QWidget *labelCell = f.label->parentWidget();
    EXPECT_EQ(labelCell->geometry(), QRect(800, 0, 400, 70));
    EXPECT_EQ(f.label->geometry(), QRect(0, 0, 380, 70));
}

TEST(BaseNotifierRow, MobileLayoutNeverInsets)
{
    RowOptions o;
    o.secondItem = true;
    RowFixture f(991, o);
    EXPECT_EQ(f.label->x(), 0);
    RowFixture wide(992, o);
    EXPECT_EQ(wide.label->x(), 20);
    o.secondItem = false;
    RowFixture plain(1200, o);
    EXPECT_EQ(plain.label->x(), 0);
}

TEST(BaseNotifierRow, DisabledHeightFollowsTheFieldAndCellsAlignTop)
{
    RowOptions o;
    o.rightHeightType = RowSize::disable;
    o.md = 6;
    RowFixture f(1200, o, 150);
    EXPECT_EQ(f.field->parentWidget()->height(), 150);
    EXPECT_EQ(f.label->parentWidget()->geometry(), QRect(0, 0, 200, 70));
    EXPECT_EQ(f.row->property("md").toInt(), 6);

    RowFixture fixed(1200, RowOptions{}, 150);
    EXPECT_EQ(fixed.field->parentWidget()->height(), 70);
}
