#include "core/view/report/report_export.h"

#include "core/lang/lang.h"
#include "core/platform/downloads_folder.h"
#include "tests/support/recording_print_service.h"
#include "tests/support/rest_test.h"
#include "tests/support/screenshots.h"
#include "tests/support/xlsx_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using ReportExport::Saved;

const QDateTime kMoment(QDate(2025, 3, 5), QTime(14, 7, 9));

// ---- File names ----

struct SlugCase
{
    std::string name;
    QString text;
    QString slug;
};

class SlugTest : public ::testing::TestWithParam<SlugCase>
{
};

TEST_P(SlugTest, MakesTheFileNamePart)
{
    EXPECT_EQ(ReportExport::slug(GetParam().text), GetParam().slug);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SlugTest,
    ::testing::Values(SlugCase{"plain", "Uye Listesi", "uye-listesi"},
                      SlugCase{"turkishLetters", "  Çağrı ŞÜKÜR Öğün  ", "cagri-sukur-ogun"},
                      SlugCase{"dottedAndDotlessI", "İstanbul IŞIK ılık", "istanbul-isik-ilik"},
                      SlugCase{"latinLetters", "Crème Brûlée Straße Œuvre Łódź", "creme-brulee-strasse-oeuvre-lodz"},
                      SlugCase{"signsSpelledOut", "Tom & Jerry @ Ev", "tom-and-jerry-at-ev"},
                      SlugCase{"blanksRunTogether", "a \t\n  b", "a-b"},
                      SlugCase{"othersDropped", "Kasa/Banka: 2024 (özet)_v2", "kasabanka-2024-ozet_v2"},
                      // Blanks run together before the signs between them go.
                      SlugCase{"droppedSignLeavesTwoBlanks", "a ! b", "a--b"},
                      SlugCase{"otherScriptsDisappear", "Отчёт 7", "-7"}, SlugCase{"empty", "", ""}),
    CaseName());

TEST(ReportExportNames, TitleHyphenAndTheMomentWithThreeDigitSeconds)
{
    EXPECT_EQ(ReportExport::fileName("Uye Listesi", kMoment), "uye-listesi-05-03-2025-14-07-009");
    EXPECT_EQ(ReportExport::fileName("", kMoment), "-05-03-2025-14-07-009");
    EXPECT_EQ(ReportExport::timeText(QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59))), "31-12-2025-23-59-059");
}

TEST(ReportExportNames, FoldingForThePdfFont)
{
    EXPECT_EQ(ReportExport::fixLang("Çağrı Şükür"), "Cagri Sukur");
    EXPECT_EQ(ReportExport::tofixLang("İĞÜŞÖÇ ığüşöç"), "IGUSOC igusoc");
    EXPECT_EQ(ReportExport::fixLang(" \t "), "");
    EXPECT_EQ(ReportExport::tofixLang(" \t "), " \t ");
    EXPECT_EQ(ReportExport::fixLang("Crème", "yok sayılır"), "Crème");
}

TEST(ReportExportNames, CellWidthsShareWhatFixedColumnsLeave)
{
    EXPECT_EQ(ReportExport::cellWidths({}, 3, 480), (QList<double>{160, 160, 160}));
    EXPECT_EQ(ReportExport::cellWidths({100, 0, 0}, 3, 480), (QList<double>{100, 190, 190}));
    EXPECT_EQ(ReportExport::cellWidths({300, 300}, 3, 480), (QList<double>{300, 300, 0}));
    EXPECT_EQ(ReportExport::widthsOf({TableSize(0), TableSize(120, 80)}), (QList<double>{0, 120}));
}

// ---- Spreadsheet ----

class XlsxWriterTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    QStringList folderEntries() const
    {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QTemporaryDir dir;
};

TEST_F(XlsxWriterTest, EveryCellIsTextAndRowsWithoutCellsAreLeftOut)
{
    const QList<QStringList> lines{{"Ad", "Tutar"}, {}, {"Çağrı Şükür", "1234.50"}, {"", "0012"}, {"Son"}};
    ASSERT_EQ(ReportExport::writeXlsx(path("rapor.xlsx"), lines), std::nullopt);
    const XlsxContent content = XlsxContent::read(path("rapor.xlsx"));
    ASSERT_TRUE(content.ok);
    EXPECT_EQ(content.sheetNames, QStringList{"Sheet1"});
    EXPECT_EQ(content.rows, (QList<QStringList>{{"Ad", "Tutar"}, {"Çağrı Şükür", "1234.50"}, {"", "0012"}, {"Son"}}));
    EXPECT_EQ(content.rowNumbers, (QList<int>{1, 2, 3, 4}));
    for (const QString &type : content.cellTypes)
        EXPECT_EQ(type, "inlineStr");
}

TEST_F(XlsxWriterTest, LongCellsAreCutAndMissingFoldersMade)
{
    const QString nested = path("a/b/uzun.xlsx");
    const QString longText = QString(ReportExport::kMaxCellLength - 1, QLatin1Char('x')) + QStringLiteral("😀yz");
    ASSERT_EQ(ReportExport::writeXlsx(nested, {{longText, "kısa"}}), std::nullopt);
    const XlsxContent content = XlsxContent::read(nested);
    ASSERT_EQ(content.rows.size(), 1);
    // The last character kept is the whole emoji, never half of it.
    EXPECT_EQ(content.rows.at(0).at(0), QString(ReportExport::kMaxCellLength - 1, QLatin1Char('x')) + "😀");
    EXPECT_EQ(content.rows.at(0).at(1), "kısa");
}

TEST_F(XlsxWriterTest, AnExistingFileIsReplacedAndNoPartFileStays)
{
    QFile old(path("rapor.xlsx"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("eski");
    old.close();
    ASSERT_EQ(ReportExport::writeXlsx(path("rapor.xlsx"), {{"yeni"}}), std::nullopt);
    EXPECT_EQ(XlsxContent::read(path("rapor.xlsx")).rows, (QList<QStringList>{{"yeni"}}));
    EXPECT_EQ(folderEntries(), QStringList{"rapor.xlsx"});
}

TEST_F(XlsxWriterTest, AFailedWriteSaysWhyAndLeavesNothingBehind)
{
    // A folder stands where the file should go.
    ASSERT_TRUE(QDir().mkpath(path("rapor.xlsx")));
    EXPECT_NE(ReportExport::writeXlsx(path("rapor.xlsx"), {{"a"}}), std::nullopt);
    EXPECT_EQ(folderEntries(), QStringList{"rapor.xlsx"});
    // A file stands where the folder should be.
    QFile file(path("dosya"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_NE(ReportExport::writeXlsx(path("dosya/rapor.xlsx"), {{"a"}}), std::nullopt);
}

TEST_F(XlsxWriterTest, DownloadsGetTheNamedFileAndTheSameSecondOverwrites)
{
    DownloadsFolder::setOverride(dir.path());
    ReportExport::setClock([] { return kMoment; });
    const Saved first = ReportExport::saveToDownloads("Uye Listesi", {{"Ad"}, {"Bir"}});
    EXPECT_EQ(first.outcome, Saved::Outcome::saved);
    EXPECT_EQ(first.fileName, "uye-listesi-05-03-2025-14-07-009.xlsx");
    const Saved second = ReportExport::saveToDownloads("Uye Listesi", {{"Ad"}, {"İki"}});
    EXPECT_EQ(second.fileName, first.fileName);
    EXPECT_EQ(XlsxContent::read(path(first.fileName)).rows, (QList<QStringList>{{"Ad"}, {"İki"}}));
    EXPECT_EQ(folderEntries(), QStringList{first.fileName});
    EXPECT_EQ(ReportExport::savedMessage(first.fileName),
              first.fileName + " " + Lang::txt("indirilenler_klasorune_indirildi"));

    DownloadsFolder::setOverride(QString());
    EXPECT_EQ(ReportExport::saveToDownloads("Başka", {{"Ad"}}).outcome, Saved::Outcome::noFolder);
    EXPECT_EQ(folderEntries(), QStringList{first.fileName});
    DownloadsFolder::setOverride(std::nullopt);
    ReportExport::setClock({});
}

// ---- Printout ----

class ReportPrintTest : public ::testing::Test
{
protected:
    void SetUp() override { printer = RecordingPrintService::install(); }
    void TearDown() override { PrintService::setInstance(nullptr); }

    // Prints the output and answers the PDF it made.
    QByteArray print(ReportOutput output)
    {
        const int before = int(printer->jobs.size());
        EXPECT_TRUE(runTask(ReportExport::print(std::move(output), nullptr)));
        EXPECT_EQ(printer->jobs.size(), before + 1);
        return printer->jobs.isEmpty() ? QByteArray() : printer->jobs.last().pdf;
    }
    static QRectF bounds(const QByteArray &pdf, const QString &text, int page = 0)
    {
        const std::optional<QRectF> box = PdfPages::textBounds(pdf, page, text);
        EXPECT_TRUE(box) << text.toStdString();
        return box.value_or(QRectF());
    }
    // Dark pixels inside the box (points) of a page drawn at 144 dpi.
    static int ink(const QImage &page, const QRectF &box)
    {
        int dark = 0;
        const QRect pixels = QRectF(box.topLeft() * 2, box.size() * 2).toAlignedRect();
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                dark += qGray(page.pixel(x, y)) < 128;
        }
        return dark;
    }

    std::shared_ptr<RecordingPrintService> printer;
};

TEST_F(ReportPrintTest, A4PagesUnderTheJobNameWithFoldedTitleAndLines)
{
    ReportOutput output;
    output.title = "Üye Listesi";
    output.lines = {{"Ad Soyad", "Şube"}, {"Çağrı Şükür", "Merkez"}, {"İpek Işık", "Göztepe"}};
    output.bold = {true};
    const QByteArray pdf = print(output);
    EXPECT_EQ(printer->jobs.last().jobName, "order_id_#");
    const PdfPages pages = PdfPages::read(pdf);
    ASSERT_EQ(pages.sizes.size(), 1);
    EXPECT_NEAR(pages.sizes.at(0).width(), ReportExport::kPageWidth, 0.5);
    EXPECT_NEAR(pages.sizes.at(0).height(), ReportExport::kPageHeight, 0.5);
    const QString text = pages.texts.at(0);
    for (const char *shown : {"Uye Listesi", "Ad Soyad", "Sube", "Cagri Sukur", "Ipek Isik", "Goztepe"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown;
    EXPECT_FALSE(text.contains("Ç") || text.contains("ı") || text.contains("İ"));

    // Title centred, then the 10-point gap before the header.
    const QRectF title = bounds(pdf, "Uye Listesi");
    EXPECT_NEAR(title.center().x(), ReportExport::kPageWidth / 2, 2);
    EXPECT_GE(title.top(), ReportExport::kMargin - 1);
    EXPECT_GE(bounds(pdf, "Ad Soyad").top(), title.bottom() + ReportExport::kTitleGap - 1);
}

TEST_F(ReportPrintTest, MarginsOfTwentyMillimetresAndEqualColumnsWithoutWidths)
{
    ReportOutput output;
    output.lines = {{"K1", "K2", "K3"}, {"a", "b", "c"}};
    const QByteArray pdf = print(output);
    const double m = ReportExport::kMargin;
    const double share = (ReportExport::kPageWidth - 2 * m) / 3;
    // No title: the header is the first line, at the top margin.
    EXPECT_NEAR(bounds(pdf, "K1").top(), m, 4);
    EXPECT_NEAR(bounds(pdf, "K1").left(), m + 2, 1.5);
    EXPECT_NEAR(bounds(pdf, "K2").left(), m + share + 2, 1.5);
    EXPECT_NEAR(bounds(pdf, "K3").left(), m + 2 * share + 2, 1.5);

    // Nothing is drawn inside the margins, not even the rules.
    const QImage page = PdfPages::render(pdf, 0);
    QRect inked;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 200)
                inked |= QRect(x, y, 1, 1);
        }
    }
    EXPECT_GE(inked.left(), int(m) - 1);
    EXPECT_GE(inked.top(), int(m) - 1);
    EXPECT_LE(inked.right(), int(ReportExport::kPageWidth - m) + 1);
}

TEST_F(ReportPrintTest, FixedWidthsInPointsAndTheRestShared)
{
    ReportOutput output;
    output.lines = {{"K1", "K2", "K3"}};
    output.widths = {100, 0, 0};
    const QByteArray pdf = print(output);
    const double m = ReportExport::kMargin;
    const double share = (ReportExport::kPageWidth - 2 * m - 100) / 2;
    EXPECT_NEAR(bounds(pdf, "K2").left(), m + 100 + 2, 1.5);
    EXPECT_NEAR(bounds(pdf, "K3").left(), m + 100 + share + 2, 1.5);
}

TEST_F(ReportPrintTest, HeaderAndGroupLinesAreBold)
{
    ReportOutput output;
    output.lines = {{"MWMWMWA"}, {"MWMWMWB"}, {"MWMWMWC"}};
    output.bold = {true, false, true};
    const QByteArray pdf = print(output);
    const QImage page = PdfPages::render(pdf, 0, 144);
    const int header = ink(page, bounds(pdf, "MWMWMWA"));
    const int plain = ink(page, bounds(pdf, "MWMWMWB"));
    const int group = ink(page, bounds(pdf, "MWMWMWC"));
    EXPECT_GT(header, plain * 1.2);
    EXPECT_GT(group, plain * 1.2);
}

TEST_F(ReportPrintTest, LongReportsFlowOverPagesKeepingEveryLineOnce)
{
    ReportOutput output;
    output.title = "Uzun";
    output.lines.append(QStringList{"No", "Ad"});
    for (int i = 1; i <= 150; ++i)
        output.lines.append(QStringList{QStringLiteral("Satir%1x").arg(i), QStringLiteral("Ad %1").arg(i)});
    // A cell longer than a page runs on; the lines after it are still printed.
    output.lines.append(QStringList{QStringLiteral("uzun ").repeated(3000), "sonra"});
    output.lines.append(QStringList{"EnSon", "z"});
    const PdfPages pages = PdfPages::read(print(output));
    ASSERT_GE(pages.texts.size(), 4);
    const QString all = pages.texts.join('\n');
    for (int i = 1; i <= 150; ++i)
        EXPECT_EQ(all.count(QStringLiteral("Satir%1x").arg(i)), 1) << i;
    EXPECT_TRUE(pages.texts.last().contains("EnSon"));
    EXPECT_EQ(all.count("Uzun"), 1);
}

TEST_F(ReportPrintTest, ScreenshotOfAPrintedPage)
{
    ReportOutput output;
    output.title = "Şube Satış Raporu";
    output.lines = {{"Tarih", "Üye", "Ürün", "Tutar"}};
    output.bold = {true};
    output.widths = {80, 0, 0, 70};
    const QStringList names{"Çağrı Şükür", "Ayşe Yılmaz", "İsmail Öztürk", "Gülşen Işık"};
    for (int i = 0; i < 12; ++i) {
        if (i % 4 == 0) {
            output.lines.append(QStringList{QStringLiteral("  Şube: Merkez %1 (4 kayıt) · Tutar: 1.240,00").arg(i / 4 + 1), "", "", ""});
            output.bold.resize(output.lines.size());
            output.bold.last() = true;
        }
        output.lines.append(QStringList{QStringLiteral("0%1.03.2025").arg(i % 9 + 1), names.at(i % 4),
                             i % 2 ? "Aylık üyelik" : "Protein bar, çikolatalı", QStringLiteral("%1,00").arg(100 + i * 15)});
    }
    const QImage page = PdfPages::render(print(output), 0, 110);
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(page.save(TestApp::screenshotDir() + QStringLiteral("/report_print_page.png")));
}

}  // namespace
