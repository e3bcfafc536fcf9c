// The column header, filter window, filter strip and grouping strip on a running report page,
// against the loopback test server.

#include "core/api/provider_controller.h"
#include "core/controls/responsive_table.h"
#include "core/controls/s_button.h"
#include "core/init_app.h"
#include "core/lang/lang.h"
#include "core/mixin/report.h"
#include "core/module/providers.h"
#include "core/module/theme_manager.h"
#include "core/notifier/branch_notifier.h"
#include "core/notifier/theme_notifier.h"
#include "core/template.h"
#include "core/theme/theme_applier.h"
#include "core/view/report/report_content.h"
#include "core/view/report/sutun_filtresi.h"
#include "core/view/report/sutun_gruplama.h"
#include "core/view/report/tests/report_test_helpers.h"
#include "template/tests/all_templates.h"
#include "tests/support/report_rest_test.h"
#include "tests/support/screenshots.h"
#include "tests/support/sign_in.h"
#include "tests/support/widget_input.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTimer>
#include <QWindow>
#include <QHeaderView>
#include <QVBoxLayout>

using namespace ReportTestHelpers;

namespace {

// Lets queued calls, zero timers and pending layouts run.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const QString kPath = QStringLiteral("/api/1001/rapor/ornek-satislar");

const QStringList kSubeler{QStringLiteral("Merkez"), QStringLiteral("Kadıköy"), QStringLiteral("Beşiktaş")};
const QStringList kDurumlar{QStringLiteral("Aktif"), QStringLiteral("Pasif"), QStringLiteral("Beklemede")};
const QStringList kKodlar{"A", "B", "C", "D", "E", "F"};

// Sale n (from 1): its branch turns every row, its state every three rows, its code every row
// of six; the amount is 10 x n.
QJsonObject satis(int n)
{
    return QJsonObject{{"objectId", QStringLiteral("s%1").arg(n)},
                       {"sube", kSubeler.at(n % 3)},
                       {"durum", kDurumlar.at((n / 3) % 3)},
                       {"kod", kKodlar.at(n % 6)},
                       {"aciklama", QStringLiteral("Satış %1").arg(n)},
                       {"tutar", 10 * n}};
}

QCoro::Task<RestResult> pageQuery(ReportNotifier::ModelPtr model)
{
    const QJsonObject query{{"skip", model->skip}, {"limit", model->limit}};
    const ApiRequest request;
    co_return co_await request.get(QStringLiteral("rapor"), QStringLiteral("ornek-satislar"), query);
}

enum class Kind { automatic, plain };

// The column of a field: its own key on the automatic page, "#" and its place on the page
// that draws its own cells.
const QStringList kFields{"sube", "durum", "kod", "tutar"};

class ReportColumnsPageTest : public ReportRestTest, public ::testing::WithParamInterface<Kind>
{
protected:
    void SetUp() override
    {
        ReportRestTest::SetUp();
        server.route("GET", kPath, [this](const RecordedRequest &request) {
            const int skip = request.query.queryItemValue("skip").toInt();
            const int limit = request.query.queryItemValue("limit").toInt();
            QJsonArray items;
            double total = 0;
            for (int n = 1; n <= rowCount; ++n)
                total += 10 * n;
            const int end = limit == 0 ? rowCount : std::min(rowCount, skip + limit);
            for (int n = skip + 1; n <= end; ++n)
                items.append(satis(n));
            return TestResponse::json(QJsonObject{
                {"success", true},
                {"result", QJsonObject{{"items", items},
                                       {"totalCount", rowCount},
                                       {"sum", total},
                                       {"sumField", "tutar"},
                                       {"columns", QJsonArray{"sube", "durum", "kod", "aciklama", "tutar"}}}}});
        });
    }
    void TearDown() override
    {
        closeDialogs();
        rejectOpenDialogs();
        SutunGruplama::dokunmatikAyarla(false);
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ReportRestTest::TearDown();
    }

    bool automatic() const { return GetParam() == Kind::automatic; }
    QString key(const QString &field) const
    {
        return automatic() ? field : QLatin1Char('#') + QString::number(kFields.indexOf(field));
    }

    // Opens the page with the page size and waits for its first answer.
    void open(const QString &listLimit, int rows, int width = 1200, int height = 800)
    {
        rowCount = rows;
        auto model = CoreReportModel::create({});
        model->listLimit = listLimit;
        const auto authorities = [] { return QStringList{QStringLiteral("free")}; };
        if (automatic()) {
            CoreAutoReportPage::Operations o;
            o.model = model;
            o.query = pageQuery;
            o.authorities = authorities;
            AutoReportColumn sube("sube");
            AutoReportColumn durum("durum");
            durum.header = QStringLiteral("Durum");
            AutoReportColumn kod("kod");
            kod.header = QStringLiteral("Kod");
            kod.width = TableSize(90);
            AutoReportColumn tutar("tutar");
            tutar.width = TableSize(140);
            o.columns = {sube, durum, kod, tutar};
            page = std::make_unique<CoreAutoReportPage>(std::move(o));
        } else {
            CoreReportPage::Operations o;
            o.model = model;
            o.query = pageQuery;
            o.authorities = authorities;
            o.itemWidget = [](QWidget *, const ReportRow &row) {
                ReportCell amount;
                amount.kind = ReportCell::Kind::number;
                amount.text = reportValueText(row.value("tutar"));
                return QList<ReportCell>{ReportCell::ofText(row.value("sube").toString()),
                                         ReportCell::ofText(row.value("durum").toString()),
                                         ReportCell::ofText(row.value("kod").toString()), amount};
            };
            o.tableHeader = {ReportHeader{"#0", QStringLiteral("Şube")}, ReportHeader{"#1", QStringLiteral("Durum")},
                             ReportHeader{"#2", QStringLiteral("Kod")},
                             ReportHeader{"#3", QStringLiteral("Tutar"), true}};
            o.columnWidths = {TableSize(0), TableSize(0), TableSize(90), TableSize(140)};
            o.mobileColumnWidths = o.columnWidths;
            page = std::make_unique<CoreReportPage>(std::move(o));
        }
        page->resize(width, height);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        ASSERT_TRUE(waitUntil([&] { return server.requests().size() >= 1 && !state()->loading; }));
        settle();
    }

    ReportNotifier *state() const { return page->notifier(); }
    ReportContent *content() const { return page->content(); }
    ResponsiveTable *table() const { return content()->table(); }
    QString cell(int row, int column) const
    {
        return table() ? table()->model()->index(row, column).data().toString() : QString();
    }
    int rows() const { return table() ? table()->model()->rowCount() : 0; }
    QStringList column(int column) const
    {
        QStringList texts;
        for (int row = 0; row < rows(); ++row)
            texts << cell(row, column);
        return texts;
    }
    QString lastLimit() const { return server.lastRequest().query.queryItemValue("limit"); }

    SutunBaslik *header(const QString &field) const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (SutunBaslik *h : page->findChildren<SutunBaslik *>()) {
            if (h->key() == key(field))
                return h;
        }
        return nullptr;
    }
    // A tap on the header text.
    void tapHeader(const QString &field)
    {
        SutunBaslik *h = header(field);
        ASSERT_TRUE(h) << field.toStdString();
        QWidget *text = h->findChild<QWidget *>("baslikMetni");
        ASSERT_TRUE(text);
        QTest::mouseClick(h, Qt::LeftButton, {}, text->geometry().center());
        settle();
    }
    void tapFunnel(const QString &field)
    {
        SutunBaslik *h = header(field);
        ASSERT_TRUE(h) << field.toStdString();
        ASSERT_TRUE(h->ikonDugmesi()->isVisible());
        QTest::mouseClick(h->ikonDugmesi(), Qt::LeftButton);
        settle();
    }
    // The open question before every row is loaded.
    static QDialog *confirmQuestion()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(w);
            if (dialog && dialog->objectName() == QLatin1String("confirmDialog") && dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }
    static SutunFiltresiPenceresi *filterWindow()
    {
        DialogOverlay *overlay = openOverlay();
        return overlay ? qobject_cast<SutunFiltresiPenceresi *>(overlay->panel()) : nullptr;
    }
    // Opens the filter window of a column from its header (every row already loaded).
    SutunFiltresiPenceresi *openWindow(const QString &field)
    {
        tapFunnel(field);
        return filterWindow();
    }
    static void press(QWidget *panel, const QString &name)
    {
        auto *button = panel ? panel->findChild<QPushButton *>(name) : nullptr;
        ASSERT_TRUE(button) << name.toStdString();
        ASSERT_TRUE(button->isEnabled()) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
    // A tap on a value's tile in the filter window.
    static void tickValue(SutunFiltresiPenceresi *window, const QString &value)
    {
        QListView *list = window->liste();
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            if (index.data(Qt::UserRole + 1).toString() != value)
                continue;
            list->scrollTo(index);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
            return;
        }
        FAIL() << "no tile " << value.toStdString();
    }
    // A dragged column dropped on a control, as the drag and drop machinery delivers it.
    static bool drop(QWidget *target, const QString &columnKey)
    {
        std::unique_ptr<QMimeData> data(SutunGruplama::mimeVerisi(columnKey));
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        QApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        move.ignore();
        QApplication::sendEvent(target, &move);
        QDropEvent dropped(QPointF(at), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        dropped.ignore();
        QApplication::sendEvent(target, &dropped);
        settle();
        return dropped.isAccepted();
    }
    // The table's lines: "G<level>:<value>(<count>)" for a group row, the branch of a data row.
    QStringList lines() const
    {
        QStringList out;
        const QList<ReportEntry> &entries = content()->shownEntries();
        for (int i = 0; i < entries.size() && i < rows(); ++i) {
            const ReportEntry &entry = entries.at(i);
            if (entry.isGroup())
                out << QStringLiteral("G%1:%2(%3)").arg(entry.group->level).arg(entry.group->value).arg(entry.group->count);
            else
                out << cell(i, 0);
        }
        return out;
    }
    QStringList groupLines() const
    {
        QStringList out;
        for (const QString &line : lines()) {
            if (line.startsWith('G'))
                out << line;
        }
        return out;
    }

    std::unique_ptr<ReportPageBase> page;
    int rowCount = 0;
};

// ---- Header taps ----

TEST_P(ReportColumnsPageTest, HeaderTapsSortAscendingThenDescendingThenNot)
{
    open(QStringLiteral("all"), 12);
    ASSERT_TRUE(header("tutar"));
    EXPECT_TRUE(header("tutar")->ikonDugmesi()->isVisible());
    EXPECT_EQ(header("tutar")->ikon(), Icons::filter_alt_outlined);
    const QStringList unsorted = column(3);

    tapHeader("tutar");
    EXPECT_EQ(state()->siralamaSutunu, key("tutar"));
    EXPECT_TRUE(state()->artan);
    EXPECT_EQ(cell(0, 3), "10");
    EXPECT_EQ(cell(11, 3), "120");
    EXPECT_EQ(header("tutar")->ikon(), Icons::arrow_upward);
    EXPECT_EQ(header("tutar")->ikonRengi(), ThemeApplier::colors().secondary());

    tapHeader("tutar");
    EXPECT_EQ(state()->siralamaSutunu, key("tutar"));
    EXPECT_FALSE(state()->artan);
    EXPECT_EQ(cell(0, 3), "120");
    EXPECT_EQ(header("tutar")->ikon(), Icons::arrow_downward);

    tapHeader("tutar");
    EXPECT_FALSE(state()->siralamaSutunu.has_value());
    EXPECT_EQ(column(3), unsorted);
    EXPECT_EQ(header("tutar")->ikon(), Icons::filter_alt_outlined);
    // Sorting never asked the server.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_P(ReportColumnsPageTest, AllRowsOnTheFirstPageLoadEverythingWithoutAsking)
{
    open(QStringLiteral("20"), 15);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(lastLimit(), "20");
    EXPECT_FALSE(state()->sutunFiltresiKullanilabilir());
    EXPECT_TRUE(state()->butunKayitlarEkranda());
    // Not every row loaded yet: headers are not dragged and no strip is shown.
    EXPECT_FALSE(header("tutar")->suruklenebilir());
    EXPECT_FALSE(content()->groupStrip()->isVisibleTo(page.get()));

    tapHeader("tutar");
    EXPECT_EQ(openOverlay(), nullptr);
    EXPECT_EQ(confirmQuestion(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 2 && !state()->loading; }));
    settle();
    EXPECT_EQ(lastLimit(), "0");
    EXPECT_EQ(server.lastRequest().query.queryItemValue("skip"), "0");
    EXPECT_EQ(state()->model()->listLimit, "all");
    EXPECT_EQ(state()->siralamaSutunu, key("tutar"));
    EXPECT_TRUE(state()->artan);
    EXPECT_EQ(cell(0, 3), "10");
    EXPECT_TRUE(header("tutar")->suruklenebilir());
    EXPECT_TRUE(content()->groupStrip()->isVisibleTo(page.get()));
    ASSERT_TRUE(content()->groupStrip()->ipucu());
    EXPECT_EQ(content()->groupStrip()->ipucu()->text(), Lang::txt("sutun_gruplama_birak"));
}

TEST_P(ReportColumnsPageTest, MoreRowsThanAPageAskFirstAndVazgecChangesNothing)
{
    open(QStringLiteral("20"), 120);
    ASSERT_EQ(rows(), 20);
    tapFunnel("durum");
    QDialog *question = confirmQuestion();
    ASSERT_TRUE(question);
    QStringList texts;
    for (QLabel *label : question->findChildren<QLabel *>())
        texts << label->text();
    EXPECT_EQ(texts, QStringList({Lang::txt("sutun_filtresi_tumu_gerekli_baslik"),
                                  Lang::txt("sutun_filtresi_tumu_gerekli_metin")}));
    auto *no = question->findChild<QPushButton *>("vazgec");
    auto *yes = question->findChild<QPushButton *>("sutun_filtresi_tumunu_getir");
    ASSERT_TRUE(no && yes);
    EXPECT_EQ(no->text(), Lang::txt("vazgec"));
    EXPECT_EQ(no->property("role").toString(), "text");
    EXPECT_EQ(yes->text(), Lang::txt("sutun_filtresi_tumunu_getir"));
    EXPECT_TRUE(yes->isDefault());
    // The quiet refusal comes first, the raised loading last.
    EXPECT_LT(no->x(), yes->x());
    QTest::mouseClick(no, Qt::LeftButton);
    settle();
    EXPECT_EQ(confirmQuestion(), nullptr);
    EXPECT_EQ(openOverlay(), nullptr);
    EXPECT_FALSE(state()->loading);
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_EQ(state()->model()->listLimit, "20");
    EXPECT_EQ(rows(), 20);
    EXPECT_TRUE(state()->sutunFiltreleri.isEmpty());

    // A header tap asks the same; closing the question is a no as well.
    tapHeader("tutar");
    ASSERT_TRUE(confirmQuestion());
    confirmQuestion()->reject();
    settle();
    EXPECT_FALSE(state()->loading);
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_FALSE(state()->siralamaSutunu.has_value());

    // Loading everything opens the window once the rows are there.
    tapFunnel("durum");
    ASSERT_TRUE(confirmQuestion());
    QTest::mouseClick(confirmQuestion()->findChild<QPushButton *>("sutun_filtresi_tumunu_getir"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return filterWindow() != nullptr; }));
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_EQ(lastLimit(), "0");
    EXPECT_EQ(state()->loadedItems.size(), 120);
    EXPECT_EQ(filterWindow()->degerler(), QStringList({"Aktif", "Beklemede", "Pasif"}));
    press(filterWindow(), "iptal");
    EXPECT_EQ(openOverlay(), nullptr);
    EXPECT_EQ(rows(), 120);
}

// ---- Filter window ----

TEST_P(ReportColumnsPageTest, FilterWindowCountsRespectTheOtherColumnsAndItsSearchKeepsTheSelection)
{
    open(QStringLiteral("all"), 36);
    state()->sutunFiltresiAyarla(key("sube"), QStringList{"Merkez"});
    settle();
    ASSERT_EQ(rows(), 12);

    SutunFiltresiPenceresi *window = openWindow("durum");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->findChild<QLabel *>("baslik")->text(), "Durum");
    EXPECT_EQ(window->degerler(), QStringList({"Aktif", "Beklemede", "Pasif"}));
    // Merkez rows (n = 3, 6, ... 36): states by (n / 3) % 3.
    EXPECT_EQ(window->sayi("Aktif"), 4);
    EXPECT_EQ(window->sayi("Pasif"), 4);
    EXPECT_EQ(window->sayi("Beklemede"), 4);
    EXPECT_EQ(window->secim(), window->degerler());
    EXPECT_EQ(window->hepsiKutusu()->checkState(), Qt::Checked);
    EXPECT_EQ(window->liste()->model()->rowCount(), 3);
    EXPECT_EQ(window->liste()->height(), SutunFiltresiPenceresi::kListeYuksekligi);
    // No filter before: nothing to remove.
    EXPECT_EQ(window->findChild<QPushButton *>("kaldir"), nullptr);

    // The search shows fewer values; the "all" tile acts on those only.
    QTest::keyClicks(window->aramaKutusu(), "AKT");
    EXPECT_EQ(window->gorunenDegerler(), QStringList({"Aktif"}));
    EXPECT_EQ(window->liste()->model()->rowCount(), 1);
    EXPECT_EQ(window->secim().size(), 3);
    QTest::mouseClick(window->hepsiKutusu(), Qt::LeftButton);
    EXPECT_EQ(window->hepsiKutusu()->checkState(), Qt::Unchecked);
    EXPECT_EQ(window->secim(), QStringList({"Beklemede", "Pasif"}));
    window->aramaKutusu()->clear();
    EXPECT_EQ(window->gorunenDegerler().size(), 3);
    EXPECT_EQ(window->hepsiKutusu()->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(window->secili("Aktif"));
    press(window, "uygula");
    EXPECT_EQ(openOverlay(), nullptr);

    ASSERT_TRUE(state()->sutunFiltresi(key("durum")));
    EXPECT_EQ(state()->sutunFiltresi(key("durum"))->values, QStringList({"Beklemede", "Pasif"}));
    EXPECT_EQ(rows(), 8);
    EXPECT_EQ(header("durum")->ikon(), Icons::filter_alt);

    // The branch column's counts ignore its own filter and keep the state filter.
    window = openWindow("sube");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->degerler(), QStringList({"Beşiktaş", "Kadıköy", "Merkez"}));
    EXPECT_EQ(window->sayi("Merkez"), 8);
    EXPECT_EQ(window->sayi("Kadıköy"), 8);
    EXPECT_EQ(window->secim(), QStringList({"Merkez"}));
    EXPECT_TRUE(window->findChild<QPushButton *>("kaldir"));
    press(window, "iptal");
    EXPECT_EQ(state()->sutunFiltresi(key("sube"))->values, QStringList({"Merkez"}));
}

TEST_P(ReportColumnsPageTest, ApplyNeedsASelectionAndEverythingSelectedRemovesTheFilter)
{
    open(QStringLiteral("all"), 30);
    SutunFiltresiPenceresi *window = openWindow("kod");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->degerler(), QStringList({"A", "B", "C", "D", "E", "F"}));
    QTest::mouseClick(window->hepsiKutusu(), Qt::LeftButton);
    EXPECT_TRUE(window->secim().isEmpty());
    EXPECT_FALSE(window->uygulaDugmesi()->isEnabled());
    QTest::mouseClick(window->uygulaDugmesi(), Qt::LeftButton);
    EXPECT_TRUE(openOverlay());
    for (const char *value : {"A", "B", "C", "D"})
        tickValue(window, value);
    EXPECT_EQ(window->secim(), QStringList({"A", "B", "C", "D"}));
    EXPECT_EQ(window->hepsiKutusu()->checkState(), Qt::PartiallyChecked);
    ASSERT_TRUE(window->uygulaDugmesi()->isEnabled());
    press(window, "uygula");
    ASSERT_TRUE(state()->sutunFiltresi(key("kod")));
    EXPECT_EQ(rows(), 20);

    // The strip names the column and its first two values.
    SutunFiltresiSeridi *strip = content()->filterStrip();
    ASSERT_TRUE(strip->isVisibleTo(page.get()));
    ASSERT_EQ(strip->cipler().size(), 1);
    EXPECT_EQ(strip->cipler().at(0)->label(), "Kod = A, B +2");
    ASSERT_TRUE(strip->sayac());
    EXPECT_EQ(strip->sayac()->text(),
              Lang::txt("sutun_filtresi_gosterilen").replace("{gosterilen}", "20").replace("{toplam}", "30"));

    // Ticking the rest selects every value: applying removes the filter.
    window = openWindow("kod");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->secim(), QStringList({"A", "B", "C", "D"}));
    tickValue(window, "E");
    tickValue(window, "F");
    EXPECT_EQ(window->hepsiKutusu()->checkState(), Qt::Checked);
    press(window, "uygula");
    EXPECT_EQ(state()->sutunFiltresi(key("kod")), nullptr);
    EXPECT_EQ(rows(), 30);
    EXPECT_FALSE(strip->isVisibleTo(page.get()));

    // The window's sort and grouping buttons.
    window = openWindow("kod");
    press(window, "azalan");
    EXPECT_EQ(state()->siralamaSutunu, key("kod"));
    EXPECT_FALSE(state()->artan);
    window = openWindow("kod");
    EXPECT_TRUE(window->findChild<QPushButton *>("azalan")->property("aktif").toBool());
    EXPECT_FALSE(window->findChild<QPushButton *>("artan")->property("aktif").toBool());
    press(window, "siralamayiKaldir");
    EXPECT_FALSE(state()->siralamaSutunu.has_value());
    window = openWindow("kod");
    EXPECT_EQ(window->findChild<QPushButton *>("siralamayiKaldir"), nullptr);
    EXPECT_EQ(window->findChild<QPushButton *>("grupla")->text(), Lang::txt("sutun_gruplama_grupla"));
    press(window, "grupla");
    EXPECT_EQ(state()->gruplamaSutunlari, QStringList({key("kod")}));
    window = openWindow("kod");
    EXPECT_EQ(window->findChild<QPushButton *>("grupla")->text(), Lang::txt("sutun_gruplama_cikar"));
    press(window, "grupla");
    EXPECT_TRUE(state()->gruplamaSutunlari.isEmpty());
}

TEST_P(ReportColumnsPageTest, FilterWindowScrollsInALowWindowAndKeepsItsActions)
{
    open(QStringLiteral("all"), 12, 1000, 460);
    SutunFiltresiPenceresi *window = openWindow("kod");
    ASSERT_TRUE(window);
    settle();
    DialogOverlay *overlay = openOverlay();
    const QRect room = overlay->rect();
    const QRect apply(window->uygulaDugmesi()->mapTo(overlay, QPoint()), window->uygulaDugmesi()->size());
    EXPECT_TRUE(room.contains(apply)) << apply.y() << " " << room.height();
    EXPECT_LE(window->height(), room.height());
    press(window, "uygula");
    EXPECT_EQ(openOverlay(), nullptr);
}

TEST_P(ReportColumnsPageTest, WhileFilteredTheTotalsBarShowsTheFilteredRows)
{
    open(QStringLiteral("all"), 30);
    auto *count = content()->totalsBar()->findChild<QLabel *>("toplamAdet");
    auto *sum = content()->totalsBar()->findChild<QLabel *>("toplamTutar");
    ASSERT_TRUE(count && sum);
    EXPECT_EQ(count->text(), Lang::txt("toplam") + " 30 " + Lang::txt("adet_veri_bulundu"));
    EXPECT_EQ(sum->text(), Template::toMoney(Template::Any(4650.0)));

    SutunFiltresiPenceresi *window = openWindow("sube");
    ASSERT_TRUE(window);
    QTest::mouseClick(window->hepsiKutusu(), Qt::LeftButton);
    tickValue(window, "Merkez");
    press(window, "uygula");
    // Merkez: n = 3, 6, ... 30, together 10 x 165.
    EXPECT_EQ(count->text(), Lang::txt("toplam") + " 10 " + Lang::txt("adet_veri_bulundu"));
    EXPECT_TRUE(sum->isVisibleTo(page.get()));
    EXPECT_EQ(sum->text(), Template::toMoney(Template::Any(1650.0)));

    // A sort alone shows the server's totals again.
    state()->siralamaAyarla(key("tutar"), false);
    content()->filterStrip()->cipler().at(0)->deleteButton()->click();
    settle();
    EXPECT_EQ(count->text(), Lang::txt("toplam") + " 30 " + Lang::txt("adet_veri_bulundu"));
    EXPECT_EQ(sum->text(), Template::toMoney(Template::Any(4650.0)));
}

// ---- Filter strip ----

TEST_P(ReportColumnsPageTest, FilterStripListsFiltersAndSortAndClearsThem)
{
    open(QStringLiteral("all"), 30);
    SutunFiltresiSeridi *strip = content()->filterStrip();
    EXPECT_FALSE(strip->isVisibleTo(page.get()));
    state()->sutunFiltresiAyarla(key("sube"), QStringList{"Merkez", "Kadıköy"});
    state()->sutunFiltresiAyarla(key("durum"), QStringList{"Aktif"});
    state()->siralamaAyarla(key("tutar"), false);
    settle();
    ASSERT_TRUE(strip->isVisibleTo(page.get()));
    const QList<SChip *> chips = strip->cipler();
    ASSERT_EQ(chips.size(), 3);
    const QString subeName = automatic() ? Lang::txt("sube") : QStringLiteral("Şube");
    const QString tutarName = automatic() ? Lang::txt("tutar") : QStringLiteral("Tutar");
    EXPECT_EQ(chips.at(0)->label(), subeName + " = Merkez, Kadıköy");
    EXPECT_EQ(chips.at(1)->label(), "Durum = Aktif");
    EXPECT_EQ(chips.at(2)->label(), Lang::txt("sutun_filtresi_siralama") + ": " + tutarName);
    EXPECT_EQ(SutunFiltresi::widgetMetni(chips.at(2)), chips.at(2)->label());
    ASSERT_TRUE(strip->sayac());
    const int shown = rows();
    EXPECT_EQ(strip->sayac()->text(), Lang::txt("sutun_filtresi_gosterilen")
                                          .replace("{gosterilen}", QString::number(shown))
                                          .replace("{toplam}", "30"));
    EXPECT_EQ(strip->temizleDugmesi()->text(), Lang::txt("sutun_filtresi_temizle"));
    // The strip stands above the table.
    EXPECT_LT(strip->mapTo(page.get(), QPoint()).y(), table()->mapTo(page.get(), QPoint()).y());

    // Pressing a chip opens its column's window without loading anything.
    QTest::mouseClick(chips.at(1), Qt::LeftButton, {}, QPoint(12, chips.at(1)->height() / 2));
    ASSERT_TRUE(filterWindow());
    EXPECT_EQ(filterWindow()->secim(), QStringList({"Aktif"}));
    press(filterWindow(), "iptal");

    // Deleting the state chip removes that filter only.
    QTest::mouseClick(strip->cipler().at(1)->deleteButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(state()->sutunFiltresi(key("durum")), nullptr);
    ASSERT_TRUE(state()->sutunFiltresi(key("sube")));
    ASSERT_EQ(strip->cipler().size(), 2);

    // Clearing takes the filters and the sort, not the grouping.
    state()->gruplamaEkle(key("durum"));
    settle();
    QTest::mouseClick(strip->temizleDugmesi(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(state()->sutunFiltreleri.isEmpty());
    EXPECT_FALSE(state()->siralamaSutunu.has_value());
    EXPECT_EQ(state()->gruplamaSutunlari, QStringList({key("durum")}));
    EXPECT_FALSE(strip->isVisibleTo(page.get()));
    EXPECT_EQ(server.requests().size(), 1);
}

// ---- Grouping ----

TEST_P(ReportColumnsPageTest, DroppedHeadersGroupTheRowsWithNestedCountsAndSums)
{
    open(QStringLiteral("all"), 20);
    GruplamaSeridi *strip = content()->groupStrip();
    ASSERT_TRUE(strip->isVisibleTo(page.get()));
    EXPECT_TRUE(header("sube")->suruklenebilir());
    // A drop without a column is refused.
    {
        QMimeData other;
        other.setText("sube");
        QDragEnterEvent enter(strip->rect().center(), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        QApplication::sendEvent(strip, &enter);
        EXPECT_FALSE(enter.isAccepted());
    }
    // While a column hovers, the strip lights up.
    {
        std::unique_ptr<QMimeData> data(SutunGruplama::mimeVerisi(key("sube")));
        QDragEnterEvent enter(strip->rect().center(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(strip, &enter);
        EXPECT_TRUE(strip->suruklemeUstunde());
        QDragLeaveEvent leave;
        QApplication::sendEvent(strip, &leave);
        EXPECT_FALSE(strip->suruklemeUstunde());
    }

    ASSERT_TRUE(drop(strip, key("sube")));
    EXPECT_EQ(state()->gruplamaSutunlari, QStringList({key("sube")}));
    // Beşiktaş, Kadıköy, Merkez, every group open.
    EXPECT_EQ(groupLines(), QStringList({"G0:Beşiktaş(7)", "G0:Kadıköy(7)", "G0:Merkez(6)"}));
    EXPECT_EQ(rows(), 23);
    const QString subeName = automatic() ? Lang::txt("sube") : QStringLiteral("Şube");
    const QString tutarName = automatic() ? Lang::txt("tutar") : QStringLiteral("Tutar");
    // Beşiktaş: n = 2, 5, 8, 11, 14, 17, 20.
    EXPECT_EQ(cell(0, 0), subeName + ": Beşiktaş  " + Lang::txt("sutun_gruplama_kayit").replace("{sayi}", "7") + "  " +
                              tutarName + ": " + Template::toMoney(Template::Any(770.0)));
    EXPECT_EQ(cell(0, 2), cell(0, 0));
    EXPECT_EQ(cell(1, 0), "Beşiktaş");
    ASSERT_EQ(strip->cipler().size(), 1);
    EXPECT_EQ(strip->cipler().at(0)->label(), subeName);

    // The state column nests inside; "close all" leaves the outer groups.
    ASSERT_TRUE(drop(strip, key("durum")));
    EXPECT_EQ(state()->gruplamaSutunlari, QStringList({key("sube"), key("durum")}));
    const QStringList nested = groupLines();
    EXPECT_EQ(nested.mid(0, 4), QStringList({"G0:Beşiktaş(7)", "G1:Aktif(3)", "G1:Beklemede(2)", "G1:Pasif(2)"}));
    EXPECT_EQ(nested.size(), 3 + 9);
    ASSERT_EQ(strip->cipler().size(), 2);
    QTest::mouseClick(strip->tumunuKapatDugmesi(), Qt::LeftButton);
    settle();
    EXPECT_EQ(lines(), QStringList({"G0:Beşiktaş(7)", "G0:Kadıköy(7)", "G0:Merkez(6)"}));
    // A tap on a group row opens it: its state groups show, closed as well.
    QTableView *view = table()->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(table()->model()->index(1, 0)).center());
    ASSERT_TRUE(waitUntil([&] { return rows() > 3; }, 1000));
    EXPECT_EQ(lines(), QStringList({"G0:Beşiktaş(7)", "G0:Kadıköy(7)", "G1:Aktif(3)", "G1:Beklemede(2)", "G1:Pasif(2)",
                                    "G0:Merkez(6)"}));
    QTest::mouseClick(strip->tumunuAcDugmesi(), Qt::LeftButton);
    settle();
    EXPECT_EQ(rows(), 3 + 9 + 20);

    // Dropped on the first chip, the state column becomes the outer level.
    ASSERT_TRUE(drop(strip->cipler().at(0), key("durum")));
    EXPECT_EQ(state()->gruplamaSutunlari, QStringList({key("durum"), key("sube")}));
    EXPECT_EQ(groupLines().mid(0, 4), QStringList({"G0:Aktif(8)", "G1:Beşiktaş(3)", "G1:Kadıköy(3)", "G1:Merkez(2)"}));
    // A chip refuses its own column: the strip under it takes it, as the innermost level.
    ASSERT_TRUE(drop(strip->cipler().at(0), key("durum")));
    EXPECT_EQ(state()->gruplamaSutunlari, QStringList({key("sube"), key("durum")}));
    // Deleting a chip ungroups its column.
    ASSERT_EQ(strip->cipler().size(), 2);
    EXPECT_EQ(strip->cipler().at(1)->key(), key("durum"));
    QTest::mouseClick(strip->cipler().at(1)->deleteButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(state()->gruplamaSutunlari, QStringList({key("sube")}));
    QTest::mouseClick(strip->kaldirDugmesi(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(state()->gruplamaSutunlari.isEmpty());
    EXPECT_EQ(rows(), 20);
    EXPECT_TRUE(strip->ipucu());
    EXPECT_EQ(server.requests().size(), 1);
}

// A real drag through the window system's drag and drop: only where the platform has one (run
// the test program under Xvfb with QT_QPA_PLATFORM=xcb); the offscreen platform of the test runs
// ends every drag at once, so there the synthetic drop events above stand in.
TEST_P(ReportColumnsPageTest, RealDragsOfHeadersGroupUnderAWindowSystem)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen") ||
        QGuiApplication::platformName() == QLatin1String("minimal"))
        GTEST_SKIP() << "no drag and drop on " << QGuiApplication::platformName().toStdString();
    open(QStringLiteral("all"), 12);
    GruplamaSeridi *strip = content()->groupStrip();
    ASSERT_TRUE(strip->isVisible());
    // Presses the header, moves past the drag distance and lets go over `target`.
    const auto dragTo = [&](SutunBaslik *h, QWidget *target) {
        const QPoint start = h->rect().center();
        const QPoint at = target->mapTo(page.get(), target->rect().center());
        bool faint = false;
        QTimer::singleShot(100, [&, at] {
            faint = h->graphicsEffect() != nullptr;
            QWindow *w = page->windowHandle();
            QTest::mouseMove(w, at - QPoint(5, 0));
            QTest::mouseMove(w, at);
            QTimer::singleShot(50, [w, at] { QTest::mouseRelease(w, Qt::LeftButton, {}, at); });
        });
        QTest::mousePress(h, Qt::LeftButton, {}, start);
        QTest::mouseMove(h, start + QPoint(30, 0));
        QTest::qWait(50);
        EXPECT_TRUE(faint);
        EXPECT_EQ(h->graphicsEffect(), nullptr);
    };
    dragTo(header("durum"), strip);
    EXPECT_EQ(state()->gruplamaSutunlari, QStringList({key("durum")}));
    ASSERT_EQ(strip->cipler().size(), 1);
    dragTo(header("sube"), strip->cipler().at(0));
    EXPECT_EQ(state()->gruplamaSutunlari, QStringList({key("sube"), key("durum")}));
    EXPECT_EQ(groupLines().first(), "G0:Beşiktaş(4)");
}

TEST_P(ReportColumnsPageTest, LeavingPageSizeAllClearsFiltersSortAndGrouping)
{
    open(QStringLiteral("all"), 30);
    state()->sutunFiltresiAyarla(key("sube"), QStringList{"Merkez"});
    state()->siralamaAyarla(key("tutar"), false);
    state()->gruplamaEkle(key("durum"));
    settle();
    EXPECT_TRUE(content()->filterStrip()->isVisibleTo(page.get()));
    EXPECT_EQ(content()->groupStrip()->cipler().size(), 1);
    EXPECT_EQ(groupLines().size(), 3);

    state()->model()->listLimit = QStringLiteral("20");
    QCoro::connect(state()->fetch(), state(), [] {});
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 2 && !state()->loading; }));
    settle();
    EXPECT_EQ(lastLimit(), "20");
    EXPECT_TRUE(state()->sutunFiltreleri.isEmpty());
    EXPECT_FALSE(state()->siralamaSutunu.has_value());
    EXPECT_TRUE(state()->gruplamaSutunlari.isEmpty());
    EXPECT_FALSE(content()->filterStrip()->isVisibleTo(page.get()));
    EXPECT_FALSE(content()->groupStrip()->isVisibleTo(page.get()));
    EXPECT_EQ(rows(), 20);
    EXPECT_TRUE(groupLines().isEmpty());
    EXPECT_FALSE(header("sube")->suruklenebilir());
}

TEST_P(ReportColumnsPageTest, TouchPlatformsShowTheStripOnlyWhileGroupingAndDragNothing)
{
    SutunGruplama::dokunmatikAyarla(true);
    open(QStringLiteral("all"), 12);
    EXPECT_TRUE(SutunGruplama::dokunmatik(page.get()));
    EXPECT_FALSE(header("sube")->suruklenebilir());
    EXPECT_FALSE(content()->groupStrip()->isVisibleTo(page.get()));
    state()->gruplamaEkle(key("sube"));
    settle();
    EXPECT_TRUE(content()->groupStrip()->isVisibleTo(page.get()));
    SutunGruplama::dokunmatikAyarla(false);
    EXPECT_TRUE(header("sube")->suruklenebilir());
}

TEST_P(ReportColumnsPageTest, TenThousandGroupedRowsCostNoControlPerRow)
{
    open(QStringLiteral("all"), 10000, 1200, 700);
    ASSERT_EQ(rows(), 10000);
    const qsizetype before = page->findChildren<QWidget *>().size();
    QElapsedTimer timer;
    timer.start();
    state()->gruplamaEkle(key("sube"));
    state()->gruplamaEkle(key("durum"));
    settle();
    EXPECT_EQ(rows(), 10000 + 3 + 9);
    state()->tumGruplariAcKapa(false);
    settle();
    EXPECT_EQ(rows(), 3);
    state()->tumGruplariAcKapa(true);
    settle();
    EXPECT_EQ(rows(), 10012);
    // Generous bound: three rebuilds of 10,000 rows, each a few milliseconds in practice.
    EXPECT_LT(timer.elapsed(), 5000);
    table()->view()->scrollToBottom();
    settle();
    // The strip's chips and buttons are the only new controls.
    EXPECT_LE(page->findChildren<QWidget *>().size(), before + 20);
    EXPECT_TRUE(table()->hasFixedRowHeight());
}

TEST_P(ReportColumnsPageTest, TheItemBuiltBodyHandsItsContextToTheState)
{
    open(QStringLiteral("all"), 6);
    if (automatic()) {
        EXPECT_TRUE(state()->contentContext.isNull());
    } else {
        EXPECT_EQ(state()->contentContext.data(), content());
        EXPECT_EQ(state()->sutunMetni("#1", state()->items.at(0)), "Aktif");
    }
    EXPECT_TRUE(state()->sutunFiltresiDestekli());
    for (const QString &field : kFields) {
        ASSERT_TRUE(header(field)) << field.toStdString();
        EXPECT_TRUE(header(field)->ikonDugmesi()->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Hosts, ReportColumnsPageTest, ::testing::Values(Kind::automatic, Kind::plain),
                         [](const auto &info) { return info.param == Kind::automatic ? "automatic" : "plain"; });

// ---- Pictures ----

class ReportColumnsPicturesTest : public ReportColumnsPageTest
{
protected:
    void SetUp() override
    {
        palette = QApplication::palette();
        sheet = qApp->styleSheet();
        ReportColumnsPageTest::SetUp();
        runTask(ThemeManager::instance().registerTemplates(allTemplates()));
        Providers::install({Providers::of<BranchNotifier>(), Providers::of<ThemeNotifier>()});
        theme = Providers::get<ThemeNotifier>();
        ThemeApplier::attach(theme);
        theme->applyTemplate(QStringLiteral("standart"));
    }
    void TearDown() override
    {
        if (theme && theme->isDarkMode())
            theme->toggleTheme();
        ReportColumnsPageTest::TearDown();
        qApp->setStyleSheet(sheet);
        QApplication::setPalette(palette);
    }
    void dark()
    {
        if (!theme->isDarkMode())
            theme->toggleTheme();
        settle();
    }
    // The page with the open dialog laid over it, as the user sees it.
    QPixmap screen()
    {
        QPixmap picture = page->grab();
        if (DialogOverlay *overlay = openOverlay()) {
            QPainter painter(&picture);
            painter.drawPixmap(0, 0, overlay->grab());
        }
        return picture;
    }
    bool save(const QString &name)
    {
        settle();
        const QString dir = TestApp::screenshotDir();
        return !dir.isEmpty() && screen().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    ThemeNotifier *theme = nullptr;
    QPalette palette;
    QString sheet;
};

TEST_P(ReportColumnsPicturesTest, FilterWindowLightAndDark)
{
    for (const bool darkMode : {false, true}) {
        if (darkMode)
            dark();
        open(QStringLiteral("all"), 40, 1100, 760);
        state()->sutunFiltresiAyarla(key("sube"), QStringList{"Merkez", "Kadıköy"});
        state()->siralamaAyarla(key("durum"), true);
        settle();
        SutunFiltresiPenceresi *window = openWindow("durum");
        ASSERT_TRUE(window);
        tickValue(window, "Pasif");
        EXPECT_EQ(window->hepsiKutusu()->checkState(), Qt::PartiallyChecked);
        EXPECT_TRUE(save(darkMode ? "rapor_sutun_filtre_penceresi_koyu" : "rapor_sutun_filtre_penceresi"));
        closeDialogs();
        page.reset();
        server.clearRequests();
    }
}

TEST_P(ReportColumnsPicturesTest, FilterStripWithTwoChipsAndTheSortChip)
{
    open(QStringLiteral("all"), 40, 1100, 560);
    state()->sutunFiltresiAyarla(key("sube"), QStringList{"Merkez", "Kadıköy"});
    state()->sutunFiltresiAyarla(key("kod"), QStringList{"A", "B", "C", "D"});
    state()->siralamaAyarla(key("tutar"), false);
    settle();
    ASSERT_EQ(content()->filterStrip()->cipler().size(), 3);
    EXPECT_TRUE(save("rapor_sutun_filtre_seridi"));
}

TEST_P(ReportColumnsPicturesTest, GroupingStripAndNestedGroupRowsInThreeLooks)
{
    struct Look
    {
        const char *name;
        const char *templateName;
        bool dark;
    };
    for (const Look &look : {Look{"rapor_sutun_gruplama", "standart", false},
                             Look{"rapor_sutun_gruplama_koyu", "standart", true},
                             Look{"rapor_sutun_gruplama_yesil", "green", false}}) {
        theme->applyTemplate(QString::fromLatin1(look.templateName));
        if (look.dark)
            dark();
        else if (theme->isDarkMode())
            theme->toggleTheme();
        open(QStringLiteral("all"), 40, 1100, 760);
        GruplamaSeridi *strip = content()->groupStrip();
        ASSERT_TRUE(drop(strip, key("sube")));
        ASSERT_TRUE(drop(strip, key("durum")));
        ASSERT_EQ(strip->cipler().size(), 2);
        // Two state groups of the first branch and the whole second branch closed.
        QStringList closed;
        for (const ReportEntry &entry : content()->shownEntries()) {
            if (!entry.isGroup())
                continue;
            const RaporGrubu &group = *entry.group;
            if ((group.level == 0 && group.value == "Kadıköy") ||
                (group.level == 1 && group.key.contains("Beşiktaş") && group.value != "Pasif"))
                closed << group.key;
        }
        ASSERT_EQ(closed.size(), 3);
        for (const QString &groupKey : std::as_const(closed))
            state()->grubuAcKapa(groupKey);
        settle();
        EXPECT_TRUE(save(QString::fromLatin1(look.name)));
        page.reset();
        server.clearRequests();
    }
}

TEST_P(ReportColumnsPicturesTest, QuestionBeforeEveryRowIsLoaded)
{
    open(QStringLiteral("20"), 120, 1100, 560);
    tapFunnel("durum");
    QDialog *question = confirmQuestion();
    ASSERT_TRUE(question);
    settle();
    const QString dir = TestApp::screenshotDir();
    EXPECT_TRUE(!dir.isEmpty() && question->grab().save(dir + QStringLiteral("/rapor_sutun_tumu_sorusu.png")));
    question->reject();
    settle();
}

TEST_P(ReportColumnsPicturesTest, EmptyGroupingStripHint)
{
    open(QStringLiteral("all"), 8, 1100, 420);
    ASSERT_TRUE(content()->groupStrip()->isVisibleTo(page.get()));
    EXPECT_TRUE(save("rapor_sutun_gruplama_ipucu"));
}

INSTANTIATE_TEST_SUITE_P(Hosts, ReportColumnsPicturesTest, ::testing::Values(Kind::automatic, Kind::plain),
                         [](const auto &info) { return info.param == Kind::automatic ? "automatic" : "plain"; });

// ---- View operations ----

TEST(SutunFiltresiTest, WidgetTextReadsLabelsButtonsEditsAndLayoutsInOrder)
{
    QWidget box;
    auto *row = new QHBoxLayout(&box);
    auto *first = new QLabel("  Ad  ");
    auto *rich = new QLabel("<b>Soyad</b>");
    auto *hidden = new QLabel("Gizli");
    auto *column = new QWidget;
    auto *inner = new QVBoxLayout(column);
    inner->addWidget(new QPushButton("Kaydet"));
    auto *edit = new QLineEdit("yazı");
    inner->addWidget(edit);
    inner->addWidget(new QLabel(""));
    row->addWidget(first);
    row->addWidget(rich);
    row->addWidget(hidden);
    row->addWidget(column);
    hidden->hide();
    EXPECT_EQ(SutunFiltresi::widgetMetni(&box), "Ad Soyad Kaydet yazı");
    EXPECT_EQ(SutunFiltresi::widgetMetni(column), "Kaydet yazı");
    EXPECT_EQ(SutunFiltresi::widgetMetni(nullptr), "");
    // One child passes its text through; the design system's button reports its caption.
    QWidget wrapper;
    auto *only = new QVBoxLayout(&wrapper);
    SButton::Params params;
    params.label = "Onayla";
    only->addWidget(new SButton(params));
    EXPECT_EQ(SutunFiltresi::widgetMetni(&wrapper), "Onayla");
    // A text deeper than 14 levels is not read.
    QWidget root;
    QWidget *at = &root;
    for (int depth = 0; depth < 16; ++depth) {
        auto *child = new QWidget(at);
        new QVBoxLayout(child);
        if (at->layout())
            at->layout()->addWidget(child);
        else
            (new QVBoxLayout(at))->addWidget(child);
        at = child;
    }
    at->layout()->addWidget(new QLabel("derin"));
    EXPECT_EQ(SutunFiltresi::widgetMetni(&root), "");
    EXPECT_EQ(SutunFiltresi::widgetMetni(at->parentWidget()), "derin");
    // A control with neither children nor text gives its text property.
    QWidget plain;
    plain.setProperty("text", " özellik ");
    EXPECT_EQ(SutunFiltresi::widgetMetni(&plain), "özellik");
}

TEST(SutunFiltresiTest, ValueOrderChipLabelsAndTheEmptyText)
{
    EXPECT_EQ(SutunFiltresi::degerSirasi({{"b", 1}, {"", 2}, {"İzmir", 1}, {"A", 3}, {"ılgaz", 1}}),
              QStringList({"A", "b", "ılgaz", "İzmir", ""}));
    EXPECT_EQ(SutunFiltresi::gorunen(""), Lang::txt("sutun_filtresi_bos"));
    EXPECT_EQ(SutunFiltresi::gorunen("x"), "x");
    EXPECT_EQ(SutunFiltresi::filtreEtiketi("Kod", {"A"}), "Kod = A");
    EXPECT_EQ(SutunFiltresi::filtreEtiketi("Kod", {"A", ""}), "Kod = A, " + Lang::txt("sutun_filtresi_bos"));
    EXPECT_EQ(SutunFiltresi::filtreEtiketi("Kod", {"A", "B", "C", "D"}), "Kod = A, B +2");
    EXPECT_EQ(SutunFiltresi::filtreEtiketi("Kod", {"A", "B", "C", "D", "E"}), "Kod = A, B +3");
    EXPECT_TRUE(Lang::txt("sutun_filtresi_gosterilen").contains("{gosterilen}"));
    EXPECT_TRUE(Lang::txt("sutun_filtresi_gosterilen").contains("{toplam}"));
    for (const char *k : {"sutun_siralama_tikla_ipucu", "sutun_filtresi_ipucu", "sutun_filtresi_tumu_gerekli_baslik",
                          "sutun_filtresi_tumu_gerekli_metin", "sutun_filtresi_tumunu_getir", "sutun_filtresi_artan",
                          "sutun_filtresi_azalan", "sutun_filtresi_siralamayi_kaldir", "sutun_gruplama_grupla",
                          "sutun_gruplama_cikar", "sutun_filtresi_hepsi", "sutun_filtresi_kaldir",
                          "sutun_filtresi_uygula", "sutun_filtresi_siralama", "sutun_filtresi_temizle",
                          "sutun_gruplama_birak", "sutun_gruplama_tumunu_ac", "sutun_gruplama_tumunu_kapat",
                          "sutun_gruplama_kaldir", "vazgec", "iptal", "arama"})
        EXPECT_NE(Lang::txt(k), QString::fromLatin1(k)) << k;
}

TEST(RaporGrupSatiriTest, BackgroundFadesWithDepthAndTheCellPaintsTheWholeRow)
{
    EXPECT_DOUBLE_EQ(RaporGrupSatiri::opaklik(0), 0.55);
    EXPECT_NEAR(RaporGrupSatiri::opaklik(1), 0.40, 1e-9);
    EXPECT_NEAR(RaporGrupSatiri::opaklik(2), 0.25, 1e-9);
    EXPECT_DOUBLE_EQ(RaporGrupSatiri::opaklik(3), 0.15);
    EXPECT_DOUBLE_EQ(RaporGrupSatiri::opaklik(7), 0.15);
    auto group = std::make_shared<RaporGrubu>();
    group->columnKey = "sube";
    group->columnName = "Şube";
    group->value = "Merkez";
    group->count = 4;
    group->sums = {{"tutar", 1250.5}};
    const ReportCell cell = RaporGrupSatiri::hucre(nullptr, group);
    EXPECT_EQ(cell.paintHeight, RaporGrupSatiri::kYukseklik);
    ASSERT_TRUE(cell.paint);
    EXPECT_EQ(RaporGrupSatiri::toplamMetni(nullptr, *group), "tutar: " + Template::toMoney(Template::Any(1250.5)));
    EXPECT_EQ(RaporGrupSatiri::kayitMetni(*group), Lang::txt("sutun_gruplama_kayit").replace("{sayi}", "4"));

    // Painted: the row's background at level 0, and a lighter one a level down.
    QImage image(600, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        cell.paint(&painter, image.rect(), Qt::LeftToRight);
    }
    QColor expected = RaporGrupSatiri::arkaPlan(ThemeApplier::colors(), 0);
    const QColor at = image.pixelColor(590, 5);
    const double alpha = expected.alphaF();
    EXPECT_NEAR(at.red(), expected.red() * alpha + 255 * (1 - alpha), 2);
    group->level = 2;
    QImage deeper(600, 40, QImage::Format_ARGB32);
    deeper.fill(Qt::white);
    {
        QPainter painter(&deeper);
        RaporGrupSatiri::hucre(nullptr, group).paint(&painter, deeper.rect(), Qt::LeftToRight);
    }
    EXPECT_GT(qGray(deeper.pixel(590, 5)), qGray(image.pixel(590, 5)));
}

TEST(RaporGrupSatiriTest, TheTablePaintsAFullRowCellAcrossTheWholeRow)
{
    QRect painted;
    int paints = 0;
    ResponsiveTableOptions options;
    options.useScrool = true;
    options.stickyHeader = true;
    auto *table = new ResponsiveTable(
        {TableSize(100), TableSize(0)}, {}, 3, {TableSize(100), TableSize(0)},
        [](int index, int) { return ReportCell::ofText(QString::number(index)); }, options);
    table->setRows(
        3, [](int index, int) { return ReportCell::ofText(QString::number(index)); },
        [&](int index) -> std::optional<ReportCell> {
            if (index != 1)
                return std::nullopt;
            ReportCell cell = ReportCell::ofText("grup");
            cell.paintHeight = RaporGrupSatiri::kYukseklik;
            cell.paint = [&](QPainter *, const QRect &rect, Qt::LayoutDirection) {
                painted = rect;
                ++paints;
            };
            return cell;
        });
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(table);
    window.resize(1200, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    settle();
    table->view()->viewport()->repaint();
    const int row = table->model()->modelRow(1);
    EXPECT_EQ(table->view()->rowHeight(row), RaporGrupSatiri::kYukseklik);
    EXPECT_GT(paints, 0);
    EXPECT_EQ(painted.width(), table->view()->horizontalHeader()->length());
    EXPECT_EQ(table->model()->index(row, 1).data().toString(), "grup");
    EXPECT_EQ(table->liveCellWidgetCount(), 0);
}

}  // namespace
