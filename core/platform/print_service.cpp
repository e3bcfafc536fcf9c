#include "core/platform/print_service.h"

#include <QCoroSignal>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

namespace {
std::shared_ptr<PrintService> &current()
{
    static std::shared_ptr<PrintService> service = std::make_shared<PrintService>();
    return service;
}
}  // namespace

PrintService::~PrintService() = default;

PrintService &PrintService::instance()
{
    return *current();
}

void PrintService::setInstance(std::shared_ptr<PrintService> service)
{
    current() = service ? std::move(service) : std::make_shared<PrintService>();
}

QPageLayout PrintService::a4Portrait(double marginMm)
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter);
}

QCoro::Task<bool> PrintService::print(PrintJob job, QWidget *parent)
{
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(job.jobName);
    printer->setPageLayout(job.pageLayout);
    QPointer<QPrintDialog> dialog = new QPrintDialog(printer.get(), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    const auto result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (result != QDialog::Accepted)
        co_return false;
    co_return job.paint && job.paint(*printer);
}
