// Measures the report table against its floor: for 30, 1,000 and 10,000 rows of 12 columns,
// the time from the answer's bytes (a JSON array of row maps) to the first painted table,
// against the same rows parsed and shown in a bare QTableView over a minimal model. Also
// counts the live widgets under the table at 30 and at 10,000 rows. Runs offscreen; prints
// the figures and the ratios.

#include "bench/report_columns_bench.h"
#include "core/controls/responsive_table.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kRepetitions = 7;
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 800;

// The columns as the server describes them: the row field and how its cell shows.
struct Column
{
    const char *key;
    ReportCell::Kind kind;
    double width;  // 0: flexible
};

const std::vector<Column> &columns()
{
    static const std::vector<Column> list = {
        {"uname", ReportCell::Kind::avatar, 60},   {"adSoyad", ReportCell::Kind::text, 0},
        {"telefon", ReportCell::Kind::text, 130},  {"sube", ReportCell::Kind::text, 120},
        {"paket", ReportCell::Kind::text, 120},    {"baslangic", ReportCell::Kind::text, 100},
        {"bitis", ReportCell::Kind::text, 100},    {"tutar", ReportCell::Kind::number, 100},
        {"bakiye", ReportCell::Kind::number, 100}, {"aktif", ReportCell::Kind::icon, 60},
        {"bilgi", ReportCell::Kind::fields, 180},  {"islem", ReportCell::Kind::widget, 90},
    };
    return list;
}

QByteArray makeAnswer(int rows)
{
    QJsonArray items;
    for (int i = 0; i < rows; ++i) {
        items.append(QJsonObject{
            {"objectId", QStringLiteral("u%1").arg(i, 8, 10, QLatin1Char('0'))},
            {"uname", QStringLiteral("Ayşe Yılmaz")},
            {"adSoyad", QStringLiteral("Ayşe Yılmaz %1").arg(i)},
            {"telefon", "+905551112233"},
            {"sube", "Merkez"},
            {"paket", "Aylık Fitness"},
            {"baslangic", "01/03/2024"},
            {"bitis", "01/04/2024"},
            {"tutar", 1250.75 + i},
            {"bakiye", -250.5},
            {"aktif", i % 3 != 0},
            {"bilgi", QJsonObject{{"sube", "Merkez"}, {"paket", "Aylık"}}},
            {"islem", "detay"},
        });
    }
    return QJsonDocument(items).toJson(QJsonDocument::Compact);
}

ReportCell cellOf(const QJsonObject &row, const Column &column)
{
    const QJsonValue value = row.value(QLatin1String(column.key));
    ReportCell cell;
    cell.kind = column.kind;
    switch (column.kind) {
    case ReportCell::Kind::text:
        cell.text = value.toString();
        break;
    case ReportCell::Kind::number:
        cell.text = QString::number(value.toDouble(), 'f', 2);
        break;
    case ReportCell::Kind::icon:
        cell.icon = value.toBool() ? Icons::check_circle : Icons::cancel;
        cell.iconColor = value.toBool() ? QColor("#2E7D32") : QColor("#C62828");
        break;
    case ReportCell::Kind::avatar:
        cell.avatarName = value.toString();
        break;
    case ReportCell::Kind::fields: {
        const QJsonObject fields = value.toObject();
        for (auto it = fields.begin(); it != fields.end(); ++it)
            cell.fields.append({it.key(), it.value().toString()});
        break;
    }
    case ReportCell::Kind::widget:
        cell.widget = [](QWidget *parent) { return new QPushButton(QStringLiteral("Detay"), parent); };
        break;
    case ReportCell::Kind::empty:
        break;
    }
    return cell;
}

// The floor: the rows' values as text, nothing else.
class MinimalModel : public QAbstractTableModel
{
public:
    explicit MinimalModel(QJsonArray rows)
        : m_rows(std::move(rows))
    {
    }
    int rowCount(const QModelIndex & = {}) const override { return static_cast<int>(m_rows.size()); }
    int columnCount(const QModelIndex & = {}) const override { return static_cast<int>(columns().size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return m_rows.at(index.row()).toObject().value(QLatin1String(columns().at(index.column()).key)).toVariant();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return QString::fromLatin1(columns().at(section).key);
    }

private:
    QJsonArray m_rows;
};

struct Shown
{
    std::unique_ptr<QWidget> window;
    QWidget *table = nullptr;
    QJsonArray rows;  // the answer's rows, kept by their owner as the report state would
};

// Puts the table alone into a window, shows it and paints it once.
void showAndPaint(Shown &shown, QWidget *table)
{
    shown.window = std::make_unique<QWidget>();
    auto *box = new QVBoxLayout(shown.window.get());
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(table);
    shown.table = table;
    shown.window->resize(kWindowWidth, kWindowHeight);
    shown.window->show();
    QApplication::processEvents();
    QImage image(shown.window->size(), QImage::Format_ARGB32_Premultiplied);
    shown.window->render(&image);
    QApplication::processEvents();
}

Shown showOurs(const QByteArray &bytes)
{
    Shown shown;
    shown.rows = QJsonDocument::fromJson(bytes).array();
    QList<TableSize> sizes;
    QList<QWidget *> headers;
    for (const Column &column : columns()) {
        sizes << TableSize(column.width);
        headers << new QLabel(QString::fromLatin1(column.key));
    }
    const QJsonArray *rows = &shown.rows;
    auto *table = new ResponsiveTable(
        sizes, headers, static_cast<int>(rows->size()), sizes,
        [rows](int index, int column) { return cellOf(rows->at(index).toObject(), columns().at(column)); },
        {.useScrool = true, .stickyHeader = true});
    showAndPaint(shown, table);
    return shown;
}

Shown showFloor(const QByteArray &bytes)
{
    Shown shown;
    auto *view = new QTableView;
    auto *model = new MinimalModel(QJsonDocument::fromJson(bytes).array());
    model->setParent(view);
    view->setModel(model);
    showAndPaint(shown, view);
    return shown;
}

double timeOnce(Shown (*show)(const QByteArray &), const QByteArray &bytes)
{
    QElapsedTimer timer;
    timer.start();
    Shown shown = show(bytes);
    const double ms = timer.nsecsElapsed() / 1e6;
    shown.window.reset();
    QApplication::processEvents();  // deferred deletions of the last run
    return ms;
}

int widgetsUnder(const QWidget *table)
{
    return static_cast<int>(table->findChildren<QWidget *>().size());
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    bool missed = false;
    for (int rows : {30, 1'000, 10'000}) {
        const QByteArray bytes = makeAnswer(rows);
        std::vector<double> ours;
        std::vector<double> floor;
        // Alternate, so that a busy moment of the machine does not fall on one side only.
        for (int i = 0; i < kRepetitions; ++i) {
            ours.push_back(timeOnce(showOurs, bytes));
            floor.push_back(timeOnce(showFloor, bytes));
        }
        // The fastest repetition: on a shared machine the slower ones measure the neighbours.
        const double bestOurs = *std::min_element(ours.begin(), ours.end());
        const double bestFloor = *std::min_element(floor.begin(), floor.end());
        const double ratio = bestOurs / bestFloor;
        const bool target = rows == 10'000;
        if (target && ratio > 1.5)
            missed = true;
        std::printf("%6d rows (%lld bytes): table %.2f ms, bare view %.2f ms, ratio %.2f%s\n", rows,
                    static_cast<long long>(bytes.size()), bestOurs, bestFloor, ratio,
                    target ? (ratio <= 1.5 ? " (target <= 1.5)" : " (target <= 1.5, MISSED)") : "");
    }

    Shown few = showOurs(makeAnswer(30));
    Shown many = showOurs(makeAnswer(10'000));
    const int fewWidgets = widgetsUnder(few.table);
    const int manyWidgets = widgetsUnder(many.table);
    std::printf("live widgets under the table: %d at 30 rows, %d at 10,000 rows (target: equal%s)\n", fewWidgets,
                manyWidgets, fewWidgets == manyWidgets ? "" : ", MISSED");
    if (fewWidgets != manyWidgets)
        missed = true;
    if (!runReportColumnBenchmarks())
        missed = true;
    return missed ? 1 : 0;
}
