#include "core/lang/lang.h"
#include "core/notifier/report_notifier.h"
#include "tests/support/rest_test.h"
#include "tests/support/sign_in.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QJsonObject row(const QString &sube, const QString &durum, const QJsonValue &tutar, const QString &ad = {},
                const QString &yon = {})
{
    QJsonObject r{{"sube", sube}, {"durum", durum}, {"tutar", tutar}, {"ad", ad}};
    if (!yon.isEmpty())
        r.insert("yon", yon);
    return r;
}

// An automatic report whose query answers with the rows the test sets, recording the paging
// window of every query.
class ReportColumnsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        signInStaff(QJsonObject{{"isAdmin", true}});
        model->autoReport = true;
        model->allColumnsShow = true;
        model->listLimit = QStringLiteral("all");
        model->useStandartDate = false;
        state.setModel(model);
        state.initAuto([] { return QStringList{"free"}; }, {}, {}, {},
                       [this](std::shared_ptr<CoreReportModel> m) -> QCoro::Task<RestResult> {
                           windows.append({m->skip, m->limit});
                           RestResult result;
                           result.success = true;
                           QJsonArray items;
                           const int end = m->limit == 0 ? int(rows.size()) : std::min<int>(rows.size(), m->skip + m->limit);
                           for (int i = m->skip; i < end; ++i)
                               items.append(rows.at(i));
                           QJsonObject map{{"items", items},
                                           {"totalCount", rows.size()},
                                           {"sumField", "tutar"},
                                           {"sumSignField", "yon"},
                                           {"columns", QJsonArray{"sube", "durum", "tutar", "ad"}}};
                           if (serverSum)
                               map.insert("sum", *serverSum);
                           result.result = map;
                           co_return result;
                       });
    }
    void TearDown() override { AccountService::setCurrentAccount(nullptr); }

    void list()
    {
        QCoro::waitFor(state.tumKayitlariGetir());
    }
    QStringList shown(const QString &key) const
    {
        QStringList texts;
        for (const ReportRow &r : state.items)
            texts << state.sutunMetni(key, r);
        return texts;
    }
    // The table's lines: "G<level>:<value>(<count>)" for a group, the row's name otherwise.
    QStringList lines() const
    {
        QStringList out;
        for (const ReportEntry &entry : state.gorunenSatirlar()) {
            if (entry.isGroup())
                out << QStringLiteral("G%1:%2(%3)").arg(entry.group->level).arg(entry.group->value).arg(entry.group->count);
            else
                out << state.items.at(entry.row).value("ad").toString();
        }
        return out;
    }

    std::shared_ptr<CoreReportModel> model = std::make_shared<CoreReportModel>();
    ReportNotifier state;
    QList<QJsonObject> rows{row("Merkez", "Aktif", 100, "Ali"), row("Merkez", "Pasif", 50, "ali"),
                            row(QString::fromUtf8("Şube 2"), "Aktif", 25, "Veli")};
    std::optional<double> serverSum = 175;
    QList<QPair<int, int>> windows;
};

TEST_F(ReportColumnsTest, FilterShowsTheKeptRowsWithTheirOwnCountAndSum)
{
    list();
    ASSERT_TRUE(state.sutunFiltresiKullanilabilir());
    EXPECT_EQ(state.totalCount, 3);
    state.sutunFiltresiAyarla("sube", QStringList{"Merkez"});
    EXPECT_EQ(shown("ad"), QStringList({"Ali", "ali"}));
    EXPECT_EQ(state.totalCount, 2);
    EXPECT_EQ(model->sumArea, "150,00");
    // A sort alone does not count as filtering: the server's count and sum come back.
    state.siralamaAyarla(QStringLiteral("tutar"));
    state.sutunFiltresiAyarla("sube", std::nullopt);
    EXPECT_EQ(shown("ad"), QStringList({"Veli", "ali", "Ali"}));
    EXPECT_EQ(state.totalCount, 3);
    EXPECT_EQ(model->sumArea, "175,00");
}

TEST_F(ReportColumnsTest, NoSumWhileFilteringWhenTheOwnTotalDiffersFromTheServers)
{
    serverSum = 999;
    list();
    EXPECT_FALSE(state.clientSumMatches);
    state.sutunFiltresiAyarla("sube", QStringList{"Merkez"});
    EXPECT_EQ(state.totalCount, 2);
    EXPECT_FALSE(model->sumArea.has_value());
}

TEST_F(ReportColumnsTest, MatchingIsExactAndCountsFollowTheOtherColumnsFilters)
{
    list();
    state.sutunFiltresiAyarla("ad", QStringList{"Ali"});
    EXPECT_EQ(shown("ad"), QStringList({"Ali"}));
    state.sutunFiltresiAyarla("ad", std::nullopt);

    state.sutunFiltresiAyarla("durum", QStringList{"Aktif"});
    state.sutunFiltresiAyarla("sube", QStringList{"Merkez"});
    // Counting "sube" ignores its own filter but keeps the "durum" one.
    EXPECT_EQ(state.degerSayilari("sube"),
              (QList<QPair<QString, int>>{{"Merkez", 1}, {QString::fromUtf8("Şube 2"), 1}}));
    EXPECT_EQ(state.degerSayilari("durum"), (QList<QPair<QString, int>>{{"Aktif", 1}, {"Pasif", 1}}));
    // The filters keep their first order; changing one keeps its place.
    state.sutunFiltresiAyarla("durum", QStringList{"Aktif", "Pasif"});
    ASSERT_EQ(state.sutunFiltreleri.size(), 2);
    EXPECT_EQ(state.sutunFiltreleri.at(0).key, "durum");
}

TEST_F(ReportColumnsTest, LeavingPageSizeAllClearsFiltersSortAndGroupingAtTheNextAnswer)
{
    list();
    state.sutunFiltresiAyarla("sube", QStringList{"Merkez"});
    state.siralamaAyarla(QStringLiteral("tutar"), false);
    state.gruplamaEkle("durum");
    model->listLimit = QStringLiteral("20");
    EXPECT_EQ(state.sutunFiltreleri.size(), 1) << "nothing changes before the answer";
    QCoro::waitFor(state.fetch());
    QCoreApplication::processEvents();
    EXPECT_TRUE(state.sutunFiltreleri.isEmpty());
    EXPECT_FALSE(state.siralamaSutunu.has_value());
    EXPECT_TRUE(state.gruplamaSutunlari.isEmpty());
    EXPECT_EQ(state.items.size(), 3);
}

TEST_F(ReportColumnsTest, FetchingEverythingAsksWithoutPagingAndKeepsStoredFiltersAcrossReloads)
{
    model->listLimit = QStringLiteral("2");
    QCoro::waitFor(state.fetch());
    QCoreApplication::processEvents();
    EXPECT_FALSE(state.sutunFiltresiKullanilabilir());
    EXPECT_FALSE(state.butunKayitlarEkranda());
    EXPECT_TRUE(QCoro::waitFor(state.tumKayitlariGetir()));
    EXPECT_EQ(windows.last(), qMakePair(0, 0));
    EXPECT_TRUE(state.butunKayitlarEkranda());
    state.sutunFiltresiAyarla("sube", QStringList{"Merkez"});
    rows.append(row("Merkez", "Aktif", 1, "Yeni"));
    list();
    EXPECT_EQ(shown("ad"), QStringList({"Ali", "ali", "Yeni"}));
}

TEST_F(ReportColumnsTest, NestedGroupsWithCountsSumsAndCollapsing)
{
    rows = {row("Merkez", "Aktif", 100, "A1"), row("Merkez", "Pasif", 50, "P1"), row("Merkez", "Aktif", 1, "A2"),
            row(QString::fromUtf8("Şube 2"), "Aktif", 25, "A3")};
    serverSum = 176;
    list();
    state.gruplamaEkle("sube");
    state.gruplamaEkle("durum");
    EXPECT_EQ(lines(), QStringList({"G0:Merkez(3)", "G1:Aktif(2)", "A1", "A2", "G1:Pasif(1)", "P1",
                                    QString::fromUtf8("G0:Şube 2(1)"), "G1:Aktif(1)", "A3"}));
    const RaporGrubu merkez = *state.gorunenSatirlar().at(0).group;
    EXPECT_EQ(merkez.sums, (QList<QPair<QString, double>>{{"tutar", 151}}));
    EXPECT_EQ(merkez.key, QString(QChar(1)) + "sube=Merkez");
    EXPECT_EQ(state.grupToplamSutunlari(), QStringList{"tutar"});

    // Dropped on the first chip, "durum" becomes the outer level.
    state.gruplamaEkle("durum", 0);
    EXPECT_EQ(state.gruplamaSutunlari, QStringList({"durum", "sube"}));
    EXPECT_EQ(lines().first(), "G0:Aktif(3)");

    state.gruplamaEkle("sube", 0);
    state.grubuAcKapa(merkez.key);
    EXPECT_EQ(lines(), QStringList({"G0:Merkez(3)", QString::fromUtf8("G0:Şube 2(1)"), "G1:Aktif(1)", "A3"}));
    state.tumGruplariAcKapa(false);
    EXPECT_EQ(lines(), QStringList({"G0:Merkez(3)", QString::fromUtf8("G0:Şube 2(1)")}));
    state.tumGruplariAcKapa(true);
    EXPECT_EQ(lines().size(), 9);
}

TEST_F(ReportColumnsTest, GroupOrderFollowsADescendingSortOfItsColumnAndEmptyValuesGoLast)
{
    rows = {row("B", "x", 1, "b"), row("", "x", 1, "bos"), row("A", "x", 1, "a")};
    serverSum = 3;
    list();
    state.gruplamaEkle("sube");
    EXPECT_EQ(lines(), QStringList({"G0:A(1)", "a", "G0:B(1)", "b", "G0:(1)", "bos"}));
    EXPECT_EQ(state.gorunenSatirlar().at(4).group->etiket(),
              state.sutunAdi("sube") + ": " + Lang::txt("sutun_filtresi_bos"));
    state.siralamaAyarla(QStringLiteral("ad"), false);
    EXPECT_EQ(lines().first(), "G0:A(1)") << "another column's sort leaves the group order ascending";
    state.siralamaAyarla(QStringLiteral("sube"), false);
    EXPECT_EQ(lines(), QStringList({"G0:(1)", "bos", "G0:B(1)", "b", "G0:A(1)", "a"}));
}

TEST_F(ReportColumnsTest, GroupSumsReadAmountTextsAndAddOutRows)
{
    rows = {row("M", "x", "1.250,00 TL", "a", "out"), row("M", "x", 10, "b")};
    serverSum.reset();
    list();
    state.gruplamaEkle("sube");
    EXPECT_EQ(state.gorunenSatirlar().at(0).group->sums, (QList<QPair<QString, double>>{{"tutar", 1260}}));
}

TEST_F(ReportColumnsTest, PrintLinesListEveryGroupOpenWithSumsUnderTheirColumns)
{
    rows = {row("Merkez", "Aktif", 100, "A1"), row("Merkez", "Pasif", 50, "P1")};
    serverSum = 150;
    list();
    state.gruplamaEkle("sube");
    state.tumGruplariAcKapa(false);
    state.printItems = state.items;
    const QList<ReportEntry> entries = state.ciktiSatirlari();
    ASSERT_EQ(entries.size(), 3);
    const QStringList group = state.ciktiSatiri(entries.at(0));
    ASSERT_EQ(group.size(), 4);
    EXPECT_EQ(group.at(0), state.sutunAdi("sube") + ": Merkez (" +
                               Lang::txt("sutun_gruplama_kayit").replace("{sayi}", "2") + ")");
    EXPECT_EQ(group.at(2), "150,00");
    EXPECT_EQ(state.ciktiSatiri(entries.at(1)), QStringList({"Merkez", "Aktif", "100", "A1"}));
}

// A report drawing its own cells: it offers the column filter only once its body has drawn.
TEST(ReportColumnsItemBuiltTest, HostCellsGiveTheTextsOnceTheBodyHasDrawn)
{
    signInStaff(QJsonObject{{"isAdmin", true}});
    auto model = std::make_shared<CoreReportModel>();
    model->listLimit = QStringLiteral("all");
    model->useStandartDate = false;
    ReportNotifier state;
    state.setModel(model);
    state.init([] { return QStringList{"free"}; }, {}, {}, {},
               {ReportHeader{"a", "Ad"}, ReportHeader{"b", ""}, ReportHeader{"c", "Tutar"}},
               [](QWidget *, const ReportRow &r) {
                   ReportCell number;
                   number.kind = ReportCell::Kind::number;
                   number.text = r.value("t").toString();
                   return QList<ReportCell>{ReportCell::ofText(r.value("ad").toString()), {}, number};
               },
               [](std::shared_ptr<CoreReportModel>) -> QCoro::Task<RestResult> {
                   RestResult result;
                   result.success = true;
                   result.result = QJsonObject{
                       {"items", QJsonArray{QJsonObject{{"ad", "Zeynep"}, {"t", "1.234,50 TL"}},
                                            QJsonObject{{"ad", "Ayşe"}, {"t", "999,00 TL"}}}},
                       {"totalCount", 2}};
                   co_return result;
               },
               {}, {});
    QCoro::waitFor(state.tumKayitlariGetir());
    EXPECT_FALSE(state.sutunFiltresiDestekli());
    EXPECT_TRUE(state.eskiHucreler(state.items.first()).isEmpty());

    QWidget body;
    state.contentContext = &body;
    EXPECT_TRUE(state.sutunFiltresiKullanilabilir());
    const QList<ReportHeader> headers = state.filtreliBasliklar();
    EXPECT_EQ(headers.at(0).key, "#0");
    EXPECT_TRUE(headers.at(0).sutunBasligi);
    EXPECT_FALSE(headers.at(1).sutunBasligi);
    EXPECT_EQ(state.sutunAdi("#2"), "Tutar");
    EXPECT_EQ(state.grupToplamSutunlari(), QStringList{"#2"});
    state.siralamaAyarla(QStringLiteral("#2"));
    EXPECT_EQ(state.sutunMetni("#0", state.items.first()), QString::fromUtf8("Ayşe"));
    AccountService::setCurrentAccount(nullptr);
}

}  // namespace
