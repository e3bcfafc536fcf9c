#include "core/controls/message_dialog.h"
#include "core/controls/pdf_view_page.h"
#include "core/lang/lang.h"
#include "tests/support/recording_print_service.h"
#include "tests/support/screenshots.h"
#include "tests/viewers/viewer_fixture.h"

#include <QFile>
#include <QPdfDocument>
#include <QPushButton>

namespace {

class PdfViewPageTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        printer = RecordingPrintService::install();
    }

    PdfViewPage *open(const QString &path)
    {
        return show(new PdfViewPage(base() + path), QSize(700, 800));
    }

    static QStringList toastTexts(QWidget *page)
    {
        QStringList texts;
        for (SToast *toast : ToastHost::of(page->window())->toasts())
            texts << toast->text();
        return texts;
    }

    std::shared_ptr<RecordingPrintService> printer;
};

TEST_F(PdfViewPageTest, PreviewsTheDocumentAndPrintsItsPagesWithoutASecondDownload)
{
    PdfViewPage *page = open("/storage/demo/belge.pdf");
    ASSERT_TRUE(waitInEventLoop([&] { return page->document()->status() == QPdfDocument::Status::Ready; }));
    EXPECT_EQ(page->document()->pageCount(), 2);
    saveScreenshot(page, QStringLiteral("viewer-pdf-page"));

    page->printButton()->click();
    ASSERT_TRUE(waitInEventLoop([&] { return !page->isPrinting(); }));
    ASSERT_EQ(printer->jobs.size(), 1);
    EXPECT_EQ(printer->jobs.first().jobName, "belge.pdf");
    EXPECT_TRUE(printer->jobs.first().painted);
    EXPECT_EQ(PdfPages::read(printer->jobs.first().pdf).sizes.size(), 2);

    page->printButton()->click();
    ASSERT_TRUE(waitInEventLoop([&] { return printer->jobs.size() == 2 && !page->isPrinting(); }));
    EXPECT_EQ(requestsTo("/storage/demo/belge.pdf").size(), 1);
    EXPECT_EQ(page->downloads(), 1);
}

TEST_F(PdfViewPageTest, TwoQuickPressesPrintOnceUnderTheAddressOwnName)
{
    PdfViewPage *page = open("/storage/rapor/Fatura_12.PDF");
    page->printButton()->click();
    EXPECT_TRUE(page->isPrinting());
    EXPECT_FALSE(page->printButton()->isEnabled());
    page->yazdir();
    ASSERT_TRUE(waitInEventLoop([&] { return !page->isPrinting(); }));
    pause(50);
    ASSERT_EQ(printer->jobs.size(), 1);
    EXPECT_EQ(printer->jobs.first().jobName, "Fatura_12.PDF");
    EXPECT_EQ(requestsTo("/storage/rapor/Fatura_12.PDF").size(), 1);
}

TEST_F(PdfViewPageTest, FailedDownloadShowsTheErrorAndLeavesPrintingPossible)
{
    PdfViewPage *page = open("/storage/demo/yok.pdf");
    ASSERT_TRUE(waitInEventLoop([&] { return !page->errorText().isEmpty(); }));
    EXPECT_TRUE(page->errorText().startsWith(Lang::txt("bir_hata_olustu") + ": "));
    page->printButton()->click();
    ASSERT_TRUE(waitInEventLoop([&] { return !page->isPrinting(); }));
    EXPECT_TRUE(printer->jobs.isEmpty());
    EXPECT_TRUE(page->printButton()->isEnabled());
    ASSERT_FALSE(toastTexts(page).isEmpty());
    EXPECT_TRUE(toastTexts(page).first().startsWith(Lang::txt("bir_hata_olustu") + ": "));
}

TEST_F(PdfViewPageTest, LocalFilesAreNeverRead)
{
    PdfViewPage *page = show(new PdfViewPage("file:///etc/hostname.pdf"), QSize(600, 400));
    ASSERT_TRUE(waitInEventLoop([&] { return !page->errorText().isEmpty(); }));
    EXPECT_EQ(page->errorText(), Lang::txt("bir_hata_olustu") + ": " + Lang::txt("gecersiz_adres"));
    EXPECT_EQ(page->downloads(), 0);
}

TEST_F(PdfViewPageTest, PublicAddressGoesToTheBrowser)
{
    PdfViewPage *page = open("/storage/demo/belge.pdf");
    page->openButton()->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().toString(), base() + "/storage/demo/belge.pdf");
}

TEST_F(PdfViewPageTest, AddressWithTheSessionTokenNeverLeavesThePanel)
{
    server->route("GET", "/storage/private/belge.pdf", TestResponse::file(DemoFiles::get().pdf, "application/pdf"));
    PdfViewPage *page = open("/storage/private/belge.pdf?token=gizli");
    page->openButton()->click();
    ASSERT_TRUE(waitInEventLoop([&] { return !opened.isEmpty(); }));
    const QUrl file = opened.first();
    EXPECT_TRUE(file.isLocalFile()) << file.toString().toStdString();
    EXPECT_FALSE(file.toString().contains("gizli"));
    QFile saved(file.toLocalFile());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), DemoFiles::get().pdf);
    EXPECT_EQ(requestsTo("/storage/private/belge.pdf").size(), 1);
}

struct JobNameCase
{
    const char *url;
    const char *name;
};

class PdfJobNameTest : public ::testing::TestWithParam<JobNameCase>
{
};

TEST_P(PdfJobNameTest, LastSegmentEndingInPdfElseBelge)
{
    EXPECT_EQ(PdfViewPage::dosyaAdi(GetParam().url), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, PdfJobNameTest,
    ::testing::Values(JobNameCase{"https://media.test/storage/Fatura_12.PDF", "Fatura_12.PDF"},
                      JobNameCase{"https://media.test/r/rapor.pdf?x=1", "rapor.pdf"},
                      JobNameCase{"https://media.test/r/", "belge.pdf"}, JobNameCase{"https://media.test", "belge.pdf"},
                      JobNameCase{"https://media.test/r/notlar.docx", "belge.pdf"},
                      JobNameCase{"http://[::1", "belge.pdf"}));

}  // namespace
