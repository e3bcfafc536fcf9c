#include "core/view/report/report_export.h"

#include "core/lang/lang.h"
#include "core/platform/downloads_folder.h"
#include "core/template.h"
#include "core/theme/theme_fonts.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTemporaryFile>
#include <QTextLayout>
#include <QTextOption>
#include <cstdio>
#include <memory>
#include <xlsxwriter.h>

namespace ReportExport {

namespace {

// Letters that do not come apart into a plain letter and marks, and the signs the slug spells
// out. Every other letter with diacritics loses its marks.
const QHash<QChar, QString> &spelledOut()
{
    static const QHash<QChar, QString> table{
        {QChar(0x0131), QStringLiteral("i")},   // ı
        {QChar(0x00DF), QStringLiteral("ss")},  // ß
        {QChar(0x00E6), QStringLiteral("ae")},  // æ
        {QChar(0x0153), QStringLiteral("oe")},  // œ
        {QChar(0x00F8), QStringLiteral("o")},   // ø
        {QChar(0x0111), QStringLiteral("d")},   // đ
        {QChar(0x00F0), QStringLiteral("d")},   // ð
        {QChar(0x0142), QStringLiteral("l")},   // ł
        {QChar(0x00FE), QStringLiteral("th")},  // þ
        {QChar(0x0127), QStringLiteral("h")},   // ħ
        {QLatin1Char('@'), QStringLiteral("at")},
        {QLatin1Char('&'), QStringLiteral("and")},
    };
    return table;
}

bool isSlugCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_' ||
           u == u'-' || u == u' ';
}

Clock &clockRef()
{
    static Clock clock;
    return clock;
}

// A text of at most kMaxCellLength characters (whole characters, never half a pair).
QByteArray cellText(const QString &text)
{
    if (text.size() <= kMaxCellLength)
        return text.toUtf8();
    QString cut;
    qsizetype characters = 0;
    for (qsizetype i = 0; i < text.size() && characters < kMaxCellLength; ++i, ++characters) {
        cut += text.at(i);
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            cut += text.at(++i);
    }
    return cut.toUtf8();
}

QString xlsxError(lxw_error error)
{
    return QString::fromUtf8(lxw_strerror(error));
}

// Writes the workbook itself to `path`; the error text on failure.
std::optional<QString> writeWorkbook(const QString &path, const QList<QStringList> &lines)
{
    // Constant memory: rows go to disk as they are written, so a long report does not sit in
    // memory twice.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    const QByteArray target = QFile::encodeName(path);
    lxw_workbook *workbook = workbook_new_opt(target.constData(), &options);
    if (!workbook)
        return QStringLiteral("workbook could not be created");
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, kSheetName.toUtf8().constData());
    std::optional<QString> failure;
    if (!sheet)
        failure = QStringLiteral("worksheet could not be added");
    lxw_row_t row = 0;
    for (qsizetype i = 0; sheet && !failure && i < lines.size(); ++i) {
        const QStringList &cells = lines.at(i);
        if (cells.isEmpty())
            continue;
        for (qsizetype column = 0; column < cells.size(); ++column) {
            const lxw_error error = worksheet_write_string(sheet, row, lxw_col_t(column),
                                                           cellText(cells.at(column)).constData(), nullptr);
            if (error != LXW_NO_ERROR) {
                failure = xlsxError(error);
                break;
            }
        }
        ++row;
    }
    // Closing writes the file and frees the workbook, also after a failure.
    const lxw_error closed = workbook_close(workbook);
    if (!failure && closed != LXW_NO_ERROR)
        failure = xlsxError(closed);
    return failure;
}

// ---- Document layout ----

QFont documentFont(double points, bool bold)
{
    ThemeFonts::load();
    QFont font(ThemeFonts::family(QStringLiteral("Roboto")));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// One laid-out text: its lines wrap at word boundaries, or anywhere when a word is too long.
struct Block
{
    std::unique_ptr<QTextLayout> layout;
    double height = 0;
};

// Laid out for the device, so that the font's points are points on its paper; `width` and the
// height are in the device's units.
Block layoutText(const QString &text, const QFont &font, double width, Qt::Alignment alignment,
                 QPaintDevice &device)
{
    Block block;
    block.layout = std::make_unique<QTextLayout>(text, font, &device);
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    block.layout->setTextOption(option);
    block.layout->beginLayout();
    double y = 0;
    for (QTextLine line = block.layout->createLine(); line.isValid(); line = block.layout->createLine()) {
        line.setLineWidth(std::max(1.0, width));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    block.layout->endLayout();
    block.height = y;
    return block;
}

// Paints blocks one under the other over as many pages as they need.
class PageFlow
{
public:
    // `width` and `height`: the room inside the margins, in the device's units.
    PageFlow(QPainter &painter, QPagedPaintDevice &device, double width, double height)
        : m_painter(painter)
        , m_device(device)
        , m_width(width)
        , m_height(height)
    {
    }

    // Places a block `height` high, drawn by `draw` at its top-left corner. A block that
    // does not fit starts a new page; one taller than a page runs on over the next pages.
    bool place(double height, const std::function<void(QPainter &)> &draw)
    {
        if (m_y > 0 && m_y + height > m_height) {
            if (!newPage())
                return false;
        }
        double drawn = 0;
        while (true) {
            m_painter.save();
            m_painter.setClipRect(QRectF(0, m_y, m_width, m_height - m_y));
            m_painter.translate(0, m_y - drawn);
            draw(m_painter);
            m_painter.restore();
            const double room = m_height - m_y;
            if (height - drawn <= room) {
                m_y += height - drawn;
                return true;
            }
            drawn += room;
            if (!newPage())
                return false;
        }
    }

private:
    bool newPage()
    {
        m_y = 0;
        return m_device.newPage();
    }

    QPainter &m_painter;
    QPagedPaintDevice &m_device;
    double m_width;
    double m_height;
    double m_y = 0;
};

constexpr double kCellPadding = 2;

}  // namespace

// ---- File names ----

QString slug(const QString &text)
{
    // "İ" first: lower-casing would leave a dot above its "i".
    QString lower = text.trimmed();
    lower.replace(QChar(0x0130), QLatin1Char('i'));
    lower = lower.toLower();

    QString plain;
    for (const QChar c : std::as_const(lower)) {
        const auto spelled = spelledOut().constFind(c);
        if (spelled != spelledOut().cend()) {
            plain += *spelled;
            continue;
        }
        if (c.unicode() < 0x80) {
            plain += c;
            continue;
        }
        // A letter with marks comes apart into its base letter and the marks, which go below.
        plain += QString(c).normalized(QString::NormalizationForm_KD);
    }

    // Blanks run together first; characters dropped afterwards may leave two side by side.
    QString spaced;
    for (const QChar c : std::as_const(plain)) {
        if (!c.isSpace())
            spaced += c;
        else if (!spaced.endsWith(QLatin1Char(' ')))
            spaced += QLatin1Char(' ');
    }
    QString out;
    for (const QChar c : std::as_const(spaced)) {
        if (isSlugCharacter(c))
            out += c == QLatin1Char(' ') ? QLatin1Char('-') : c;
    }
    return out;
}

QString timeText(const QDateTime &time)
{
    return Template::getDate(Template::Any(time), QStringLiteral("dd-MM-yyyy-HH-mm-sss")).value_or(QString());
}

QString fileName(const QString &title, const QDateTime &time)
{
    return slug(title) + QLatin1Char('-') + timeText(time);
}

void setClock(Clock clock)
{
    clockRef() = std::move(clock);
}

QDateTime now()
{
    return clockRef() ? clockRef()() : QDateTime::currentDateTime();
}

// ---- Texts for the PDF font ----

QString tofixLang(const QString &text)
{
    static const QList<QPair<QChar, QChar>> folds{
        {QChar(0x015F), QLatin1Char('s')}, {QChar(0x015E), QLatin1Char('S')}, {QChar(0x0131), QLatin1Char('i')},
        {QChar(0x0130), QLatin1Char('I')}, {QChar(0x00F6), QLatin1Char('o')}, {QChar(0x00D6), QLatin1Char('O')},
        {QChar(0x00E7), QLatin1Char('c')}, {QChar(0x00C7), QLatin1Char('C')}, {QChar(0x011F), QLatin1Char('g')},
        {QChar(0x011E), QLatin1Char('G')}, {QChar(0x00FC), QLatin1Char('u')}, {QChar(0x00DC), QLatin1Char('U')},
    };
    QString out = text;
    for (const auto &[from, to] : folds)
        out.replace(from, to);
    return out;
}

QString fixLang(const QString &text, const QString &)
{
    if (text.trimmed().isEmpty())
        return QString();
    return tofixLang(text);
}

// ---- Spreadsheet ----

std::optional<QString> writeXlsx(const QString &path, const QList<QStringList> &lines)
{
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath()))
        return QStringLiteral("folder could not be created");
    // The workbook is written beside the target under a name of its own and then takes the
    // target's place, so a failed write never leaves half a file under the report's name.
    QString partPath;
    {
        QTemporaryFile part(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                            QStringLiteral(".XXXXXX"));
        part.setAutoRemove(false);
        if (!part.open())
            return QStringLiteral("file could not be created");
        partPath = part.fileName();
    }
    std::optional<QString> failure = writeWorkbook(partPath, lines);
    if (!failure && std::rename(QFile::encodeName(partPath).constData(), QFile::encodeName(path).constData()) != 0)
        failure = QStringLiteral("file could not be replaced");
    if (failure)
        QFile::remove(partPath);
    return failure;
}

Saved saveToDownloads(const QString &title, const QList<QStringList> &lines)
{
    const std::optional<QString> folder = DownloadsFolder::path();
    if (!folder)
        return Saved{Saved::Outcome::noFolder, {}, {}};
    const QString name = fileName(title, now()) + QStringLiteral(".xlsx");
    if (const std::optional<QString> failure = writeXlsx(*folder + QLatin1Char('/') + name, lines)) {
        // The reason only: the lines are the report's rows.
        qWarning().noquote() << "dumpExcel" << *failure;
        return Saved{Saved::Outcome::failed, name, *failure};
    }
    return Saved{Saved::Outcome::saved, name, {}};
}

QString savedMessage(const QString &fileName)
{
    return fileName + QLatin1Char(' ') + Lang::txt(QStringLiteral("indirilenler_klasorune_indirildi"));
}

// ---- Printout ----

QList<double> cellWidths(const QList<double> &widths, qsizetype count, double available)
{
    double fixed = 0;
    int shared = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const double width = widths.value(i, 0);
        if (width != 0)
            fixed += width;
        else
            ++shared;
    }
    const double share = shared > 0 ? std::max(0.0, available - fixed) / shared : 0;
    QList<double> out;
    for (qsizetype i = 0; i < count; ++i) {
        const double width = widths.value(i, 0);
        out.append(width != 0 ? width : share);
    }
    return out;
}

QList<double> widthsOf(const QList<TableSize> &sizes)
{
    QList<double> widths;
    for (const TableSize &size : sizes)
        widths.append(size.width);
    return widths;
}

bool paintDocument(QPagedPaintDevice &device, const ReportOutput &output)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Sizes are given in points and drawn in the device's units; the origin is the corner
    // inside the margins.
    const double unit = device.logicalDpiY() / 72.0;
    painter.setPen(Qt::black);
    const double width = (kPageWidth - 2 * kMargin) * unit;
    PageFlow flow(painter, device, width, (kPageHeight - 2 * kMargin) * unit);

    const QString title = fixLang(output.title);
    if (!title.isEmpty()) {
        const Block block = layoutText(title, documentFont(kTitleSize, false), width, Qt::AlignHCenter, device);
        if (!flow.place(block.height + kTitleGap * unit,
                        [&](QPainter &p) { block.layout->draw(&p, QPointF(0, 0)); }))
            return false;
    }

    const double padding = kCellPadding * unit;
    for (qsizetype i = 0; i < output.lines.size(); ++i) {
        const QStringList &cells = output.lines.at(i);
        const QFont font = documentFont(kCellSize, output.isBold(i));
        QList<double> widths = cellWidths(output.widths, cells.size(), kPageWidth - 2 * kMargin);
        for (double &w : widths)
            w *= unit;
        std::vector<Block> blocks;
        double lineHeight = 0;
        for (qsizetype c = 0; c < cells.size(); ++c) {
            blocks.push_back(layoutText(fixLang(cells.at(c)), font, widths.at(c) - 2 * padding, Qt::AlignLeft, device));
            lineHeight = std::max(lineHeight, blocks.back().height);
        }
        const bool placed = flow.place(lineHeight + kRuleBand * unit, [&](QPainter &p) {
            double x = 0;
            for (size_t c = 0; c < blocks.size(); ++c) {
                // Cells side by side, each centred on the line's height.
                const double top = (lineHeight - blocks[c].height) / 2;
                // Only a word wider than its cell needs cutting; a clip costs every page a path.
                const bool overflows = blocks[c].layout->maximumWidth() > widths.at(c) - padding;
                if (overflows) {
                    p.save();
                    p.setClipRect(QRectF(x, 0, widths.at(c), lineHeight), Qt::IntersectClip);
                }
                blocks[c].layout->draw(&p, QPointF(x + padding, top));
                if (overflows)
                    p.restore();
                x += widths.at(c);
            }
            const double ruleY = lineHeight + kRuleBand * unit / 2;
            p.setPen(QPen(Qt::black, kRuleWidth * unit));
            p.drawLine(QPointF(0, ruleY), QPointF(width, ruleY));
        });
        if (!placed)
            return false;
    }
    return painter.end();
}

PrintJob printJob(ReportOutput output)
{
    PrintJob job;
    job.jobName = kJobName;
    job.pageLayout = PrintService::a4Portrait(kMarginMm);
    job.paint = [output = std::move(output)](QPagedPaintDevice &device) { return paintDocument(device, output); };
    return job;
}

QCoro::Task<bool> print(ReportOutput output, QPointer<QWidget> parent)
{
    return PrintService::instance().print(printJob(std::move(output)), parent.data());
}

}  // namespace ReportExport
