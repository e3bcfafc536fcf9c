// Measures the report's client-side column work on 10,000 loaded rows of 12 columns: sorting by
// an amount text, a date text and a plain text column against the floor (a stable sort of the
// same keys, already worked out), filtering with two other filters active together with the
// filter window's counts, and two-level grouping with three sums, regrouping after a collapse
// and closing every group; then the spreadsheet (time and peak memory, against libxlsxwriter
// writing the same strings in a bare loop) and the printout of 1,000 and 10,000 rows.

#include "bench/report_columns_bench.h"

#include "core/controller/account_service.h"
#include "core/model/account/account_model.h"
#include "core/model/sutun_degerleri.h"
#include "core/notifier/report_notifier.h"
#include "core/view/report/report_export.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <xlsxwriter.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRows = 10'000;
constexpr int kRepetitions = 7;

const QStringList kBranches{"Merkez", "Kadıköy", "Şişli", "Ümraniye"};
const QStringList kStates{"Aktif", "Pasif", "Dondurulmuş"};
const QStringList kPackets{"Aylık", "Üç Aylık", "Yıllık", "Pilates 8", "Havuz"};
const QStringList kNames{"Ayşe", "İpek", "Işıl", "Çağrı", "Şükrü", "Ömer", "Gül", "Zeynep", "ılgın", "Mert"};

QString amountText(double amount)
{
    // "1.234,50 TL", as the answers of several reports print their amounts.
    const qint64 cents = qRound64(amount * 100);
    QString whole = QString::number(cents / 100);
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char('.'));
    return whole + QLatin1Char(',') + QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0')) +
           QStringLiteral(" TL");
}

QJsonArray makeRows()
{
    QJsonArray rows;
    for (int i = 0; i < kRows; ++i) {
        const double amount = 100 + (i * 7919) % 250000 / 10.0;
        const QDate day = QDate(2024, 1, 1).addDays((i * 37) % 700);
        rows.append(QJsonObject{
            {"ad", kNames.at(i % kNames.size()) + QStringLiteral(" Yılmaz %1").arg((i * 31) % 9973)},
            {"sube", kBranches.at(i % kBranches.size())},
            {"durum", kStates.at((i / 7) % kStates.size())},
            {"paket", kPackets.at((i / 3) % kPackets.size())},
            {"tutar", amount},
            {"tutarMetni", amountText(amount)},
            {"tarihMetni", day.toString(QStringLiteral("dd.MM.yyyy"))},
            {"tarih", QDateTime(day, QTime(10, 0)).toString(Qt::ISODateWithMs)},
            {"odenen", amount / 2},
            {"kdv", amount * 0.2},
            {"telefon", QStringLiteral("+90555%1").arg(i, 7, 10, QLatin1Char('0'))},
            {"aciklama", QStringLiteral("Satış %1").arg(i)},
        });
    }
    return rows;
}

template<typename F>
double bestOf(F &&run, std::function<void()> before = {})
{
    double best = 1e18;
    for (int i = 0; i < kRepetitions; ++i) {
        if (before)
            before();
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}


long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The rows as the outputs get them: the header line, then each row's twelve texts.
QList<QStringList> outputLines(const QJsonArray &rows, int count)
{
    QList<QStringList> lines;
    const QStringList keys = rows.first().toObject().keys();
    lines.append(keys);
    for (int i = 0; i < count; ++i) {
        const QJsonObject row = rows.at(i).toObject();
        QStringList texts;
        for (const QString &key : keys)
            texts.append(reportValueText(row.value(key)));
        lines.append(texts);
    }
    return lines;
}

// libxlsxwriter alone: the same strings, one text cell each, in constant-memory mode.
void bareXlsx(const QString &path, const QList<QStringList> &lines)
{
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook *workbook = workbook_new_opt(path.toUtf8().constData(), &options);
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
    for (int r = 0; r < lines.size(); ++r) {
        for (int c = 0; c < lines.at(r).size(); ++c)
            worksheet_write_string(sheet, r, c, lines.at(r).at(c).toUtf8().constData(), nullptr);
    }
    workbook_close(workbook);
}

bool runOutputBenchmarks(const QJsonArray &rows)
{
    QTemporaryDir dir;
    bool missed = false;
    const QList<QStringList> lines = outputLines(rows, kRows);
    const long before = peakKilobytes();
    const double floor = bestOf([&] { bareXlsx(dir.filePath(QStringLiteral("bare.xlsx")), lines); });
    const double ours = bestOf([&] { ReportExport::writeXlsx(dir.filePath(QStringLiteral("ours.xlsx")), lines); });
    const double ratio = ours / floor;
    if (ratio > 2)
        missed = true;
    std::printf("\nspreadsheet of %d rows: %.1f ms, bare libxlsxwriter %.1f ms, ratio %.2f%s; peak memory grew by "
                "%ld KiB (the lines themselves are held by the caller)\n",
                kRows, ours, floor, ratio, ratio <= 2 ? " (target <= 2)" : " (target <= 2, MISSED)",
                peakKilobytes() - before);
    for (int count : {1'000, kRows}) {
        ReportOutput output;
        output.title = QStringLiteral("Satışlar");
        output.lines = outputLines(rows, count);
        output.bold = {true};
        const double ms = bestOf([&] {
            QByteArray pdf;
            QBuffer buffer(&pdf);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            writer.setPageLayout(PrintService::a4Portrait(ReportExport::kMarginMm));
            ReportExport::paintDocument(writer, output);
        });
        std::printf("printout of %5d rows: %.1f ms\n", count, ms);
    }
    return !missed;
}
}  // namespace

bool runReportColumnBenchmarks()
{
    AccountService::setCurrentAccount(std::make_shared<AccountModel>(
        QStringLiteral("1001"), QDateTime::currentDateTimeUtc(), QStringLiteral("token"),
        ParseObject(QStringLiteral("_User"), QJsonObject{{"isAdmin", true}})));
    const QJsonArray rows = makeRows();
    auto model = std::make_shared<CoreReportModel>();
    model->autoReport = true;
    model->allColumnsShow = true;
    model->listLimit = QStringLiteral("all");
    model->useStandartDate = false;
    ReportNotifier state;
    state.setModel(model);
    state.initAuto([] { return QStringList{"free"}; }, {}, {}, {},
                   [rows](std::shared_ptr<CoreReportModel>) -> QCoro::Task<RestResult> {
                       RestResult result;
                       result.success = true;
                       result.result = QJsonObject{{"items", rows},
                                                   {"totalCount", rows.size()},
                                                   {"columns", QJsonArray{"ad", "sube", "durum", "paket", "tutar",
                                                                          "tutarMetni", "tarihMetni", "tarih",
                                                                          "odenen", "kdv", "telefon", "aciklama"}}};
                       co_return result;
                   });
    QElapsedTimer load;
    load.start();
    QCoro::waitFor(state.tumKayitlariGetir());
    std::printf("\ncolumn work on %lld loaded rows of 12 columns (answer applied in %.1f ms)\n",
                static_cast<long long>(state.loadedItems.size()), load.nsecsElapsed() / 1e6);

    bool missed = false;
    for (const QString key : {"tutarMetni", "tarihMetni", "ad"}) {
        // The floor: the same keys, worked out beforehand, in a bare stable sort.
        std::vector<SutunDegerleri::Anahtar> keys;
        for (const ReportRow &row : std::as_const(state.loadedItems))
            keys.push_back(SutunDegerleri::anahtar(row.value(key), state.sutunMetni(key, row)));
        std::vector<int> order(keys.size());
        const double floor = bestOf(
            [&] {
                std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
                    return SutunDegerleri::karsilastir(keys[a], keys[b]) < 0;
                });
            },
            [&] {
                for (size_t i = 0; i < order.size(); ++i)
                    order[i] = int(i);
            });
        QElapsedTimer first;
        first.start();
        state.siralamaAyarla(key);
        const double cold = first.nsecsElapsed() / 1e6;
        const double ours = bestOf([&] { state.siralamaAyarla(key); }, [&] { state.siralamaAyarla(std::nullopt); });
        const double ratio = ours / floor;
        if (ratio > 2)
            missed = true;
        std::printf("  sort by %-10s: %.2f ms (first sort of the column %.2f ms), floor %.2f ms, ratio %.2f%s\n",
                    qPrintable(key), ours, cold, floor, ratio, ratio <= 2 ? " (target <= 2)" : " (target <= 2, MISSED)");
    }
    state.siralamaAyarla(std::nullopt);

    state.sutunFiltresiAyarla("sube", QStringList{"Merkez", "Şişli"});
    state.sutunFiltresiAyarla("durum", QStringList{"Aktif", "Pasif"});
    const double filter = bestOf(
        [&] {
            state.sutunFiltresiAyarla("paket", QStringList{"Aylık", "Yıllık"});
            const auto counts = state.degerSayilari("paket");
            Q_UNUSED(counts);
        },
        [&] { state.sutunFiltresiAyarla("paket", std::nullopt); });
    std::printf("  third filter with two active, plus the window's counts: %.2f ms (%lld rows shown)\n", filter,
                static_cast<long long>(state.items.size()));
    state.sutunFiltreleriniTemizle();

    const double group = bestOf(
        [&] {
            state.gruplamaEkle("sube");
            state.gruplamaEkle("paket");
            const auto &entries = state.gorunenSatirlar();
            Q_UNUSED(entries);
        },
        [&] { state.gruplamayiTemizle(); });
    std::printf("  two-level grouping, sums of %s: %.2f ms (%lld lines)\n",
                qPrintable(state.grupToplamSutunlari().join(", ")), group,
                static_cast<long long>(state.gorunenSatirlar().size()));
    const QString firstGroup = state.gorunenSatirlar().first().group->key;
    const double collapse = bestOf([&] {
        state.grubuAcKapa(firstGroup);
        const auto &entries = state.gorunenSatirlar();
        Q_UNUSED(entries);
    });
    std::printf("  regroup after a collapse: %.2f ms\n", collapse);
    const double closeAll = bestOf(
        [&] {
            state.tumGruplariAcKapa(false);
            const auto &entries = state.gorunenSatirlar();
            Q_UNUSED(entries);
        },
        [&] { state.tumGruplariAcKapa(true); });
    std::printf("  close every group: %.2f ms (%lld lines)\n", closeAll,
                static_cast<long long>(state.gorunenSatirlar().size()));
    AccountService::setCurrentAccount(nullptr);
    if (!runOutputBenchmarks(rows))
        missed = true;
    return !missed;
}
