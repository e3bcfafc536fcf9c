#include "core/controls/s_drop_down_search.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_app.h"

#include <QCoroTimer>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

const QList<SDropModel> kCalls{{QStringLiteral("1"), QStringLiteral("Ulaşıldı")},
                               {QStringLiteral("2"), QStringLiteral("Meşgul")},
                               {QStringLiteral("3"), QStringLiteral("Cevap yok")}};

// The owner's search: records each call and answers after the set delay, or fails.
struct OwnerSearch
{
    QStringList calls;
    QList<QElapsedTimer> at;
    QHash<QString, int> delayMs;
    QSet<QString> failing;
    int answered = 0;

    SDropSearch operation()
    {
        return [this](QString text) -> QCoro::Task<QList<SDropModel>> {
            calls << text;
            const int delay = delayMs.value(text, 0);
            const bool fails = failing.contains(text);
            if (delay > 0) {
                QTimer timer;
                timer.setSingleShot(true);
                timer.start(delay);
                co_await timer;
            }
            ++answered;
            if (fails)
                throw std::runtime_error("arama başarısız");
            co_return QList<SDropModel>{{QStringLiteral("r-") + text, QStringLiteral("Sonuç ") + text}};
        };
    }
};

// Shorter waits than the panel's, so the timing rules are checked quickly.
class SDropDownSearchTest : public ::testing::Test
{
protected:
    static constexpr int kDebounce = 80;
    void SetUp() override
    {
        SDropDownSearchContent::debounceMs = kDebounce;
        SDropDownSearchContent::chosenQuietMs = 40;
    }
    void TearDown() override
    {
        SDropDownSearchContent::debounceMs = 500;
        SDropDownSearchContent::chosenQuietMs = 100;
    }
};

struct Host
{
    QWidget window;
    SDropDownSearch *control;
    QList<SDropModel> chosen;

    explicit Host(QList<SDropModel> items, SDropSearch search = {}, std::optional<SDropModel> value = std::nullopt)
    {
        control = new SDropDownSearch(std::move(items), [this](const SDropModel &m) { chosen << m; }, value,
                                      std::move(search));
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(control);
        layout->addStretch();
        window.resize(400, 600);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    SDropDownSearchContent *content() const { return control->content(); }
    void open() { QTest::mouseClick(content(), Qt::LeftButton); }
    QStringList rows() const
    {
        QStringList out;
        if (QListWidget *list = content()->rows()) {
            for (int i = 0; i < list->count(); ++i)
                out << list->item(i)->text();
        }
        return out;
    }
    void setSearch(const QString &text) { control->state()->searchText()->setText(text); }
};

TEST_F(SDropDownSearchTest, WithoutSearchAPlainListOfFiftyPixelRows)
{
    Host host(kCalls);
    host.open();
    ASSERT_TRUE(host.content()->isListOpen());
    EXPECT_EQ(host.content()->searchBox(), nullptr);
    EXPECT_EQ(host.content()->listHeight(), 150);
    EXPECT_EQ(host.rows(), (QStringList{"Ulaşıldı", "Meşgul", "Cevap yok"}));

    Host empty({});
    empty.open();
    EXPECT_EQ(empty.content()->listHeight(), 20);
    EXPECT_TRUE(empty.rows().isEmpty());
}

TEST_F(SDropDownSearchTest, ListLiesOnePixelUnderTheFieldAsWideAsIt)
{
    Host host(kCalls);
    host.open();
    WindowOverlay *list = host.content()->list();
    ASSERT_NE(list, nullptr);
    const QRect inner = list->geometry().marginsRemoved(
        QMargins(WindowOverlay::kShadow, WindowOverlay::kShadow, WindowOverlay::kShadow, WindowOverlay::kShadow));
    const QPoint field = host.content()->mapTo(&host.window, QPoint(0, 0));
    EXPECT_EQ(inner.left(), field.x());
    EXPECT_EQ(inner.width(), host.content()->width());
    EXPECT_EQ(inner.top(), field.y() + SDropDownSearchContent::kFieldHeight + 1);
}

TEST_F(SDropDownSearchTest, WithSearchTheItemsShowUntilTextIsTypedAndTheListIsTwentyTaller)
{
    OwnerSearch search;
    Host host(kCalls, search.operation());
    host.open();
    ASSERT_NE(host.content()->searchBox(), nullptr);
    EXPECT_EQ(host.content()->listHeight(), 170);
    EXPECT_EQ(host.rows().size(), 3);
    // The search box takes the keyboard just after the list shows.
    EXPECT_TRUE(waitUntil([&] { return host.content()->searchBox()->lineEdit()->hasFocus(); }, 1000));
}

TEST_F(SDropDownSearchTest, FirstChangeSearchesAtOnceLaterOnesHalfASecondAfterTheLast)
{
    OwnerSearch search;
    Host host(kCalls, search.operation());
    host.open();
    QElapsedTimer clock;
    clock.start();
    host.setSearch(QStringLiteral("m"));
    EXPECT_TRUE(host.control->state()->busy);
    ASSERT_TRUE(waitUntil([&] { return search.calls.size() == 1; }, 1000));
    EXPECT_LT(clock.elapsed(), kDebounce);
    EXPECT_EQ(search.calls.first(), QStringLiteral("m"));
    ASSERT_TRUE(waitUntil([&] { return !host.control->state()->busy; }));
    EXPECT_EQ(host.rows(), QStringList{QStringLiteral("Sonuç m")});

    // Two changes in a row: the second finds the first still waiting and moves it to the
    // debounce time after itself.
    clock.restart();
    host.setSearch(QStringLiteral(" me"));
    host.setSearch(QStringLiteral(" meş "));
    ASSERT_TRUE(waitUntil([&] { return search.calls.size() == 2; }, 2000));
    // Qt's coarse timers may fire up to 5 % early.
    EXPECT_GE(clock.elapsed(), kDebounce * 95 / 100);
    EXPECT_EQ(search.calls.last(), QStringLiteral("meş"));  // trimmed
}

TEST_F(SDropDownSearchTest, OnlySpacesEmptyTheResultsAndShowNoRow)
{
    OwnerSearch search;
    Host host(kCalls, search.operation());
    host.open();
    host.setSearch(QStringLiteral("   "));
    ASSERT_TRUE(waitUntil([&] { return !host.control->state()->busy; }));
    EXPECT_TRUE(search.calls.isEmpty());
    EXPECT_TRUE(host.control->state()->results.isEmpty());
    EXPECT_TRUE(host.rows().isEmpty());
    EXPECT_EQ(host.content()->listHeight(), 40);
}

TEST_F(SDropDownSearchTest, FailedSearchKeepsTheEarlierResultsAndClearsBusy)
{
    OwnerSearch search;
    search.failing.insert(QStringLiteral("x"));
    Host host(kCalls, search.operation());
    host.open();
    host.setSearch(QStringLiteral("a"));
    ASSERT_TRUE(waitUntil([&] { return !host.control->state()->busy && search.calls.size() == 1; }));
    LogCapture log;
    host.setSearch(QStringLiteral("x"));
    ASSERT_TRUE(waitUntil([&] { return search.calls.size() == 2 && !host.control->state()->busy; }, 2000));
    EXPECT_EQ(host.control->state()->results, (QList<SDropModel>{{QStringLiteral("r-a"), QStringLiteral("Sonuç a")}}));
    EXPECT_TRUE(log.lines().join('\n').contains(QStringLiteral("[SDropDownSearch]")));
}

TEST_F(SDropDownSearchTest, OnlyTheNewestSearchsAnswerIsShown)
{
    OwnerSearch search;
    search.delayMs.insert(QStringLiteral("yavas"), 150);
    Host host(kCalls, search.operation());
    host.open();
    host.setSearch(QStringLiteral("yavas"));
    ASSERT_TRUE(waitUntil([&] { return search.calls.size() == 1; }));
    host.setSearch(QStringLiteral("hizli"));
    ASSERT_TRUE(waitUntil([&] { return search.calls.size() == 2; }));
    ASSERT_TRUE(waitUntil([&] { return !host.control->state()->busy; }));
    ASSERT_TRUE(waitUntil([&] { return search.answered == 2; }));  // the slow answer arrives and is dropped
    QCoreApplication::processEvents();
    EXPECT_EQ(host.rows(), QStringList{QStringLiteral("Sonuç hizli")});
    EXPECT_FALSE(host.control->state()->busy);
}

TEST_F(SDropDownSearchTest, ChoosingReportsOnceShowsTheChoiceAndStartsNoSearch)
{
    OwnerSearch search;
    Host host(kCalls, search.operation(), kCalls[0]);
    EXPECT_EQ(host.content()->shownChoice(), QStringLiteral("Ulaşıldı"));
    host.open();
    QListWidget *rows = host.content()->rows();
    ASSERT_NE(rows, nullptr);
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->item(2)).center());
    EXPECT_EQ(host.chosen, QList<SDropModel>{kCalls[2]});
    EXPECT_EQ(host.content()->shownChoice(), QStringLiteral("Cevap yok"));
    EXPECT_TRUE(waitUntil([&] { return !host.content()->isListOpen(); }));
    // A text change right after the choice starts no search.
    host.setSearch(QStringLiteral("c"));
    QTest::qWait(20);
    EXPECT_TRUE(search.calls.isEmpty());
    EXPECT_FALSE(host.control->state()->busy);
}

TEST_F(SDropDownSearchTest, SearchTextAndResultsSurviveClosingAndAnAnswerAfterRemovalChangesNothing)
{
    OwnerSearch search;
    search.delayMs.insert(QStringLiteral("geç"), 60);
    auto host = std::make_unique<Host>(kCalls, search.operation());
    host->open();
    host->setSearch(QStringLiteral("b"));
    ASSERT_TRUE(waitUntil([&] { return !host->control->state()->busy && search.calls.size() == 1; }));
    host->content()->closeList();
    ASSERT_TRUE(waitUntil([&] { return !host->content()->isListOpen(); }));
    host->open();
    EXPECT_EQ(host->content()->searchBox()->lineEdit()->text(), QStringLiteral("b"));
    EXPECT_EQ(host->rows(), QStringList{QStringLiteral("Sonuç b")});

    host->setSearch(QStringLiteral("geç"));
    ASSERT_TRUE(waitUntil([&] { return search.calls.size() == 2; }));
    host.reset();
    EXPECT_TRUE(waitUntil([&] { return search.answered == 2; }));  // the late answer finds nothing to change
}

} // namespace
