#include "core/controls/message_dialog.h"

#include "core/api/rest_result.h"
#include "core/lang/lang.h"
#include "core/module/module_manager.h"
#include "tests/support/test_app.h"

#include <QJsonObject>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

struct TextCase
{
    const char *name;
    QVariant message;
    QString expected;
};

class ToastTextTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(ToastTextTest, TextComesFromTheMessage)
{
    EXPECT_EQ(MessageDialog::textOf(GetParam().message), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ToastTextTest,
    ::testing::Values(
        TextCase{"plainText", QVariant(QStringLiteral("Kaydedildi")), QStringLiteral("Kaydedildi")},
        TextCase{"mapMessageFirst",
                 QVariantMap{{"message", "m"}, {"error", "e"}, {"result", "r"}}, QStringLiteral("m")},
        TextCase{"mapErrorWhenNoMessage", QVariantMap{{"error", "hata var"}}, QStringLiteral("hata var")},
        TextCase{"mapNullMessageSkipped", QVariantMap{{"message", QVariant()}, {"error", "e2"}}, QStringLiteral("e2")},
        TextCase{"mapEmptyMessageCounts", QVariantMap{{"message", ""}, {"error", "e"}}, QString()},
        TextCase{"mapResultNumber", QVariantMap{{"result", 5}}, QStringLiteral("5")},
        TextCase{"mapWithoutKnownKeys", QVariantMap{{"a", 1}, {"b", "x"}}, QStringLiteral("{a: 1, b: x}")},
        TextCase{"jsonObject", QVariant(QJsonObject{{"error", "j"}}), QStringLiteral("j")},
        TextCase{"number", QVariant(42), QStringLiteral("42")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MessageDialogTest, NoMessageGivesTheFailureTranslation)
{
    EXPECT_EQ(MessageDialog::textOf(QVariant()), Lang::txt("islem_basarisiz_oldu"));
    EXPECT_NE(Lang::txt("islem_basarisiz_oldu"), QStringLiteral("islem_basarisiz_oldu"));
}

TEST(MessageDialogTest, ColoursByKindAndWarningIsRed)
{
    EXPECT_EQ(MessageDialog::colorOf(MessageDialogType::success), QColor("#4CAF50"));
    EXPECT_EQ(MessageDialog::colorOf(MessageDialogType::alert), QColor("#FF9800"));
    EXPECT_EQ(MessageDialog::colorOf(MessageDialogType::error), QColor("#F44336"));
    EXPECT_EQ(MessageDialog::colorOf(MessageDialogType::warning), QColor("#F44336"));
}

class ToastTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(800, 600);
        auto *layout = new QVBoxLayout(&window);
        navigator = new QStackedWidget(&window);
        layout->addWidget(navigator);
        page = new QWidget;
        navigator->addWidget(page);
        window.show();
        ModuleManager::setNavigatorKey(navigator);
    }
    void TearDown() override { ModuleManager::setNavigatorKey(nullptr); }

    QList<SToast *> toasts() { return ToastHost::of(&window)->toasts(); }

    QWidget window;
    QStackedWidget *navigator = nullptr;
    QPointer<QWidget> page;
};

TEST_F(ToastTest, DefaultsAreRedFailureTextForTheGivenTime)
{
    MessageDialog::show(QVariant(), page, MessageDialogType::error, 60);
    ASSERT_EQ(toasts().size(), 1);
    SToast *toast = toasts().first();
    EXPECT_EQ(toast->text(), Lang::txt("islem_basarisiz_oldu"));
    EXPECT_EQ(toast->background(), QColor("#F44336"));
    EXPECT_TRUE(toast->isVisible());
    // The toast sits inside the window and closes by itself.
    EXPECT_TRUE(window.rect().contains(toast->geometry()));
    EXPECT_TRUE(waitUntil([&] { return toasts().isEmpty(); }, 2000));
}

TEST_F(ToastTest, ExtraColourReplacesTheKindColour)
{
    MessageDialog::show(QStringLiteral("x"), page, MessageDialogType::success, 1000, QColor("#123456"));
    ASSERT_EQ(toasts().size(), 1);
    EXPECT_EQ(toasts().first()->background(), QColor("#123456"));
}

TEST_F(ToastTest, ToastOutlivesThePageThatRaisedIt)
{
    QWidget *raw = page;
    MessageDialog::show(QStringLiteral("silindi"), raw, MessageDialogType::success, 1000);
    navigator->removeWidget(raw);
    delete raw;
    QTest::qWait(20);
    ASSERT_EQ(toasts().size(), 1);
    EXPECT_TRUE(toasts().first()->isVisible());
    EXPECT_EQ(toasts().first()->text(), QStringLiteral("silindi"));
}

TEST_F(ToastTest, ClosedPageContextGoesToTheNavigatorWindow)
{
    // The page has already been taken off the stack (hidden, no window of its own shown).
    navigator->removeWidget(page);
    page->setParent(nullptr);
    MessageDialog::show(QStringLiteral("kaydedildi"), page, MessageDialogType::success, 1000);
    ASSERT_EQ(toasts().size(), 1);
    EXPECT_TRUE(toasts().first()->isVisible());
    delete page;
}

TEST_F(ToastTest, FailedAnswerShowsItsErrorText)
{
    MessageDialog::show(RestResult::failure(QStringLiteral("olmadi")), page);
    ASSERT_EQ(toasts().size(), 1);
    EXPECT_EQ(toasts().first()->text(), QStringLiteral("olmadi"));
}

TEST_F(ToastTest, SeveralToastsStackWithoutOverlapping)
{
    MessageDialog::show(QStringLiteral("bir"), page, MessageDialogType::success, 1000);
    MessageDialog::show(QStringLiteral("iki"), page, MessageDialogType::success, 1000);
    ASSERT_EQ(toasts().size(), 2);
    EXPECT_FALSE(toasts()[0]->geometry().intersects(toasts()[1]->geometry()));
}

TEST(MessageDialogNoWindowTest, NothingFoundShowsNothing)
{
    ModuleManager::setNavigatorKey(nullptr);
    MessageDialog::show(QStringLiteral("x"));  // must not crash
    SUCCEED();
}

} // namespace

TEST(MessageDialogTest, ShortMessagesStayOnOneLine)
{
    for (const QString &text : {QStringLiteral("İşlem başarılı"), QStringLiteral("تمت العملية بنجاح"),
                               QStringLiteral("Bağlantı hatası")}) {
        SToast toast(text, Qt::red, nullptr);
        const QSize hint = toast.sizeHint();
        const int oneLine = toast.heightForWidth(2000);
        EXPECT_EQ(toast.heightForWidth(hint.width()), oneLine) << text.toStdString();
    }
}
