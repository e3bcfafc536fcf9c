#pragma once

#include "core/platform/print_service.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <optional>

// A print service for tests: every job is confirmed at once and drawn into a PDF in memory,
// which the test reads back page by page.
class RecordingPrintService : public PrintService
{
public:
    struct Printed
    {
        QString jobName;
        QByteArray pdf;
        bool painted = false;
    };

    QCoro::Task<bool> print(PrintJob job, QWidget *parent) override;

    // Installs a new recorder as the application's print service.
    static std::shared_ptr<RecordingPrintService> install();

    QList<Printed> jobs;
    // False: the user cancels the dialog and nothing is drawn.
    bool confirm = true;
};

// What a PDF holds, read with the PDF library: the text and the size (in points) of each page.
struct PdfPages
{
    QStringList texts;
    QList<QSizeF> sizes;

    static PdfPages read(const QByteArray &pdf);
    // The box, in points from the page's top-left corner, of the first place the page holds the
    // text; nothing when it holds none.
    static std::optional<QRectF> textBounds(const QByteArray &pdf, int page, const QString &text);
    // The page drawn on white at the given resolution (72: one pixel per point).
    static QImage render(const QByteArray &pdf, int page, double dpi = 72);
};
