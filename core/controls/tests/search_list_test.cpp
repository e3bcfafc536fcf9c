#include "core/controls/search_list.h"
#include "tests/support/test_app.h"

#include <QCoroTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>

namespace {

// An owner's search whose answer time depends on the text: "slow" answers late.
QCoro::Task<QList<SearchListEntry>> delayedAnswer(QString text)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(text.startsWith("slow") ? std::chrono::milliseconds(60) : std::chrono::milliseconds(5));
    co_await timer;
    co_return QList<SearchListEntry>{{QStringLiteral("answer to ") + text, 1}};
}

} // namespace

TEST(SearchList, OnlyTheNewestSearchsAnswerIsShown)
{
    int answered = 0;
    SearchList list([&answered](QString text) {
        ++answered;
        return delayedAnswer(std::move(text));
    }, "ara");
    list.setSearchText("slow first");
    list.runSearch();
    list.setSearchText("fast second");
    list.runSearch();

    ASSERT_TRUE(waitUntil([&] { return list.list()->count() == 1; }));
    EXPECT_EQ(list.list()->item(0)->text(), "answer to fast second");
    // Let the slow, older answer arrive; it must be dropped.
    QTest::qWait(100);
    EXPECT_EQ(list.list()->item(0)->text(), "answer to fast second");
    EXPECT_EQ(answered, 2);
}

TEST(SearchList, TypingSearchesAndEnterPicksTheCurrentSelectableLine)
{
    QList<int> picked;
    SearchList list([](QString text) -> QCoro::Task<QList<SearchListEntry>> {
        co_return QList<SearchListEntry>{{"note", -2, false}, {text + "1", 10}, {text + "2", 20}};
    }, "ara");
    QObject::connect(&list, &SearchList::picked, [&](int key) { picked.append(key); });
    list.show();
    QTest::keyClicks(list.searchBox(), "x");
    ASSERT_EQ(list.list()->count(), 3);
    EXPECT_EQ(list.list()->item(1)->text(), "x1");
    EXPECT_EQ(list.list()->currentRow(), 1) << "the note line is skipped";

    QTest::keyClick(list.searchBox(), Qt::Key_Up);
    EXPECT_EQ(list.list()->currentRow(), 1);
    QTest::keyClick(list.searchBox(), Qt::Key_Down);
    QTest::keyClick(list.searchBox(), Qt::Key_Down);
    EXPECT_EQ(list.list()->currentRow(), 2);
    QTest::keyClick(list.searchBox(), Qt::Key_Return);
    EXPECT_EQ(picked, QList<int>{20});

    int escapes = 0;
    QObject::connect(&list, &SearchList::escapePressed, [&] { ++escapes; });
    QTest::keyClick(list.searchBox(), Qt::Key_Escape);
    EXPECT_EQ(escapes, 1);
}
