// The client-side column filter, sort and grouping of a report: they work on the rows of the
// last answer, never ask the back end, and are offered only while every row is on one page.

#include "core/lang/lang.h"
#include "core/model/sutun_degerleri.h"
#include "core/notifier/report_notifier.h"
#include "core/template.h"
#include "core/util/exception_text.h"

#include <QDebug>
#include <QPointer>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace {

const QChar kGroupSeparator(0x0001);

// Column names that carry amounts: their groups show sums.
const QRegularExpression &moneyWords()
{
    static const QRegularExpression pattern(
        QStringLiteral("(tutar|toplam|fiyat|bakiye|borc|borç|alacak|odenen|ödenen|kalan|ucret|ücret|meblag|meblağ|"
                       "tahsilat|ciro|gelir|gider|kdv|indirim|total|amount|price|balance|remainder|paid)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// The text a drawn cell shows.
QString cellText(const ReportCell &cell)
{
    switch (cell.kind) {
    case ReportCell::Kind::fields: {
        QStringList parts;
        for (const auto &[caption, value] : cell.fields) {
            for (const QString &part : {caption.trimmed(), value.trimmed()}) {
                if (!part.isEmpty())
                    parts << part;
            }
        }
        return parts.join(QLatin1Char(' '));
    }
    case ReportCell::Kind::avatar:
        return cell.text.trimmed().isEmpty() ? cell.avatarName.trimmed() : cell.text.trimmed();
    default:
        return cell.text.trimmed();
    }
}

}  // namespace

QString RaporGrubu::etiket() const
{
    return columnName + QStringLiteral(": ") +
           (value.isEmpty() ? Lang::txt(QStringLiteral("sutun_filtresi_bos")) : value);
}

struct ReportNotifier::ColumnStore
{
    struct Column
    {
        QStringList texts;
        std::vector<SutunDegerleri::Anahtar> keys;
        std::vector<std::optional<double>> numbers;
    };

    ColumnStore(const ReportNotifier *owner, const QList<ReportRow> *base)
        : owner(owner)
        , base(base)
    {
    }

    Column &column(const QString &key)
    {
        auto it = columns.find(key);
        if (it != columns.end())
            return *it;
        Column column;
        column.texts.reserve(base->size());
        const std::optional<int> old = eskiSutunNo(key);
        for (int i = 0; i < base->size(); ++i) {
            if (old) {
                auto cells = rowCells.find(i);
                if (cells == rowCells.end())
                    cells = rowCells.insert(i, owner->eskiHucreler(base->at(i)));
                column.texts.append(cells->value(*old));
            } else {
                column.texts.append(owner->sutunMetni(key, base->at(i)));
            }
        }
        return *columns.insert(key, std::move(column));
    }

    const QString &text(const QString &key, int position) { return column(key).texts.at(position); }

    // The raw value the comparison and the sums read: the row's own value, none for a column of
    // host-drawn cells.
    QJsonValue raw(const QString &key, int position) const
    {
        return eskiSutunNo(key) ? QJsonValue() : base->at(position).value(key);
    }

    const SutunDegerleri::Anahtar &sortKey(const QString &key, int position)
    {
        Column &c = column(key);
        if (c.keys.empty()) {
            c.keys.reserve(base->size());
            for (int i = 0; i < base->size(); ++i)
                c.keys.push_back(SutunDegerleri::anahtar(raw(key, i), c.texts.at(i)));
        }
        return c.keys.at(position);
    }

    std::optional<double> number(const QString &key, int position)
    {
        Column &c = column(key);
        if (c.numbers.empty()) {
            c.numbers.reserve(base->size());
            for (int i = 0; i < base->size(); ++i) {
                const QJsonValue value = raw(key, i);
                c.numbers.push_back(value.isDouble() ? std::optional<double>(value.toDouble())
                                                     : SutunDegerleri::metinSayi(c.texts.at(i)));
            }
        }
        return c.numbers.at(position);
    }

    const ReportNotifier *owner;
    const QList<ReportRow> *base;
    QHash<QString, Column> columns;
    QHash<int, QStringList> rowCells;
};

// The rows being filtered, sorted or grouped: index i is a row of `rows`, whose column data the
// store holds at `positions[i]` (or at i when there is no mapping).
struct ReportNotifier::RowSource
{
    const QList<ReportRow> *rows = nullptr;
    const QList<int> *positions = nullptr;
    std::shared_ptr<ColumnStore> store;

    int at(int index) const { return positions ? positions->at(index) : index; }
    const ReportRow &row(int index) const { return rows->at(index); }
    const QString &text(const QString &key, int index) const { return store->text(key, at(index)); }
    const SutunDegerleri::Anahtar &sortKey(const QString &key, int index) const
    {
        return store->sortKey(key, at(index));
    }
    std::optional<double> number(const QString &key, int index) const { return store->number(key, at(index)); }
};

void ReportNotifier::resetStore()
{
    m_store = std::make_shared<ColumnStore>(this, &loadedItems);
}

ReportNotifier::RowSource ReportNotifier::loadedSource() const
{
    if (!m_store)
        const_cast<ReportNotifier *>(this)->resetStore();
    return RowSource{&loadedItems, nullptr, m_store};
}

ReportNotifier::RowSource ReportNotifier::shownSource() const
{
    // The shown rows are loaded rows, unless a stream put them there.
    if (m_shownPositions.size() == items.size())
        return RowSource{&items, &m_shownPositions, loadedSource().store};
    return listSource(items);
}

ReportNotifier::RowSource ReportNotifier::listSource(const QList<ReportRow> &rows) const
{
    return RowSource{&rows, nullptr, std::make_shared<ColumnStore>(this, &rows)};
}

// ---- Column keys, names and texts ----

std::optional<int> ReportNotifier::eskiSutunNo(const QString &key)
{
    if (!key.startsWith(QLatin1Char('#')))
        return std::nullopt;
    bool ok = false;
    const int number = key.mid(1).toInt(&ok);
    if (!ok || number < 0)
        return std::nullopt;
    return number;
}

const AutoReportColumn *ReportNotifier::sutunBul(const QString &key) const
{
    if (!m_model)
        return nullptr;
    for (const AutoReportColumn &column : m_model->visibleColumns) {
        if (column.key == key)
            return &column;
    }
    return nullptr;
}

QString ReportNotifier::sutunAdi(const QString &key) const
{
    if (const std::optional<int> old = eskiSutunNo(key)) {
        if (*old < m_tableHeader.size())
            return m_tableHeader.at(*old).title.trimmed();
        return key;
    }
    if (const AutoReportColumn *column = sutunBul(key))
        return column->getHeader();
    return key;
}

QStringList ReportNotifier::eskiHucreler(const ReportRow &row) const
{
    if (!contentContext || !m_onItem)
        return {};
    QStringList texts;
    try {
        for (const ReportCell &cell : m_onItem(contentContext, row))
            texts.append(cellText(cell));
    } catch (...) {
        return {};
    }
    return texts;
}

QString ReportNotifier::sutunMetni(const QString &key, const ReportRow &row) const
{
    if (const std::optional<int> old = eskiSutunNo(key))
        return eskiHucreler(row).value(*old);
    if (const AutoReportColumn *column = sutunBul(key)) {
        // A cell that cannot be read falls back to its plain value.
        try {
            return column->itemValue(key, row, row.value(key)).trimmed();
        } catch (...) {
        }
    }
    return reportValueText(row.value(key)).trimmed();
}

// ---- Filtering and sorting ----

const SutunFiltresiGirdisi *ReportNotifier::sutunFiltresi(const QString &key) const
{
    for (const SutunFiltresiGirdisi &filter : sutunFiltreleri) {
        if (filter.key == key)
            return &filter;
    }
    return nullptr;
}

QList<int> ReportNotifier::filteredPositions(const RowSource &source, const std::optional<QString> &haricSutun) const
{
    QList<int> positions;
    positions.reserve(source.rows->size());
    for (int i = 0; i < source.rows->size(); ++i)
        positions.append(i);
    for (const SutunFiltresiGirdisi &filter : sutunFiltreleri) {
        if (haricSutun && filter.key == *haricSutun)
            continue;
        QList<int> kept;
        kept.reserve(positions.size());
        for (int position : std::as_const(positions)) {
            if (filter.lookup.contains(source.text(filter.key, position)))
                kept.append(position);
        }
        positions = std::move(kept);
    }
    if (!haricSutun)
        sortPositions(source, positions);
    return positions;
}

void ReportNotifier::sortPositions(const RowSource &source, QList<int> &positions) const
{
    if (!siralamaSutunu)
        return;
    const QString key = *siralamaSutunu;
    // Each cell's key is worked out once per answer; comparing two keys parses nothing. The
    // comparison picks its tier pair by pair and is no strict weak order, so only a stable merge
    // sort is safe.
    std::vector<const SutunDegerleri::Anahtar *> keys;
    keys.reserve(positions.size());
    for (int position : std::as_const(positions))
        keys.push_back(&source.sortKey(key, position));
    std::vector<int> order(keys.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    const int direction = artan ? 1 : -1;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return SutunDegerleri::karsilastir(*keys[a], *keys[b]) * direction < 0;
    });
    QList<int> sorted;
    sorted.reserve(positions.size());
    for (int i : order)
        sorted.append(positions.at(i));
    positions = std::move(sorted);
}

QList<ReportRow> ReportNotifier::sutunFiltresiUygula(const QList<ReportRow> &rows,
                                                     const std::optional<QString> &haricSutun) const
{
    QList<ReportRow> result;
    for (int i : filteredPositions(listSource(rows), haricSutun))
        result.append(rows.at(i));
    return result;
}

QList<QPair<QString, int>> ReportNotifier::degerSayilari(const QString &key) const
{
    QList<QPair<QString, int>> counts;
    QHash<QString, int> at;
    const RowSource source = loadedSource();
    for (int position : filteredPositions(source, key)) {
        const QString &text = source.text(key, position);
        auto it = at.find(text);
        if (it == at.end()) {
            at.insert(text, int(counts.size()));
            counts.append({text, 1});
        } else {
            ++counts[*it].second;
        }
    }
    return counts;
}

void ReportNotifier::sutunFiltresiniYenidenUygula()
{
    ++viewVersion;
    if (!sutunFiltresiKullanilabilir()) {
        sutunFiltreleri.clear();
        siralamaSutunu.reset();
        gruplamaSutunlari.clear();
        kapaliGruplar.clear();
    }
    if (sutunFiltresiVar()) {
        m_shownPositions = filteredPositions(loadedSource(), std::nullopt);
        QList<ReportRow> shown;
        shown.reserve(m_shownPositions.size());
        for (int position : std::as_const(m_shownPositions))
            shown.append(loadedItems.at(position));
        items = std::move(shown);
    } else {
        items = loadedItems;
        m_shownPositions.clear();
        m_shownPositions.reserve(loadedItems.size());
        for (int i = 0; i < loadedItems.size(); ++i)
            m_shownPositions.append(i);
    }
    if (sutunFiltreleri.isEmpty()) {
        totalCount = serverTotalCount;
        m_model->sumArea = serverSumText;
        return;
    }
    totalCount = int(items.size());
    m_model->sumArea.reset();
    if (clientSumMatches) {
        const std::optional<double> own =
            clientSum(items, sumField.value_or(QString()), sumSignField.value_or(QString()));
        if (own)
            m_model->sumArea = Template::toMoney(Template::Any(*own));
    }
}

void ReportNotifier::sutunFiltresiAyarla(const QString &key, const std::optional<QStringList> &values)
{
    auto it = std::find_if(sutunFiltreleri.begin(), sutunFiltreleri.end(),
                           [&](const SutunFiltresiGirdisi &filter) { return filter.key == key; });
    if (!values) {
        if (it != sutunFiltreleri.end())
            sutunFiltreleri.erase(it);
    } else {
        SutunFiltresiGirdisi filter{key, *values, QSet<QString>(values->begin(), values->end())};
        if (it != sutunFiltreleri.end())
            *it = std::move(filter);
        else
            sutunFiltreleri.append(std::move(filter));
    }
    sutunFiltresiniYenidenUygula();
    emit changed();
}

void ReportNotifier::siralamaAyarla(const std::optional<QString> &key, bool ascending)
{
    siralamaSutunu = key;
    artan = ascending;
    sutunFiltresiniYenidenUygula();
    emit changed();
}

void ReportNotifier::sutunFiltreleriniTemizle()
{
    sutunFiltreleri.clear();
    siralamaSutunu.reset();
    sutunFiltresiniYenidenUygula();
    emit changed();
}

bool ReportNotifier::sutunFiltresiVar() const
{
    return !sutunFiltreleri.isEmpty() || siralamaSutunu.has_value();
}

bool ReportNotifier::sutunFiltresiDestekli() const
{
    if (streamMode || !m_model)
        return false;
    return m_model->autoReport || !contentContext.isNull();
}

bool ReportNotifier::sutunFiltresiKullanilabilir() const
{
    return m_model && m_model->listLimit == QLatin1String("all") && sutunFiltresiDestekli();
}

bool ReportNotifier::butunKayitlarEkranda() const
{
    return page == 0 && serverTotalCount >= 1 && loadedItems.size() >= serverTotalCount;
}

QCoro::Task<bool> ReportNotifier::tumKayitlariGetir()
{
    m_model->listLimit = QStringLiteral("all");
    page = 0;
    setModel(m_model);
    m_model->needReload = false;
    slient = false;
    QPointer<ReportNotifier> self(this);
    try {
        co_await load(true);
    } catch (...) {
        qWarning().noquote() << "fetch" << exceptionText(std::current_exception());
    }
    if (!self)
        co_return false;
    co_return sutunFiltresiKullanilabilir();
}

QList<ReportHeader> ReportNotifier::filtreliBasliklar() const
{
    QList<ReportHeader> headers = m_tableHeader;
    const bool automatic = m_model && m_model->autoReport;
    for (int i = 0; i < headers.size(); ++i) {
        ReportHeader &header = headers[i];
        if (automatic) {
            header.sutunBasligi = true;
        } else if (!header.title.trimmed().isEmpty()) {
            header.key = QLatin1Char('#') + QString::number(i);
            header.sutunBasligi = true;
        }
    }
    return headers;
}

// ---- Grouping ----

void ReportNotifier::viewChanged()
{
    ++viewVersion;
    emit changed();
}

bool ReportNotifier::gruplamaVar() const
{
    return sutunFiltresiKullanilabilir() && !gruplamaSutunlari.isEmpty();
}

void ReportNotifier::gruplamaEkle(const QString &key, std::optional<int> konum)
{
    gruplamaSutunlari.removeAll(key);
    const int at = konum ? std::clamp(*konum, 0, int(gruplamaSutunlari.size())) : int(gruplamaSutunlari.size());
    gruplamaSutunlari.insert(at, key);
    kapaliGruplar.clear();
    viewChanged();
}

void ReportNotifier::gruplamaKaldir(const QString &key)
{
    gruplamaSutunlari.removeAll(key);
    kapaliGruplar.clear();
    viewChanged();
}

void ReportNotifier::gruplamayiTemizle()
{
    gruplamaSutunlari.clear();
    kapaliGruplar.clear();
    viewChanged();
}

void ReportNotifier::grubuAcKapa(const QString &groupKey)
{
    if (!kapaliGruplar.remove(groupKey))
        kapaliGruplar.insert(groupKey);
    viewChanged();
}

void ReportNotifier::tumGruplariAcKapa(bool open)
{
    kapaliGruplar.clear();
    if (!open) {
        QList<ReportEntry> tree;
        const RowSource source = shownSource();
        QList<int> rows;
        for (int i = 0; i < items.size(); ++i)
            rows.append(i);
        grupla(source, rows, 0, QString(), false, grupToplamSutunlari(), tree);
        for (const ReportEntry &entry : std::as_const(tree)) {
            if (entry.isGroup())
                kapaliGruplar.insert(entry.group->key);
        }
    }
    viewChanged();
}

QStringList ReportNotifier::grupToplamSutunlari() const
{
    QStringList candidates;
    if (m_model && m_model->autoReport) {
        for (const AutoReportColumn &column : m_model->visibleColumns)
            candidates.append(column.key);
    } else {
        for (int i = 0; i < m_tableHeader.size(); ++i) {
            if (!m_tableHeader.at(i).title.trimmed().isEmpty())
                candidates.append(QLatin1Char('#') + QString::number(i));
        }
    }
    QStringList sums;
    for (const QString &key : std::as_const(candidates)) {
        if (gruplamaSutunlari.contains(key))
            continue;
        if (moneyWords().match(SutunDegerleri::norm(sutunAdi(key))).hasMatch() ||
            (!eskiSutunNo(key) && moneyWords().match(key).hasMatch()))
            sums.append(key);
    }
    return sums;
}

QList<QPair<QString, double>> ReportNotifier::toplamlar(const RowSource &source, const QList<int> &rows,
                                                        const QStringList &sumColumns) const
{
    QList<QPair<QString, double>> sums;
    for (const QString &key : sumColumns) {
        double total = 0;
        bool any = false;
        for (int index : rows) {
            const std::optional<double> number = source.number(key, index);
            if (!number)
                continue;
            total += *number;
            any = true;
        }
        if (any)
            sums.append({key, total});
    }
    return sums;
}

void ReportNotifier::grupla(const RowSource &source, const QList<int> &rows, int level, const QString &parentKey,
                           bool onlyOpen, const QStringList &sumColumns, QList<ReportEntry> &out) const
{
    if (level >= gruplamaSutunlari.size()) {
        for (int index : rows)
            out.append(ReportEntry{index, {}});
        return;
    }
    const QString column = gruplamaSutunlari.at(level);
    // Groups keep their first row's raw value for ordering.
    struct Bucket
    {
        QString text;
        QList<int> rows;
        const SutunDegerleri::Anahtar *key = nullptr;
    };
    QList<Bucket> buckets;
    QHash<QString, int> at;
    for (int index : rows) {
        const QString &text = source.text(column, index);
        auto it = at.find(text);
        if (it == at.end()) {
            at.insert(text, int(buckets.size()));
            buckets.append(Bucket{text, {index}, &source.sortKey(column, index)});
        } else {
            buckets[*it].rows.append(index);
        }
    }
    const int direction = siralamaSutunu == column && !artan ? -1 : 1;
    std::stable_sort(buckets.begin(), buckets.end(), [direction](const Bucket &a, const Bucket &b) {
        return SutunDegerleri::karsilastir(*a.key, *b.key) * direction < 0;
    });
    const QString name = sutunAdi(column);
    for (const Bucket &bucket : std::as_const(buckets)) {
        auto group = std::make_shared<RaporGrubu>();
        group->columnKey = column;
        group->columnName = name;
        group->value = bucket.text;
        group->level = level;
        group->key = parentKey + kGroupSeparator + column + QLatin1Char('=') + bucket.text;
        group->count = int(bucket.rows.size());
        group->sums = toplamlar(source, bucket.rows, sumColumns);
        group->open = !kapaliGruplar.contains(group->key);
        const bool descend = !onlyOpen || group->open;
        const QString key = group->key;
        out.append(ReportEntry{-1, std::move(group)});
        if (descend)
            grupla(source, bucket.rows, level + 1, key, onlyOpen, sumColumns, out);
    }
}

const QList<ReportEntry> &ReportNotifier::gorunenSatirlar() const
{
    const bool grouped = gruplamaVar();
    GroupCache &cache = m_groupCache;
    if (cache.viewVersion == viewVersion && cache.itemCount == items.size() && cache.grouped == grouped)
        return cache.entries;
    cache.entries.clear();
    if (!grouped) {
        cache.entries.reserve(items.size());
        for (int i = 0; i < items.size(); ++i)
            cache.entries.append(ReportEntry{i, {}});
    } else {
        QList<int> rows;
        rows.reserve(items.size());
        for (int i = 0; i < items.size(); ++i)
            rows.append(i);
        grupla(shownSource(), rows, 0, QString(), true, grupToplamSutunlari(), cache.entries);
    }
    cache.viewVersion = viewVersion;
    cache.itemCount = items.size();
    cache.grouped = grouped;
    return cache.entries;
}

QList<ReportEntry> ReportNotifier::ciktiSatirlari() const
{
    QList<ReportEntry> entries;
    if (!gruplamaVar()) {
        entries.reserve(printItems.size());
        for (int i = 0; i < printItems.size(); ++i)
            entries.append(ReportEntry{i, {}});
        return entries;
    }
    QList<int> rows;
    for (int i = 0; i < printItems.size(); ++i)
        rows.append(i);
    grupla(listSource(printItems), rows, 0, QString(), false, grupToplamSutunlari(), entries);
    return entries;
}

QStringList ReportNotifier::ciktiSatiri(const ReportEntry &entry) const
{
    if (!entry.isGroup()) {
        if (!m_model || !m_model->printRow || entry.row < 0 || entry.row >= printItems.size())
            return {};
        return m_model->printRow(printItems.at(entry.row));
    }
    const RaporGrubu &group = *entry.group;
    const int columns = std::max<int>(1, m_model && m_model->printHeaders ? int(m_model->printHeaders().size()) : 1);
    QStringList cells(columns);
    QString first = QString(group.level * 2, QLatin1Char(' ')) + group.etiket() + QStringLiteral(" (") +
                    Lang::txt(QStringLiteral("sutun_gruplama_kayit"))
                        .replace(QStringLiteral("{sayi}"), QString::number(group.count)) +
                    QLatin1Char(')');
    const bool automatic = m_model && m_model->autoReport;
    for (const auto &[key, sum] : group.sums) {
        const QString money = Template::toMoney(Template::Any(sum));
        int position = -1;
        if (automatic) {
            for (int i = 0; i < m_model->visibleColumns.size(); ++i) {
                if (m_model->visibleColumns.at(i).key == key) {
                    position = i;
                    break;
                }
            }
        }
        if (position > 0 && position < columns)
            cells[position] = money;
        else
            first += QStringLiteral(" · ") + sutunAdi(key) + QStringLiteral(": ") + money;
    }
    cells[0] = first;
    return cells;
}
