#include "core/controls/s_auto_size_text.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

TEST(SAutoSizeTextTest, ShortTextKeepsTheLargestSize)
{
    SAutoSizeText text(QStringLiteral("Kaydet"), 2, 2, 12, 1);
    EXPECT_EQ(text.fittedPointSize(1000), 12);
}

TEST(SAutoSizeTextTest, ShrinksInStepsUntilItFitsTheLineLimit)
{
    const QString words = QStringLiteral("Üye kaydını sil ve bütün ödemeleri yeniden hesapla");
    SAutoSizeText text(words, 2, 2, 12, 1);
    QFont at12 = text.font();
    at12.setPointSizeF(12);
    const int width = QFontMetrics(at12).horizontalAdvance(words) / 3;
    const double size = text.fittedPointSize(width);
    EXPECT_LT(size, 12);
    EXPECT_GE(size, 2);
    EXPECT_EQ(size, std::floor(size));  // whole steps from 12

    SAutoSizeText oneLine(words, 1, 2, 12, 1);
    EXPECT_LT(oneLine.fittedPointSize(width), size);
}

TEST(SAutoSizeTextTest, NeverGoesBelowTheMinimum)
{
    SAutoSizeText text(QStringLiteral("Çokuzunbirkelimeherzamantaşar"), 1, 8, 12, 2);
    EXPECT_EQ(text.fittedPointSize(5), 8);
    EXPECT_GT(text.heightForWidth(5), 0);
}

} // namespace
