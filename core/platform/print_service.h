#pragma once

#include <QCoroTask>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QWidget;

// One document to print: its job name, its page and how its pages are drawn.
struct PrintJob
{
    QString jobName;
    QPageLayout pageLayout;
    // Draws every page onto the device the user chose (starting new pages itself); false when
    // the document could not be built.
    std::function<bool(QPagedPaintDevice &device)> paint;
};

// The one way to the system's printers: the system print dialog, then the job drawn onto the
// printer the user picked. Tests put a service of their own in its place.
class PrintService
{
public:
    virtual ~PrintService();

    // Shows the print dialog over `parent` (opened, never run in a loop of its own) and prints
    // the job when the user confirms. True when the job went to the printer.
    virtual QCoro::Task<bool> print(PrintJob job, QWidget *parent);

    static PrintService &instance();
    // Replaces the service; nothing brings back the system's.
    static void setInstance(std::shared_ptr<PrintService> service);

    // A4 portrait with the given margin in millimetres on every side.
    static QPageLayout a4Portrait(double marginMm);
};
