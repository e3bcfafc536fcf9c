#include "core/platform/downloads_folder.h"
#include "core/platform/print_service.h"
#include "tests/support/recording_print_service.h"

#include <QCoroTask>
#include <QPagedPaintDevice>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

PrintJob helloJob()
{
    return PrintJob{QStringLiteral("order_id_#"), PrintService::a4Portrait(20), [](QPagedPaintDevice &device) {
                        QPainter painter(&device);
                        painter.drawText(QPointF(10, 20), QStringLiteral("Merhaba"));
                        device.newPage();
                        painter.drawText(QPointF(10, 20), QStringLiteral("Ikinci"));
                        return true;
                    }};
}

TEST(PrintServiceTest, TheReplacedServiceGetsTheJobAndItsPagesReadBack)
{
    auto recorder = RecordingPrintService::install();
    EXPECT_TRUE(QCoro::waitFor(PrintService::instance().print(helloJob(), nullptr)));
    ASSERT_EQ(recorder->jobs.size(), 1);
    EXPECT_EQ(recorder->jobs.first().jobName, "order_id_#");
    const PdfPages pages = PdfPages::read(recorder->jobs.first().pdf);
    ASSERT_EQ(pages.texts.size(), 2);
    EXPECT_TRUE(pages.texts.at(0).contains("Merhaba"));
    EXPECT_TRUE(pages.texts.at(1).contains("Ikinci"));
    // A4 portrait in points.
    EXPECT_NEAR(pages.sizes.at(0).width(), 595.28, 0.5);
    EXPECT_NEAR(pages.sizes.at(0).height(), 841.89, 0.5);

    recorder->confirm = false;
    EXPECT_FALSE(QCoro::waitFor(PrintService::instance().print(helloJob(), nullptr)));
    EXPECT_TRUE(recorder->jobs.last().pdf.isEmpty());
    PrintService::setInstance(nullptr);
}

TEST(DownloadsFolderTest, AnOverrideReplacesTheSystemsFolderAndEmptyMeansNone)
{
    DownloadsFolder::setOverride(QStringLiteral("/tmp/indirilenler"));
    EXPECT_EQ(DownloadsFolder::path(), "/tmp/indirilenler");
    DownloadsFolder::setOverride(QString());
    EXPECT_EQ(DownloadsFolder::path(), std::nullopt);
    DownloadsFolder::setOverride(std::nullopt);
}

}  // namespace
