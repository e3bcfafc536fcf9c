#include "tests/support/recording_print_service.h"

#include <QBuffer>
#include <QPainter>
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

namespace {
// Loads the PDF into the document; the buffer must outlive it.
void load(QPdfDocument &document, QBuffer &buffer, const QByteArray &pdf)
{
    buffer.setData(pdf);
    buffer.open(QIODevice::ReadOnly);
    document.load(&buffer);
}
}  // namespace

std::optional<QRectF> PdfPages::textBounds(const QByteArray &pdf, int page, const QString &text)
{
    QBuffer buffer;
    QPdfDocument document;
    load(document, buffer, pdf);
    if (page < 0 || page >= document.pageCount())
        return std::nullopt;
    const qsizetype at = document.getAllText(page).text().indexOf(text);
    if (at < 0)
        return std::nullopt;
    return document.getSelectionAtIndex(page, int(at), int(text.size())).boundingRectangle();
}

QImage PdfPages::render(const QByteArray &pdf, int page, double dpi)
{
    QBuffer buffer;
    QPdfDocument document;
    load(document, buffer, pdf);
    if (page < 0 || page >= document.pageCount())
        return {};
    const QSizeF points = document.pagePointSize(page);
    QImage image = document.render(page, (points * dpi / 72).toSize());
    QImage white(image.size(), QImage::Format_ARGB32);
    white.fill(Qt::white);
    QPainter painter(&white);
    painter.drawImage(0, 0, image);
    return white;
}

PdfPages PdfPages::read(const QByteArray &pdf)
{
    PdfPages pages;
    QBuffer buffer;
    QPdfDocument document;
    load(document, buffer, pdf);
    for (int i = 0; i < document.pageCount(); ++i) {
        pages.texts.append(document.getAllText(i).text());
        pages.sizes.append(document.pagePointSize(i));
    }
    return pages;
}
