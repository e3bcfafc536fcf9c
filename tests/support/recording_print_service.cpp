#include "tests/support/recording_print_service.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPdfWriter>

QCoro::Task<bool> RecordingPrintService::print(PrintJob job, QWidget *)
{
    Printed printed{job.jobName, {}, false};
    if (!confirm) {
        jobs.append(printed);
        co_return false;
    }
    QBuffer buffer(&printed.pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(job.jobName);
        writer.setPageLayout(job.pageLayout);
        printed.painted = job.paint && job.paint(writer);
    }
    jobs.append(printed);
    co_return printed.painted;
}

std::shared_ptr<RecordingPrintService> RecordingPrintService::install()
{
    auto service = std::make_shared<RecordingPrintService>();
    PrintService::setInstance(service);
    return service;
}

PdfPages PdfPages::read(const QByteArray &pdf)
{
    PdfPages pages;
    QBuffer buffer;
    buffer.setData(pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    for (int i = 0; i < document.pageCount(); ++i) {
        pages.texts.append(document.getAllText(i).text());
        pages.sizes.append(document.pagePointSize(i));
    }
    return pages;
}
