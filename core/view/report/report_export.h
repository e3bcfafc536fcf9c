#pragma once

#include "core/model/table_size.h"
#include "core/platform/print_service.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPagedPaintDevice;
class QWidget;

// What a report puts out, the same for its spreadsheet and its printout: a title and the lines,
// the header line first, each line the texts of its cells side by side.
struct ReportOutput
{
    QString title;
    QList<QStringList> lines;
    // Lines printed in bold (the header, group lines); a line without an entry is plain.
    QList<bool> bold;
    // Printed widths of the columns in points; 0 (or no entry) shares the width left equally.
    QList<double> widths;

    bool isBold(qsizetype line) const { return bold.value(line, false); }
};

// The spreadsheet and print outputs of the report pages: file names, the xlsx file in the
// downloads folder and the A4 document handed to the print dialog.
namespace ReportExport {

// ---- File names ----

// A text made fit for a file name: trimmed, lower-cased, letters with diacritics turned into
// plain ones ("@" into "at", "&" into "and"), blanks run together, everything but A-Z, a-z,
// 0-9, "_", "-" and blanks dropped, blanks turned into "-".
QString slug(const QString &text);
// The moment in a file name: "dd-MM-yyyy-HH-mm-sss" (seconds with three digits).
QString timeText(const QDateTime &time);
// The spreadsheet's name without extension: the title's slug, "-" and the time.
QString fileName(const QString &title, const QDateTime &time);

// Where "now" comes from for file names; the local clock unless set (tests). An empty clock
// brings the local one back.
using Clock = std::function<QDateTime()>;
void setClock(Clock clock);
QDateTime now();

// ---- Texts for the PDF font ----

// Replaces the Turkish letters ş, Ş, ı, İ, ö, Ö, ç, Ç, ğ, Ğ, ü, Ü by s, S, i, I, o, O, c, C,
// g, G, u, U.
QString tofixLang(const QString &text);
// "" for a blank text, else tofixLang of it. The second text is not used.
QString fixLang(const QString &text, const QString &unused = {});

// ---- Spreadsheet ----

// The longest text a spreadsheet cell holds; longer texts are cut.
inline constexpr qsizetype kMaxCellLength = 32767;
// The sheet a new workbook writes to.
inline const QString kSheetName = QStringLiteral("Sheet1");

// Writes the lines as text cells, one row each (lines without cells are left out), into a new
// workbook at `path`, creating missing folders and replacing an existing file only once the new
// one is complete. The error text on failure.
std::optional<QString> writeXlsx(const QString &path, const QList<QStringList> &lines);

struct Saved
{
    enum class Outcome { saved, noFolder, failed };
    Outcome outcome = Outcome::failed;
    // The file's name with ".xlsx" (saved) and the failure's text (failed).
    QString fileName;
    QString error;
};
// Writes the lines to "<downloads>/<fileName(title, now())>.xlsx".
Saved saveToDownloads(const QString &title, const QList<QStringList> &lines);
// The text of the toast after a save: the file name, a blank and the translation of
// "indirilenler_klasorune_indirildi".
QString savedMessage(const QString &fileName);

// ---- Printout ----

// A4 portrait in points, 20 mm margins on every side.
inline constexpr double kPageWidth = 595.28;
inline constexpr double kPageHeight = 841.89;
inline constexpr double kMarginMm = 20;
inline constexpr double kMargin = 56.69;
inline constexpr double kTitleSize = 16;
inline constexpr double kTitleGap = 10;
inline constexpr double kCellSize = 10;
inline constexpr double kRuleBand = 16;
inline constexpr double kRuleWidth = 0.7;
inline const QString kJobName = QStringLiteral("order_id_#");

// The widths of `count` cells on a line `available` points wide: a non-zero width as it is,
// the others sharing what the fixed ones leave (nothing when they leave nothing).
QList<double> cellWidths(const QList<double> &widths, qsizetype count, double available);
// The widths of a report's column sizes, in the same order.
QList<double> widthsOf(const QList<TableSize> &sizes);
// Draws the output onto the device as one flow over A4 pages: the title centred at 16 points
// and a 10-point gap (no title, no gap), then each line's cells at 10 points with a 0.7-point
// rule under it; a line that does not fit goes on to the next page. Letters are folded with
// fixLang. False when the device cannot be painted on.
bool paintDocument(QPagedPaintDevice &device, const ReportOutput &output);
// The print job of the output (A4 portrait, 20 mm margins, job name "order_id_#"), laid out once.
PrintJob printJob(ReportOutput output);
// Shows the system print dialog for the output; true when it went to the printer.
QCoro::Task<bool> print(ReportOutput output, QPointer<QWidget> parent);

}  // namespace ReportExport
