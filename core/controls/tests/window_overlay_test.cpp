#include "core/controls/window_overlay.h"

#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

TEST(WindowOverlay, PlacedUnderTheAnchorOrFlippedAboveWhenThereIsNoRoom)
{
    struct Case
    {
        int anchorTop;
        int contentHeight;
        bool above;
    };
    for (const Case &c : {Case{10, 200, false}, Case{500, 200, true}, Case{500, 50, false}, Case{250, 400, false}}) {
        QWidget window;
        window.resize(300, 600);
        auto *anchor = new QWidget(&window);
        anchor->setGeometry(20, c.anchorTop, 200, 30);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        auto *overlay = new WindowOverlay(anchor, 4, 320);
        overlay->open(c.contentHeight);
        EXPECT_EQ(overlay->placedAbove(), c.above) << c.anchorTop << " " << c.contentHeight;
        const QRect inner = overlay->geometry().adjusted(WindowOverlay::kShadow, WindowOverlay::kShadow,
                                                         -WindowOverlay::kShadow, -WindowOverlay::kShadow);
        EXPECT_EQ(inner.left(), 20);
        EXPECT_EQ(inner.width(), 200);
        if (c.above)
            EXPECT_EQ(inner.bottom() + 1, c.anchorTop - 4);
        else
            EXPECT_EQ(inner.top(), c.anchorTop + 30 + 4);
        EXPECT_LE(overlay->geometry().bottom(), window.height() - 1 + WindowOverlay::kShadow);
    }
}

TEST(WindowOverlay, FollowsTheAnchorAndClosesOnceWhenItGoesAway)
{
    QWidget window;
    window.resize(300, 600);
    auto *anchor = new QWidget(&window);
    anchor->setGeometry(20, 10, 200, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QPointer<WindowOverlay> overlay = new WindowOverlay(anchor, 4, 320);
    int closed = 0;
    QObject::connect(overlay, &WindowOverlay::closed, [&] { ++closed; });
    overlay->open(100);
    anchor->move(40, 60);
    EXPECT_EQ(overlay->geometry().left() + WindowOverlay::kShadow, 40);
    EXPECT_EQ(overlay->geometry().top() + WindowOverlay::kShadow, 60 + 30 + 4);

    // A press inside the panel keeps it open.
    QTest::mouseClick(overlay, Qt::LeftButton, {}, overlay->rect().center());
    EXPECT_TRUE(overlay->isOpen());

    delete anchor;
    EXPECT_EQ(closed, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(overlay.isNull());
}
