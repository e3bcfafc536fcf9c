#include "core/controls/responsive_table.h"
#include "core/controls/s_button.h"
#include "core/template.h"
#include "core/view/connection_error_panel.h"
#include "module/sorvanta/tests/section_test.h"
#include "module/sorvanta/view/profile/user_oturumlar_page.h"
#include "tests/support/screenshots.h"

namespace {

const QString kSessions = QStringLiteral("/api/1001/sorvanta-panel/sorvanta/online-oturumlar/uye_1");

QJsonObject entry(const QJsonObject &fields)
{
    QJsonObject e = fields;
    e.insert("__className", "Oturum");
    return e;
}

TestResponse sessions(const QJsonArray &list, int delayMs = 0)
{
    TestResponse answer = TestResponse::json(QJsonObject{{"success", true}, {"results", list}});
    answer.delayMs = delayMs;
    return answer;
}

class UserOturumlarTest : public SectionTest
{
protected:
    UserOturumlarPage *open()
    {
        auto *page = show(new UserOturumlarPage(ParseObject("_User", QJsonObject{{"objectId", "uye_1"}})));
        return page;
    }
    ResponsiveTable *table() const { return shownChild<ResponsiveTable>(section, "oturumlarTablosu"); }
    QString cell(int row, int column) const
    {
        return table()->model()->data(table()->model()->index(table()->model()->modelRow(row), column)).toString();
    }
};

}  // namespace

TEST_F(UserOturumlarTest, SessionsAreListedWithTheirDatesDeviceApplicationAndPlatform)
{
    const QJsonArray list{
        entry(QJsonObject{{"createdAt", "2025-03-04T07:30:00.000Z"}, {"lastBecome", QJsonObject{{"iso", "2025-03-05T09:00:00.000Z"}}},
                          {"device", "iPhone 14"}, {"loginSource", "Sorvanta Üye"}, {"platformChannel", "ios"}}),
        entry(QJsonObject{{"createdAt", "2025-03-01T10:00:00.000Z"}}),
    };
    server.route("GET", kSessions, sessions(list, 80));
    UserOturumlarPage *page = open();
    EXPECT_TRUE(page->isLoading());
    EXPECT_NE(shownChild<QWidget>(section, "oturumlarYukleniyor"), nullptr);
    ASSERT_TRUE(waitUntil([this] { return table() != nullptr; }));
    const QString pattern = QStringLiteral("dd-MM-yyyy  HH:mm");
    EXPECT_EQ(cell(0, 0), *Template::getDate(Template::Any(QJsonValue("2025-03-04T07:30:00.000Z")), pattern));
    EXPECT_EQ(cell(0, 1), *Template::getDate(Template::Any(QJsonValue("2025-03-05T09:00:00.000Z")), pattern));
    EXPECT_EQ(cell(0, 2), "iPhone 14");
    EXPECT_EQ(cell(0, 3), "Sorvanta Üye");
    EXPECT_EQ(cell(0, 4), "ios");
    EXPECT_EQ(cell(1, 1), " ? ");
    EXPECT_EQ(cell(1, 2), Lang::txt("bilinmiyor"));
    EXPECT_EQ(cell(1, 3), "");
    EXPECT_EQ(cell(1, 4), "");
    QStringList headers;
    for (const QPointer<QWidget> &header : table()->headerCells())
        headers << qobject_cast<QLabel *>(header.data())->text();
    EXPECT_EQ(headers, (QStringList{Lang::txt("tarih"), Lang::txt("son_giris"), Lang::txt("cihaz"),
                                    Lang::txt("uygulama"), Lang::txt("platform"), Lang::txt("islem")}));
    auto *closeAll = shownChild<SButton>(section, "oturumlariKapat");
    ASSERT_NE(closeAll, nullptr);
    EXPECT_FALSE(closeAll->frame()->isPressable()) << "closing every session has no operation";
    ASSERT_TRUE(waitUntil([this] { return table()->cellWidget(0, 5) != nullptr; }));
    const int before = int(server.requests().size());
    pressControl(table()->cellWidget(0, 5));
    QApplication::processEvents();
    EXPECT_EQ(server.requests().size(), before) << "the row's cross changes nothing";
    EXPECT_EQ(page->sessions().size(), 2);
}

TEST_F(UserOturumlarTest, NoSessionsGiveAnEmptyTableWithoutTheCloseButton)
{
    server.route("GET", kSessions, sessions({}));
    open();
    ASSERT_TRUE(waitUntil([this] { return table() != nullptr; }));
    EXPECT_EQ(table()->model()->itemCount(), 0);
    EXPECT_EQ(shownChild<QWidget>(section, "oturumlariKapat"), nullptr);
}

TEST_F(UserOturumlarTest, AFailureShowsTheErrorPanelAndRetryLoadsAgainThroughTheProgressCard)
{
    server.route("GET", kSessions, refused("Üye bulunamadı.", 404));
    open();
    ASSERT_TRUE(waitUntil([this] { return shownChild<ApiErrorWidget>(section, "oturumlarHata") != nullptr; }));
    EXPECT_EQ(shownChild<ApiErrorWidget>(section, "oturumlarHata")->view(), ApiErrorWidget::View::message);
    server.route("GET", kSessions, sessions({entry(QJsonObject{{"device", "Pixel"}})}, 80));
    pressControl(shownChild<SButton>(section, "tekrarDene"));
    EXPECT_TRUE(waitUntil([this] { return shownChild<QWidget>(section, "oturumlarYukleniyor") != nullptr; }, 50));
    ASSERT_TRUE(waitUntil([this] { return table() != nullptr; }));
    EXPECT_EQ(cell(0, 2), "Pixel");
    EXPECT_EQ(requestsTo(kSessions).size(), 2);
}

TEST_F(UserOturumlarTest, Screenshots)
{
    const QJsonArray list{
        entry(QJsonObject{{"createdAt", "2025-03-04T07:30:00.000Z"}, {"lastBecome", "2025-03-05T09:00:00.000Z"},
                          {"device", "iPhone 14"}, {"loginSource", "Sorvanta Üye"}, {"platformChannel", "ios"}}),
        entry(QJsonObject{{"createdAt", "2025-03-01T10:00:00.000Z"}, {"loginSource", "Sorvanta Web"}, {"platformChannel", "web"}}),
    };
    server.route("GET", kSessions, sessions(list));
    for (const bool dark : {false, true}) {
        theme->setDark(dark);
        open();
        ASSERT_TRUE(waitUntil([this] { return table() != nullptr; }));
        QTest::qWait(30);
        saveScreenshot(&window, QStringLiteral("user-oturumlar-%1").arg(dark ? "dark" : "light"));
        delete section;
    }
}
