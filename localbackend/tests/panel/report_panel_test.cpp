#include "core/api/core_user_provider.h"
#include "core/api/provider_controller.h"
#include "core/mixin/report.h"
#include "localbackend/tests/panel/panel_backend_test.h"

namespace {

// An automatic report page over the demo sales report, as a module would write it.
class DemoSalesReport : public QWidget, public AutoReport
{
public:
    std::shared_ptr<CoreReportModel> definition = CoreReportModel::create({.reportName = QStringLiteral("Satışlar")});
    QStringList sAuthorities() override { return {QStringLiteral("free")}; }
    std::shared_ptr<CoreReportModel> model() override { return definition; }
    bool sAllColumnsShow() override { return true; }
    QCoro::Task<RestResult> sOnQuery(std::shared_ptr<CoreReportModel> m) override
    {
        QJsonObject query{{"skip", m->skip},
                          {"limit", m->limit},
                          {"startDate", CoreReportModel::isoText(m->startDate).value_or(QString())},
                          {"endDate", CoreReportModel::isoText(m->endDate).value_or(QString())},
                          {"branch", m->getBranch() ? QJsonValue(*m->getBranch()) : QJsonValue(QJsonValue::Null)},
                          {"orderFilter", m->orderFilter}};
        const ApiRequest request;
        co_return co_await request.get(QStringLiteral("rapor"), QStringLiteral("ornek-satislar"), query);
    }
};

using ReportPanelTest = PanelBackendTest;

TEST_F(ReportPanelTest, DemoReportLoadsTodaysRowsWithEveryKindOfCell)
{
    DemoSalesReport page;
    page.buildReport(&page);
    ReportNotifier *state = page.reportState();
    ASSERT_TRUE(waitUntil([&] { return state->initialized && !state->loading; }));
    ASSERT_FALSE(state->error()) << state->error()->toStdString();

    EXPECT_EQ(state->totalCount, 4);
    EXPECT_EQ(state->items.size(), 4);
    EXPECT_EQ(page.definition->sumArea, "11.500,25");
    EXPECT_TRUE(state->clientSumMatches);
    EXPECT_EQ(page.definition->visibleColumns.size(), 14);

    const ReportRow first = state->items.first();
    EXPECT_EQ(page.definition->printRow(first).mid(0, 3), QStringList({"Aylık üyelik", "1250", "true"}));
    QHash<QString, ReportCell::Kind> kinds;
    for (const AutoReportColumn &column : page.definition->visibleColumns)
        kinds.insert(column.key, column.itemGenerate(first, first.value(column.key), 0).kind);
    EXPECT_EQ(kinds.value("tutar"), ReportCell::Kind::number);
    EXPECT_EQ(kinds.value("odendi"), ReportCell::Kind::icon);
    EXPECT_EQ(kinds.value("personel"), ReportCell::Kind::empty);
    EXPECT_EQ(kinds.value("sube"), ReportCell::Kind::text);
    EXPECT_EQ(kinds.value("uye"), ReportCell::Kind::text);
    EXPECT_EQ(kinds.value("kayitSubesi"), ReportCell::Kind::text);
    EXPECT_EQ(kinds.value("odenen"), ReportCell::Kind::number);
    EXPECT_EQ(kinds.value("kdv"), ReportCell::Kind::number);
    EXPECT_EQ(kinds.value("tutarMetni"), ReportCell::Kind::text);
    // Headers come from the translations of the field keys.
    QStringList headers;
    for (const AutoReportColumn &column : page.definition->visibleColumns)
        headers << column.getHeader();
    for (const QString &header : {QStringLiteral("Tutar"), QStringLiteral("Ödenen"), QStringLiteral("KDV")})
        EXPECT_TRUE(headers.contains(header)) << header.toStdString();
    for (const AutoReportColumn &column : page.definition->visibleColumns)
        EXPECT_NE(column.getHeader(), column.key) << column.key.toStdString() << " has no translation";
}

TEST_F(ReportPanelTest, StaffChooserListComesForTheChosenBranches)
{
    CoreReportModel definition;
    definition.brachList = {ParseObject("Branch", {{"objectId", "br_merkez"}}), ParseObject("Branch", {{"objectId", "br_kadikoy"}})};
    definition.showMultiBranch = true;
    definition.selectedBranchList = {definition.brachList.at(1)};
    const RestResult none = runTask(CoreUserProvider().getReportStaffList(definition.getBranch()));
    ASSERT_TRUE(none.success);
    EXPECT_TRUE(none.items.isEmpty());

    definition.selectedBranchList = {definition.brachList.at(0)};
    const RestResult staff = runTask(CoreUserProvider().getReportStaffList(definition.getBranch()));
    ASSERT_TRUE(staff.success);
    ASSERT_EQ(staff.items.size(), 2);
    EXPECT_EQ(staff.items.first().getString("nameSurname"), "Ayşe Yılmaz");
}

}  // namespace
