#include "core/controls/fit_text_delegate.h"
#include "core/controls/s_parse_drop_down.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QJsonObject>
#include <gtest/gtest.h>

TEST(FitTextDelegate, LabelsShrinkInStepsToFitTheWidth)
{
    QFont font;
    const QString text = QStringLiteral("Pazartesi sabah grubu");
    font.setPointSize(12);
    const int full = QFontMetrics(font).horizontalAdvance(text);

    EXPECT_EQ(FitTextDelegate::fittedPointSize(text, font, full + 10, std::nullopt), 12);
    const int squeezed = FitTextDelegate::fittedPointSize(text, font, full * 2 / 3, std::nullopt);
    EXPECT_LT(squeezed, 12);
    EXPECT_GT(squeezed, 2);
    font.setPointSize(squeezed);
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(text), full * 2 / 3);
    EXPECT_EQ(FitTextDelegate::fittedPointSize(text, font, 1, std::nullopt), 2) << "never below 2";
    EXPECT_EQ(FitTextDelegate::fittedPointSize(text, font, 1, 2), 11) << "with a line limit never below 11";
}

TEST(FitTextDelegate, PlainRecordMenuLinesAre48High)
{
    QList<ParseObject> items{ParseObject("G", QJsonObject{{"objectId", "1"}, {"name", "A"}})};
    SParseDropDown drop(items, "name", {});
    QAbstractItemView *view = drop.plainMenu()->view();
    EXPECT_EQ(view->sizeHintForRow(1), 48);
}
