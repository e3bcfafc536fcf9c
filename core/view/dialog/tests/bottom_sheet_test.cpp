#include "core/view/dialog/bottom_sheet.h"
#include "core/view/dialog/dialog_overlay.h"
#include "tests/support/test_app.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

BottomSheet *openSheet()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *overlay = qobject_cast<DialogOverlay *>(window);
        if (overlay && overlay->isOpen())
            if (auto *sheet = qobject_cast<BottomSheet *>(overlay->panel()))
                return sheet;
    }
    return nullptr;
}

class BottomSheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(600, 1000);
        window.show();
    }
    QWidget window;
};

TEST_F(BottomSheetTest, RisesFromTheBottomEdgeAndDragsBetweenItsShares)
{
    auto task = BottomSheet::open(new QLabel(QStringLiteral("içerik")), &window);
    BottomSheet *sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    QApplication::processEvents();
    const QWidget *overlay = sheet->parentWidget();
    EXPECT_EQ(sheet->geometry().bottom(), overlay->rect().bottom());
    EXPECT_EQ(sheet->width(), 600);
    EXPECT_EQ(sheet->height(), 700);

    // Dragging the handle up grows the sheet up to 95 % of the window, down shrinks it to 40 %.
    QWidget *handle = sheet->handle();
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(10, 10));
    QMouseEvent up(QEvent::MouseMove, QPointF(10, -490), handle->mapToGlobal(QPointF(10, -490)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &up);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(10, -490));
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(sheet->share(), 0.95);
    EXPECT_EQ(sheet->height(), 950);
    sheet->setShare(0.1);
    EXPECT_DOUBLE_EQ(sheet->share(), 0.4);

    // A click above the sheet closes it.
    QTest::mouseClick(sheet->parentWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(runTask(std::move(task)).isValid());
}

} // namespace
