#include "core/controls/responsive_table.h"
#include "core/controls/s_badge.h"
#include "core/controls/s_drop_down.h"
#include "core/controls/s_parse_drop_down.h"
#include "core/mixin/shell_state.h"
#include "core/view/report/report_content.h"
#include "module/sorvanta/tests/section_test.h"
#include "module/sorvanta/view/customer/antrenorlerden_musteriler.h"
#include "tests/support/screenshots.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

const QString kReport = QStringLiteral("/api/1001/sorvanta-panel/customer/antrenorlerden-musteriler");
const QString kCoaches = QStringLiteral("/api/1001/sorvanta-panel/staff/coach-list");

QJsonObject member(const QJsonObject &fields)
{
    QJsonObject row = fields;
    row.insert("__className", "_User");
    return row;
}

const QJsonArray kRows{
    member({{"objectId", "uye_1"}, {"uname", "Elif Demir"}, {"branchname", "Merkez Şube"}, {"isCustomer", true},
            {"isWoman", true}, {"antrenoradi", "Deniz Aksoy"}, {"coachId", "koc_deniz"}, {"gsmNo", "5550000001"}}),
    member({{"objectId", "uye_3"}, {"uname", "Zeynep Arslan"}, {"branchname", "Kadıköy Şube"}, {"isCustomer", false}}),
};

class AntrenorlerdenMusterilerTest : public SectionTest
{
protected:
    void SetUp() override
    {
        SectionTest::SetUp();
        installFilterBar();
        server.route("GET", kCoaches, TestResponse::json(QJsonObject{
            {"success", true},
            {"results", QJsonArray{QJsonObject{{"__className", "_User"}, {"objectId", "koc_deniz"}, {"nameSurname", "Deniz Aksoy"}},
                                   QJsonObject{{"__className", "_User"}, {"objectId", "koc_ece"}, {"nameSurname", "Ece Tunç"}}}}}));
        server.route("GET", kReport, ok(QJsonObject{{"items", kRows}, {"totalCount", 2}}));
        ShellState::profilePageOverride = [this](const QString &id) {
            profiles << id;
            return new QWidget;
        };
    }

    AntrenorlerdenMusteriler *open()
    {
        auto *report = show(new AntrenorlerdenMusteriler);
        EXPECT_TRUE(waitUntil([this] { return !requestsTo(kReport).isEmpty() && table() && table()->model()->itemCount() == 2; }));
        return report;
    }
    ResponsiveTable *table() const
    {
        auto *content = section ? section->findChild<ReportContent *>() : nullptr;
        return content ? content->table() : nullptr;
    }
    QWidget *cell(int row, int column)
    {
        QWidget *widget = nullptr;
        waitUntil([&] { return (widget = table()->cellWidget(row, column)) != nullptr; });
        return widget;
    }
    QHash<QString, QString> lastQuery() const
    {
        QHash<QString, QString> values;
        for (const auto &[key, value] : requestsTo(kReport).last().queryItems())
            values.insert(key, value);
        return values;
    }

    QStringList profiles;
};

}  // namespace

TEST_F(AntrenorlerdenMusterilerTest, OpeningLoadsTheCoachesThenAsksForAllMembersOfEveryCoach)
{
    AntrenorlerdenMusteriler *report = open();
    ASSERT_EQ(requestsTo(kCoaches).size(), 1);
    EXPECT_EQ(report->coaches().size(), 2);
    const QHash<QString, QString> query = lastQuery();
    EXPECT_EQ(query.value("customerType"), "all");
    EXPECT_TRUE(query.contains("coachId"));
    EXPECT_EQ(query.value("coachId"), "");
    EXPECT_EQ(query.value("skip"), "0");
    EXPECT_EQ(query.value("limit"), QString::number(report->model()->limit));
    EXPECT_TRUE(query.contains("branch"));
    EXPECT_EQ(query.size(), 5);
    EXPECT_EQ(report->sAuthorities(), (QStringList{"sorvanta-full", "sorvanta-antrenorlerdenMusteriler"}));
}

TEST_F(AntrenorlerdenMusterilerTest, TheFiltersTakeEffectWithTheNextQuery)
{
    AntrenorlerdenMusteriler *report = open();
    const int asked = int(requestsTo(kReport).size());
    SParseDropDown *coaches = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (coaches = shownChild<SParseDropDown>(section, "antrenorSecimi")) != nullptr; }));
    ASSERT_NE(coaches->plainMenu(), nullptr);
    emit coaches->plainMenu()->activated(2);  // after the all-entry: Deniz, Ece
    auto *types = shownChild<SDropDown>(section, "musteriTipiSecimi");
    ASSERT_NE(types, nullptr);
    emit types->activated(2);
    QApplication::processEvents();
    EXPECT_EQ(requestsTo(kReport).size(), asked) << "choosing does not query by itself";
    EXPECT_EQ(report->memberType(), "potansiyel");
    report->refresh();
    ASSERT_TRUE(waitUntil([&] { return requestsTo(kReport).size() == asked + 1; }));
    EXPECT_EQ(lastQuery().value("customerType"), "potansiyel");
    EXPECT_EQ(lastQuery().value("coachId"), "koc_ece");
}

TEST_F(AntrenorlerdenMusterilerTest, RowsLinkTheirMemberAndCoachAndCopyThePhone)
{
    open();
    auto *name = cell(0, 2)->findChild<QLabel *>("uyeBaglantisi");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "Elif Demir");
    EXPECT_NE(cell(0, 2)->findChild<SBadge *>("musteriRozeti"), nullptr);
    EXPECT_EQ(cell(1, 2)->findChild<SBadge *>("musteriRozeti"), nullptr) << "not a member: the name alone";
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::mouseClick(cell(0, 3)->findChild<QLabel *>("antrenorBaglantisi"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return profiles.size() == 2; }));
    EXPECT_EQ(profiles, (QStringList{"uye_1", "koc_deniz"}));

    auto *noCoach = cell(1, 3)->findChild<QLabel *>("antrenorBaglantisi");
    EXPECT_EQ(noCoach->text(), Lang::txt("antrenor_yok"));
    EXPECT_EQ(noCoach->palette().color(QPalette::WindowText), QColor(0x9E, 0x9E, 0x9E));
    QTest::mouseClick(noCoach, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(profiles.size(), 2) << "a row without a coach opens nothing";

    const ReportCell dash = table()->model()->cell(table()->model()->modelRow(1), 4);
    EXPECT_EQ(dash.text, "-");
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(cell(0, 4)->findChild<QLabel *>("telefonBaglantisi"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "5550000001");
    EXPECT_TRUE(toasts().contains(Lang::txt("kopyalandi")));
}

// The member records' masking rule decides: a manager is masked like any other operator.
class MaskedPhoneTest : public AntrenorlerdenMusterilerTest, public ::testing::WithParamInterface<QJsonObject>
{
};

TEST_P(MaskedPhoneTest, AMaskedPhoneIsNeitherCopiedNorConfirmed)
{
    signInStaff(GetParam());
    open();
    QGuiApplication::clipboard()->setText("önceki");
    QTest::mouseClick(cell(0, 4)->findChild<QLabel *>("telefonBaglantisi"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "önceki");
    EXPECT_FALSE(toasts().contains(Lang::txt("kopyalandi")));
}

INSTANTIATE_TEST_SUITE_P(
    Operators, MaskedPhoneTest,
    ::testing::Values(QJsonObject{{"authorities", QJsonObject{{"sorvanta-antrenorlerdenMusteriler", true},
                                                               {"musteri-gsmGizle", true}}}},
                      QJsonObject{{"isManager", true}, {"authorities", QJsonObject{{"musteri-gsmGizle", true}}}}),
    [](const auto &info) { return info.index == 0 ? std::string("desk") : std::string("manager"); });

TEST(AntrenorlerdenMusterilerPrint, MissingValuesPrintAsADash)
{
    EXPECT_EQ(AntrenorlerdenMusteriler::printRow(QJsonObject{{"objectId", "uye_9"}}),
              (QStringList{"uye_9", "-", "-", "-"}));
    EXPECT_EQ(AntrenorlerdenMusteriler::printRow(kRows.first().toObject()),
              (QStringList{"uye_1", "Elif Demir", "Deniz Aksoy", "5550000001"}));
}

TEST_F(AntrenorlerdenMusterilerTest, Screenshots)
{
    for (const bool dark : {false, true}) {
        theme->setDark(dark);
        open();
        cell(0, 4);
        QTest::qWait(50);
        saveScreenshot(&window, QStringLiteral("antrenorlerden-musteriler-%1").arg(dark ? "dark" : "light"));
        delete section;
    }
}
