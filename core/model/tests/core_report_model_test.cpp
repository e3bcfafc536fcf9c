#include "core/model/core_report_model.h"

#include "core/controls/s_text_input.h"
#include "core/lang/lang.h"
#include "core/template.h"
#include "tests/support/rest_test.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

QJsonObject describe(const QString &name, const QString &type, const QString &table = {})
{
    QJsonObject d{{"name", name}, {"type", type}};
    if (!table.isEmpty())
        d.insert("pointer", QJsonObject{{"table", table}});
    return d;
}

struct CellCase
{
    std::string name;
    QString key;
    std::optional<QJsonObject> description;  // none: the row has no "__schemaData"
    QJsonValue value;
    ReportCell::Kind kind;
    QString text;  // the drawn text (icon name for icons, address for avatars)
    QString printed;
    QList<QPair<QString, QString>> fields = {};
};

class ReportCellTest : public ::testing::TestWithParam<CellCase>
{
};

TEST_P(ReportCellTest, CellAndTextFollowTheFieldsType)
{
    const CellCase &c = GetParam();
    ReportRow row{{c.key, c.value}};
    if (c.description)
        row.insert("__schemaData", QJsonArray{describe("other", "number"), *c.description});
    const AutoReportColumn column(c.key);

    const ReportCell cell = column.itemGenerate(row, c.value, 0);
    EXPECT_EQ(cell.kind, c.kind);
    switch (cell.kind) {
    case ReportCell::Kind::icon:
        EXPECT_EQ(cell.icon.name(), c.text);
        break;
    case ReportCell::Kind::avatar:
        EXPECT_EQ(cell.avatarUrl, c.text);
        break;
    default:
        EXPECT_EQ(cell.text, c.text);
    }
    EXPECT_EQ(cell.fields, c.fields);
    EXPECT_EQ(column.itemValue(c.key, row, c.value), c.printed);
}

using K = ReportCell::Kind;
const QJsonObject kPointerOne{{"__type", "Pointer"}, {"className", "Uye"}, {"objectId", "u1"}, {"ad", "Elif"}};

INSTANTIATE_TEST_SUITE_P(
    Types, ReportCellTest,
    ::testing::Values(
        CellCase{"plain_number_without_schema", "tutar", std::nullopt, 12.5, K::text, "12.5", "12.5"},
        CellCase{"plain_flag_without_schema", "aktif", std::nullopt, true, K::text, "true", "true"},
        CellCase{"text", "ad", describe("ad", "string"), "Elif", K::text, "Elif", "Elif"},
        CellCase{"missing_type_is_text", "ad", QJsonObject{{"name", "ad"}}, "Elif", K::text, "Elif", "Elif"},
        CellCase{"number", "tutar", describe("tutar", "number"), 1234.5, K::number, "1234.5", "1234.5"},
        CellCase{"whole_number", "adet", describe("adet", "number"), 3, K::number, "3", "3"},
        CellCase{"true", "aktif", describe("aktif", "boolean"), true, K::icon, "check_circle", "true"},
        CellCase{"false", "aktif", describe("aktif", "boolean"), false, K::icon, "cancel", "false"},
        CellCase{"flag_missing", "aktif", describe("aktif", "boolean"), QJsonValue(), K::empty, "", ""},
        CellCase{"date", "tarih", describe("tarih", "date"), "2024-05-01T09:30:00", K::text, "01-05-2024 09:30",
                 "01-05-2024 09:30"},
        CellCase{"date_missing", "tarih", describe("tarih", "date"), QJsonValue(), K::empty, "", ""},
        CellCase{"date_unreadable_falls_back", "tarih", describe("tarih", "date"), "yarın", K::text, "yarın",
                 "yarın"},
        CellCase{"date_as_map_falls_back", "tarih", describe("tarih", "date"), QJsonObject{{"a", 1}}, K::text,
                 "{\"a\":1}", "{\"a\":1}"},
        CellCase{"user_pointer_blank", "personel", describe("personel", "pointer", "_User"), "usr_1", K::empty, "",
                 ""},
        CellCase{"branch_id", "sube", describe("sube", "pointer", "Branch"), "br_1", K::text, "br_1", ""},
        CellCase{"branch_map", "sube", describe("sube", "pointer", "Branch"),
                 QJsonObject{{"objectId", "br_1"}, {"branchName", "Merkez"}}, K::text, "Merkez", "Merkez"},
        CellCase{"branch_number_falls_back", "sube", describe("sube", "pointer", "Branch"), 7, K::text, "7", ""},
        CellCase{"branch2_map", "sube", describe("sube", "pointer", "Branch2"),
                 QJsonObject{{"objectId", "br_1"}, {"branchName", "Merkez"}, {"city", "İzmir"}}, K::fields, "",
                 "Merkez", {{"branchName", "Merkez"}, {"city", "İzmir"}}},
        CellCase{"branch2_id_falls_back", "sube", describe("sube", "pointer", "Branch2"), "br_1", K::empty, "",
                 "br_1"},
        CellCase{"pointer_one_field", "uye", describe("uye", "pointer", "Uye"), kPointerOne, K::text, "Elif",
                 "Elif"},
        CellCase{"pointer_null_field", "uye", describe("uye", "pointer", "Uye"),
                 QJsonObject{{"objectId", "u1"}, {"not", QJsonValue::Null}}, K::text, "-", ""},
        CellCase{"pointer_id_only", "uye", describe("uye", "pointer", "Uye"), "u1", K::empty, "", ""},
        CellCase{"pointer_several_fields", "uye", describe("uye", "pointer", "Uye"),
                 QJsonObject{{"objectId", "u1"}, {"__className", "Uye"}, {"ad", "Elif"}, {"tel", QJsonValue::Null}},
                 K::fields, "", "Elif, -", {{"ad", "Elif"}, {"tel", "-"}}},
        CellCase{"avatar_address", "avatar", std::nullopt, "http://127.0.0.1/a.png", K::avatar,
                 "http://127.0.0.1/a.png", "http://127.0.0.1/a.png"},
        CellCase{"avatar_other_map_is_plain", "avatar", std::nullopt, QJsonObject{{"x", 1}}, K::text, "{\"x\":1}",
                 "{\"x\":1}"},
        CellCase{"empty_value", "tutar", describe("tutar", "number"), QJsonValue::Null, K::empty, "", ""}),
    CaseName());

TEST(ReportCellTest, DescribedPointerAvatarShowsNameAndLook)
{
    const QJsonObject value{{"__type", "Pointer"}, {"nameSurname", "Elif Demir"}, {"avatarUrl", "a.png"}, {"isWoman", true}};
    const ReportCell cell = AutoReportColumn(QStringLiteral("profileAvatar")).itemGenerate({{"profileAvatar", value}}, value, 0);
    EXPECT_EQ(cell.kind, ReportCell::Kind::avatar);
    EXPECT_EQ(cell.avatarName, "Elif Demir");
    EXPECT_EQ(cell.avatarUrl, "a.png");
    EXPECT_TRUE(cell.avatarWoman);
}

TEST(ReportCellTest, LookOfNumbersFlagsAndDates)
{
    const ReportRow row{{"__schemaData", QJsonArray{describe("t", "number"), describe("f", "boolean"), describe("d", "date")}}};
    EXPECT_TRUE(AutoReportColumn("t").itemGenerate(row, 1, 0).alignment & Qt::AlignTrailing);
    EXPECT_EQ(AutoReportColumn("f").itemGenerate(row, true, 0).iconColor, Template::colorGreen);
    EXPECT_EQ(AutoReportColumn("f").itemGenerate(row, false, 0).iconColor, QColor::fromRgba(0xFFF44336));
    EXPECT_EQ(AutoReportColumn("d").itemGenerate(row, "2024-05-01T09:30:00", 0).color, QColor::fromRgba(0xFF9E9E9E));
}

TEST(ReportCellTest, ColumnBuildersWin)
{
    AutoReportColumn column(QStringLiteral("ad"));
    column.valueBuilder = [](ReportFieldReader read, QJsonValue value) {
        return value.toString() + "/" + read("soyad").toString();
    };
    QJsonValue fullRow;
    column.itemBuilder = [&](QWidget *, ReportFieldReader read, int index, QJsonValue, std::optional<QJsonObject> d) {
        fullRow = read("get_full_row");
        EXPECT_EQ(index, 4);
        EXPECT_TRUE(d.has_value());
        return nullptr;
    };
    const ReportRow row{{"ad", "Elif"}, {"soyad", "Demir"}, {"__schemaData", QJsonArray{describe("ad", "number")}}};
    EXPECT_EQ(column.itemValue("ad", row, "Elif"), "Elif/Demir");
    const ReportCell cell = column.itemGenerate(row, "Elif", 4);
    ASSERT_EQ(cell.kind, ReportCell::Kind::widget);
    cell.widget(nullptr);
    EXPECT_EQ(fullRow.toObject(), row);
}

TEST(ReportCellTest, HeaderIsTheTitleOrTheKeysTranslation)
{
    AutoReportColumn column(QStringLiteral("tutar"));
    EXPECT_EQ(column.getHeader(), Lang::txt("tutar"));
    column.header = QStringLiteral("Tutar (TL)");
    EXPECT_EQ(column.getHeader(), "Tutar (TL)");
}

// ---- Definition ----

struct BranchCase
{
    std::string name;
    int offered;
    bool multi;
    QList<QString> chosen;
    std::optional<QString> selected;
    std::optional<QString> expected;
};

class ReportBranchTest : public ::testing::TestWithParam<BranchCase>
{
};

ParseObject branch(const QString &id)
{
    return ParseObject(QStringLiteral("Branch"), QJsonObject{{"objectId", id}, {"branchName", id}});
}

TEST_P(ReportBranchTest, BranchValueOfTheCall)
{
    const BranchCase &c = GetParam();
    CoreReportModel m;
    for (int i = 0; i < c.offered; ++i)
        m.brachList.append(branch(QStringLiteral("b%1").arg(i)));
    m.showMultiBranch = c.multi;
    for (const QString &id : c.chosen)
        m.selectedBranchList.append(branch(id));
    if (c.selected)
        m.selectedBranch = branch(*c.selected);
    EXPECT_EQ(m.getBranch(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportBranchTest,
    ::testing::Values(BranchCase{"single_chosen", 2, false, {}, "b1", "b1"},
                      BranchCase{"single_all", 2, false, {}, std::nullopt, std::nullopt},
                      BranchCase{"multi_list", 3, true, {"b0", "b2"}, std::nullopt, "[\"b0\",\"b2\"]"},
                      BranchCase{"multi_none_chosen", 3, true, {}, std::nullopt, "[]"},
                      BranchCase{"multi_with_one_branch_uses_the_choice", 1, true, {"b0"}, "b0", "b0"}),
    CaseName());

TEST(CoreReportModelTest, SmallReaders)
{
    CoreReportModel m;
    EXPECT_EQ(m.getGender(), std::nullopt);
    m.gender = QStringLiteral("female");
    EXPECT_EQ(m.getGender(), "female");
    m.selectedStaff = {ParseObject("_User", {{"objectId", "s1"}}), ParseObject("_User", {}),
                       ParseObject("_User", {{"objectId", "s2"}})};
    EXPECT_EQ(m.getStaff(), "[\"s1\",\"s2\"]");
    m.extraCheckItems = {{"a", "A", true}, {"b", "B", false}, {"c", "C", true}};
    EXPECT_EQ(m.getCheckedItemIdList(), QStringList({"a", "c"}));
}

TEST(CoreReportModelTest, EmptyJsonGivesTheReadingDefaults)
{
    const auto m = CoreReportModel::fromJson({});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->listLimit, "10");
    EXPECT_EQ(m->dateFilter, "onedate");
    EXPECT_EQ(m->gender, "all");
    EXPECT_TRUE(m->allColumnsShow);
    EXPECT_FALSE(m->startDate);
    EXPECT_FALSE(m->endDate);
}

TEST(CoreReportModelTest, WrongTypeIsNotRepaired)
{
    EXPECT_FALSE(CoreReportModel::fromJson({{"useScroll", "yes"}}));
    EXPECT_FALSE(CoreReportModel::fromJson({{"startDate", "dün"}}));
}

TEST(CoreReportModelTest, CopyThroughJsonKeepsFiltersAndLosesLocalState)
{
    auto m = CoreReportModel::create({.listLimit = QStringLiteral("50"), .reportName = QStringLiteral("Satışlar")});
    m->startDate = QDateTime(QDate(2024, 5, 1), QTime(0, 0));
    m->endDate = QDateTime(QDate(2024, 5, 31), QTime(23, 59, 59));
    m->brachList = {branch("b1"), branch("b2")};
    m->selectedBranch = branch("b2");
    m->extraCheckItems = {{"a", "A", true}};
    m->userSelectedColumns = {QStringLiteral("ad")};
    m->selectedStaff = {ParseObject("_User", {{"objectId", "s1"}})};
    m->declaredColumns = {AutoReportColumn(QStringLiteral("ad"))};
    m->setAutoPrinterData([] { return QString(); }, {}, {}, {});

    const QJsonObject json = m->toJson();
    EXPECT_EQ(json.value("startDate").toString(), "2024-05-01T00:00:00.000");
    const auto copy = CoreReportModel::fromJson(json);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->startDate, m->startDate);
    EXPECT_EQ(copy->endDate, m->endDate);
    EXPECT_EQ(copy->brachList, m->brachList);
    EXPECT_EQ(copy->selectedBranch, m->selectedBranch);
    EXPECT_EQ(copy->extraCheckItems, m->extraCheckItems);
    EXPECT_EQ(copy->listLimit, "50");
    EXPECT_EQ(copy->reportName, "Satışlar");
    EXPECT_EQ(copy->userSelectedColumns, m->userSelectedColumns);
    EXPECT_TRUE(copy->printActive);
    EXPECT_TRUE(copy->selectedStaff.isEmpty());
    EXPECT_TRUE(copy->declaredColumns.isEmpty());
    EXPECT_FALSE(copy->printTitle);
}

TEST(CoreReportModelTest, StartOnTheCurrentMonth)
{
    const QDate today = QDate::currentDate();
    auto controller = std::make_shared<STextController>();
    const auto m = CoreReportModel::create({.startDateController = controller, .startDateMonth = true});
    const QDate first(today.year(), today.month(), 1);
    EXPECT_FALSE(m->useStandartDate);
    EXPECT_EQ(m->dateFilter, "mounth");
    EXPECT_EQ(m->selectedMount, QString::number(today.month()));
    EXPECT_EQ(m->startDate, QDateTime(first, QTime(0, 0)));
    EXPECT_EQ(m->endDate, QDateTime(QDate(today.year(), today.month(), today.daysInMonth()), QTime(23, 59, 59)));
    EXPECT_EQ(controller->text(), first.toString(Qt::ISODate) + " 00:00:00.000");
}

}  // namespace

namespace {

TEST(CoreReportModelTest, TodayOnlyFinanceUserGetsTodayElseTheMonthApplies)
{
    const QDate today = QDate::currentDate();
    AccountService::setCurrentAccount(std::make_shared<AccountModel>(
        "1001", QDateTime::currentDateTimeUtc(), "token",
        ParseObject("_User", {{"authorities", QJsonObject{{"finans-sadeceBugunFinansKayitlari", true}}}})));
    auto restricted = CoreReportModel::create({.sadeceBugunFinansKontrol = true, .startDateMonth = true});
    EXPECT_EQ(restricted->dateFilter, "onedate");
    EXPECT_EQ(restricted->startDate, QDateTime(today, QTime(0, 0)));
    EXPECT_EQ(restricted->endDate, QDateTime(today, QTime(23, 59, 59)));

    AccountService::setCurrentAccount(std::make_shared<AccountModel>(
        "1001", QDateTime::currentDateTimeUtc(), "token", ParseObject("_User", {{"authorities", QJsonObject{}}})));
    auto free = CoreReportModel::create({.sadeceBugunFinansKontrol = true, .startDateMonth = true});
    EXPECT_EQ(free->dateFilter, "mounth");
    AccountService::setCurrentAccount(nullptr);
}

}  // namespace
