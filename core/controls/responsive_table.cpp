#include "core/controls/responsive_table.h"

#include "core/controls/image_cache.h"
#include "core/controls/s_avatar.h"
#include "core/controls/s_button.h"
#include "core/notifier/table_hover_notifier.h"
#include "core/template.h"
#include "core/theme/theme_applier.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kCellPadding = 8;       // text inside a painted cell, on each side
constexpr int kHeaderCellSpace = 5;   // sticky header cells, start and end
constexpr int kIconSize = 16;
constexpr int kAvatarBox = 50;
constexpr int kAvatarShape = 45;
constexpr int kNarrowTrailing = 10;
constexpr int kWideTrailing = 5;
constexpr int kMaxPictures = 500;  // distinct avatar pictures kept per table

QString joinedFields(const ReportCell &cell)
{
    QStringList lines;
    for (const auto &[caption, value] : cell.fields)
        lines << (caption.isEmpty() ? value : caption + QStringLiteral(": ") + value);
    return lines.join(QLatin1Char('\n'));
}

// The height a cell's control asks for: its size hint, raised to its minimum.
int naturalHeight(const QWidget *widget)
{
    return std::max(widget->sizeHint().height(), widget->minimumHeight());
}

// A cell's control sits in its box at the start edge, centred vertically, at its own size
// unless it asks to expand.
void placeInBox(QWidget *widget, const QRect &box, Qt::LayoutDirection direction)
{
    const QSize hint(std::max(widget->sizeHint().width(), widget->minimumWidth()), naturalHeight(widget));
    const QSizePolicy policy = widget->sizePolicy();
    const int w = (policy.horizontalPolicy() & QSizePolicy::ExpandFlag) ? box.width() : std::min(hint.width(), box.width());
    const int h = (policy.verticalPolicy() & QSizePolicy::ExpandFlag) ? box.height() : std::min(hint.height(), box.height());
    const int x = direction == Qt::RightToLeft ? box.right() + 1 - w : box.left();
    widget->setGeometry(x, box.top() + (box.height() - h) / 2, std::max(w, 0), std::max(h, 0));
}

ResponsiveTableDelegate::Look currentLook()
{
    const ThemeData theme = ThemeApplier::current();
    return {theme.customColors.tableRowBackground, theme.customColors.tableRowAltBackground,
            theme.customColors.tableRowHighlightBackground, theme.customColors.tableBorder,
            theme.colorScheme.onSurface()};
}

// The line of a cell's edge: start or end, top or bottom, in the layout direction.
void drawEdges(QPainter *painter, const QRect &r, const QColor &color, bool start, bool end, bool top, bool bottom,
               Qt::LayoutDirection direction)
{
    painter->save();
    painter->setPen(QPen(color, 1));
    const bool rtl = direction == Qt::RightToLeft;
    const int left = r.left();
    const int right = r.right();
    if ((start && !rtl) || (end && rtl))
        painter->drawLine(left, r.top(), left, r.bottom());
    if ((end && !rtl) || (start && rtl))
        painter->drawLine(right, r.top(), right, r.bottom());
    if (top)
        painter->drawLine(left, r.top(), right, r.top());
    if (bottom)
        painter->drawLine(left, r.bottom(), right, r.bottom());
    painter->restore();
}

} // namespace

// ---- Sticky header ----

// The header row above the scrolling rows: Qt's horizontal header, which already follows the
// rows sideways, painted in the table colours with the owner's header controls over it.
class ResponsiveTableHeader : public QHeaderView
{
public:
    explicit ResponsiveTableHeader(ResponsiveTable *table, QWidget *parent)
        : QHeaderView(Qt::Horizontal, parent)
        , m_table(table)
    {
        setSectionResizeMode(QHeaderView::Fixed);
        setSectionsClickable(false);
        setHighlightSections(false);
        setMinimumSectionSize(0);
    }

    QSize sizeHint() const override
    {
        int height = ResponsiveTable::kStickyHeaderHeight;
        for (const QPointer<QWidget> &cell : m_table->headerCells()) {
            if (cell)
                height = std::max(height, naturalHeight(cell));
        }
        return {QHeaderView::sizeHint().width(), height};
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        m_look = currentLook();
        QHeaderView::paintEvent(event);
        // Beside the sections the style would paint its own empty header; the rows' colour
        // continues there instead.
        QRegion empty(viewport()->rect());
        for (int i = 0; i < count(); ++i)
            empty -= QRect(sectionViewportPosition(i), 0, sectionSize(i), height());
        QPainter painter(viewport());
        for (const QRect &rect : empty)
            painter.fillRect(rect, m_look.row);
    }

    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        painter->fillRect(rect, m_look.row);
        drawEdges(painter, rect, m_look.line, logicalIndex == 0, true, true, true, layoutDirection());
    }

private:
    ResponsiveTable *m_table;
    ResponsiveTableDelegate::Look m_look;
};

// ---- The view ----

class ResponsiveTableView : public QTableView
{
public:
    explicit ResponsiveTableView(ResponsiveTable *table)
        : QTableView(table)
        , m_table(table)
    {
        setFrameShape(QFrame::NoFrame);
        setShowGrid(false);
        setWordWrap(false);
        setSelectionMode(QAbstractItemView::NoSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setFocusPolicy(Qt::NoFocus);
        setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        setMouseTracking(true);
        verticalHeader()->hide();
        verticalHeader()->setMinimumSectionSize(1);
    }

    int trailing = 0;

    // The header's height follows its controls.
    void refreshGeometries() { updateGeometries(); }

protected:
    void scrollContentsBy(int dx, int dy) override
    {
        QTableView::scrollContentsBy(dx, dy);
        m_table->syncCellWidgets();
    }

    void updateGeometries() override
    {
        QTableView::updateGeometries();
        // Slack after the last column when the table scrolls sideways.
        const int length = horizontalHeader()->length() + trailing;
        horizontalScrollBar()->setRange(0, std::max(0, length - viewport()->width()));
        m_table->placeHeaderCells();
        m_table->updateOwnHeight();
        m_table->scheduleSync();
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QTableView::resizeEvent(event);
        m_table->relayout();
    }

    void paintEvent(QPaintEvent *event) override
    {
        // The colours are read at every drawing, so a change of template or dark mode shows
        // at once.
        const ResponsiveTableDelegate::Look look = currentLook();
        m_table->m_delegate->setLook(look);
        {
            QPainter painter(viewport());
            painter.fillRect(event->rect(), look.row);
        }
        QTableView::paintEvent(event);
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        QTableView::mouseMoveEvent(event);
        hoverAt(event->position().toPoint());
    }

    bool viewportEvent(QEvent *event) override
    {
        if (event->type() == QEvent::Leave && m_table->m_hover->hoveredIndex())
            m_table->m_hover->clearHoveredIndex();
        return QTableView::viewportEvent(event);
    }

private:
    void hoverAt(const QPoint &pos)
    {
        ResponsiveTableModel *model = m_table->m_model;
        TableHoverNotifier *hover = m_table->m_hover;
        const int row = rowAt(pos.y());
        const bool plainRow = row >= 0 && !model->isHeaderRow(row) && !model->isFullRow(row);
        if (!plainRow) {
            if (hover->hoveredIndex())
                hover->clearHoveredIndex();
        } else if (hover->hoveredIndex() != row) {
            hover->setHoveredIndex(row);
        }
    }

    ResponsiveTable *m_table;
};

// ---- Model ----

ResponsiveTableModel::ResponsiveTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void ResponsiveTableModel::reset(int itemCount, int columnCount, bool headerRow, CellBuilder cells,
                                 FullRowBuilder fullRows)
{
    beginResetModel();
    m_itemCount = std::max(itemCount, 0);
    m_columnCount = std::max(columnCount, 0);
    m_headerRow = headerRow;
    m_cells = std::move(cells);
    m_fullRows = std::move(fullRows);
    m_fullRowList.clear();
    if (m_fullRows) {
        for (int item = 0; item < m_itemCount; ++item) {
            if (m_fullRows(item))
                m_fullRowList << modelRow(item);
        }
    }
    endResetModel();
}

void ResponsiveTableModel::setColumnCount(int columnCount)
{
    if (columnCount == m_columnCount)
        return;
    beginResetModel();
    m_columnCount = std::max(columnCount, 0);
    endResetModel();
}

int ResponsiveTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_itemCount + (m_headerRow ? 1 : 0);
}

int ResponsiveTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columnCount;
}

ReportCell ResponsiveTableModel::cell(int row, int column) const
{
    if (isHeaderRow(row) || !m_cells || row < 0 || row >= rowCount())
        return {};
    return m_cells(itemIndex(row), column);
}

bool ResponsiveTableModel::isFullRow(int row) const
{
    return std::binary_search(m_fullRowList.cbegin(), m_fullRowList.cend(), row);
}

std::optional<ReportCell> ResponsiveTableModel::fullRow(int row) const
{
    if (!isFullRow(row))
        return std::nullopt;
    return m_fullRows(itemIndex(row));
}

QVariant ResponsiveTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != ReportCellRole))
        return {};
    std::optional<ReportCell> cellHere = fullRow(index.row());
    if (!cellHere)
        cellHere = cell(index.row(), index.column());
    if (role == ReportCellRole)
        return QVariant::fromValue(*cellHere);
    return cellHere->kind == ReportCell::Kind::fields ? joinedFields(*cellHere) : cellHere->text;
}

// ---- Delegate ----

ResponsiveTableDelegate::ResponsiveTableDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_look(currentLook())
{
}

int ResponsiveTableDelegate::cellHeight(const ReportCell &cell, const QFont &font)
{
    if (cell.paint)
        return cell.paintHeight;
    const int line = QFontMetrics(font).height();
    switch (cell.kind) {
    case ReportCell::Kind::empty:
    case ReportCell::Kind::widget:
        return 0;
    case ReportCell::Kind::text:
    case ReportCell::Kind::number:
        return line + 2 * kCellPadding;
    case ReportCell::Kind::icon:
        return kIconSize + 2 * kCellPadding;
    case ReportCell::Kind::avatar:
        return kAvatarBox;
    case ReportCell::Kind::fields:
        return static_cast<int>(std::max<qsizetype>(cell.fields.size(), 1)) * line + 2 * kCellPadding;
    }
    return 0;
}

QSize ResponsiveTableDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const ResponsiveTableModel *>(index.model());
    if (!model)
        return QStyledItemDelegate::sizeHint(option, index);
    if (model->isHeaderRow(index.row()))
        return {0, m_widgetHeight ? m_widgetHeight(index) : 0};
    std::optional<ReportCell> cell = model->fullRow(index.row());
    if (!cell)
        cell = model->cell(index.row(), index.column());
    if (cell->kind == ReportCell::Kind::widget)
        return {0, m_widgetHeight ? m_widgetHeight(index) : 0};
    return {0, cellHeight(*cell, option.font)};
}

void ResponsiveTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    const auto *model = qobject_cast<const ResponsiveTableModel *>(index.model());
    if (!model)
        return;
    const int row = index.row();
    const QRect r = option.rect;
    const Qt::LayoutDirection direction = option.direction;
    const bool firstColumn = index.column() == 0;
    const auto avatarPicture = [this](const ReportCell &cell) {
        return cell.kind == ReportCell::Kind::avatar ? picture(cell.avatarUrl) : nullptr;
    };
    if (model->isHeaderRow(row)) {
        painter->fillRect(r, m_look.row);
        drawEdges(painter, r, m_look.line, firstColumn, true, true, true, direction);
        return;
    }
    if (const std::optional<ReportCell> full = model->fullRow(row)) {
        paintCell(painter, r, *full, option.font, m_look.text, direction, avatarPicture(*full));
        return;
    }
    const int item = model->itemIndex(row);
    const QColor background = m_hoveredRow == row ? m_look.hoveredRow : (item % 2 == 0 ? m_look.alternateRow : m_look.row);
    painter->fillRect(r, background);
    const ReportCell cell = model->cell(row, index.column());
    paintCell(painter, r, cell, option.font, m_look.text, direction, avatarPicture(cell));
    drawEdges(painter, r, m_look.line, firstColumn, true, m_fullBorder, true, direction);
}

const QImage *ResponsiveTableDelegate::picture(const QString &avatarUrl) const
{
    const QString address = Template::imageUrl(avatarUrl, true);
    if (address.trimmed().isEmpty())
        return nullptr;
    const auto found = m_pictures.constFind(address);
    if (found != m_pictures.cend())
        return found->isNull() ? nullptr : &*found;
    if (m_loading.contains(address))
        return nullptr;
    m_loading.insert(address);
    auto *self = const_cast<ResponsiveTableDelegate *>(this);
    QCoro::connect(ImageCache::load(address), self, [self, address](std::optional<QImage> image) {
        self->m_loading.remove(address);
        if (self->m_pictures.size() >= kMaxPictures)
            self->m_pictures.clear();
        // Cut once to the round shape's size, so that painting only copies it.
        QImage cut;
        if (image && !image->isNull()) {
            const QImage scaled = image->scaled(kAvatarShape, kAvatarShape, Qt::KeepAspectRatioByExpanding,
                                                Qt::SmoothTransformation);
            cut = scaled.copy((scaled.width() - kAvatarShape) / 2, (scaled.height() - kAvatarShape) / 2, kAvatarShape,
                              kAvatarShape);
        }
        self->m_pictures.insert(address, cut);
        if (self->m_repaint)
            self->m_repaint();
    });
    return nullptr;
}

namespace {

// Tabular figures: Qt 6.4 cannot ask the font for them, so each digit of a number is placed in
// a box as wide as the font's widest digit and the other characters keep their own advance.
// Visits the parts of the text in order with their start and advance; answers the whole width.
template<typename Visit>
qreal layTabular(const QString &text, const QFont &font, Visit visit)
{
    const QFontMetricsF metrics(font);
    qreal digit = 0;
    // Measured as texts, so that the font's letter spacing counts as it does for the other parts.
    for (char16_t d = u'0'; d <= u'9'; ++d)
        digit = std::max(digit, metrics.horizontalAdvance(QString(QChar(d))));
    qreal x = 0;
    qsizetype runStart = 0;
    const auto run = [&](qsizetype end) {
        if (end <= runStart)
            return;
        const QString part = text.mid(runStart, end - runStart);
        const qreal advance = metrics.horizontalAdvance(part);
        visit(part, x, advance, false);
        x += advance;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            continue;
        run(i);
        visit(text.mid(i, 1), x, digit, true);
        x += digit;
        runStart = i + 1;
    }
    run(text.size());
    return x;
}

// A number's text at the box's start or end (the alignment is already visual), left to right;
// false when it does not fit, so the caller cuts it as any other text.
bool drawTabular(QPainter *painter, const QRect &box, Qt::Alignment alignment, const QString &text, const QFont &font)
{
    const qreal width = ResponsiveTableDelegate::tabularWidth(text, font);
    if (width > box.width())
        return false;
    const qreal start = (alignment & Qt::AlignRight) ? box.right() + 1 - width : box.left();
    layTabular(text, font, [&](const QString &part, qreal at, qreal advance, bool digit) {
        const Qt::Alignment placed = (digit ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter;
        painter->drawText(QRectF(start + at, box.top(), advance, box.height()),
                          int(placed | Qt::TextSingleLine | Qt::TextDontClip), part);
    });
    return true;
}

}  // namespace

qreal ResponsiveTableDelegate::tabularWidth(const QString &text, const QFont &font)
{
    return layTabular(text, font, [](const QString &, qreal, qreal, bool) {});
}

void ResponsiveTableDelegate::paintCell(QPainter *painter, const QRect &rect, const ReportCell &cell,
                                       const QFont &font, const QColor &textColor, Qt::LayoutDirection direction,
                                       const QImage *picture)
{
    if (cell.paint) {
        painter->save();
        painter->setFont(font);
        cell.paint(painter, rect, direction);
        painter->restore();
        return;
    }
    const QRect inner = rect.adjusted(kCellPadding, 0, -kCellPadding, 0);
    painter->save();
    painter->setFont(font);
    painter->setPen(cell.color.value_or(textColor));
    switch (cell.kind) {
    case ReportCell::Kind::empty:
    case ReportCell::Kind::widget:
        break;
    case ReportCell::Kind::text:
    case ReportCell::Kind::number: {
        const Qt::Alignment wanted = cell.kind == ReportCell::Kind::number
                                         ? Qt::Alignment(Qt::AlignTrailing | Qt::AlignVCenter)
                                         : cell.alignment;
        const Qt::Alignment alignment = QStyle::visualAlignment(direction, wanted);
        if (cell.kind == ReportCell::Kind::number && drawTabular(painter, inner, alignment, cell.text, font))
            break;
        const QString text = QFontMetrics(font).elidedText(cell.text, Qt::ElideRight, inner.width());
        painter->drawText(inner, int(alignment | Qt::TextSingleLine), text);
        break;
    }
    case ReportCell::Kind::icon: {
        const QRectF box(rect.center().x() - kIconSize / 2.0 + 0.5, rect.center().y() - kIconSize / 2.0 + 0.5,
                         kIconSize, kIconSize);
        painter->setRenderHint(QPainter::Antialiasing);
        SIconGlyph::paintGlyph(*painter, box, cell.icon, cell.iconColor.isValid() ? cell.iconColor : textColor);
        break;
    }
    case ReportCell::Kind::avatar: {
        const double x = direction == Qt::RightToLeft ? rect.right() + 1 - kAvatarBox : rect.left();
        const double inset = (kAvatarBox - kAvatarShape) / 2.0;
        const QRectF shape(x + inset, rect.center().y() + 0.5 - kAvatarShape / 2.0, kAvatarShape, kAvatarShape);
        const QColor family = SAvatar::familyColor(cell.avatarWoman);
        QColor fill = family;
        fill.setAlphaF(0.1f);
        QColor ring = family;
        ring.setAlphaF(0.3f);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawEllipse(shape);
        if (picture) {
            QPainterPath oval;
            oval.addEllipse(shape);
            painter->save();
            painter->setClipPath(oval);
            painter->drawImage(shape.topLeft(), *picture);
            painter->restore();
        } else {
            QFont bold = font;
            bold.setWeight(QFont::Bold);
            bold.setPixelSize(14);
            painter->setFont(bold);
            painter->setPen(family);
            painter->drawText(shape, Qt::AlignCenter | Qt::TextSingleLine, SAvatar::initials(cell.avatarName));
        }
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(ring, 2));
        painter->drawEllipse(shape.adjusted(1, 1, -1, -1));
        break;
    }
    case ReportCell::Kind::fields: {
        const QFontMetrics metrics(font);
        QFont bold = font;
        bold.setWeight(QFont::DemiBold);
        const int line = metrics.height();
        int y = rect.center().y() + 1 - static_cast<int>(cell.fields.size()) * line / 2;
        const Qt::Alignment alignment = QStyle::visualAlignment(direction, Qt::AlignLeading | Qt::AlignVCenter);
        for (const auto &[caption, value] : cell.fields) {
            const QRect lineRect(inner.left(), y, inner.width(), line);
            if (!caption.isEmpty()) {
                const QString head = caption + QStringLiteral(": ");
                painter->setFont(bold);
                const int headWidth = std::min(QFontMetrics(bold).horizontalAdvance(head), lineRect.width());
                painter->drawText(lineRect, int(alignment | Qt::TextSingleLine), head);
                const QRect rest = direction == Qt::RightToLeft ? lineRect.adjusted(0, 0, -headWidth, 0)
                                                                : lineRect.adjusted(headWidth, 0, 0, 0);
                painter->setFont(font);
                painter->drawText(rest, int(alignment | Qt::TextSingleLine),
                                  metrics.elidedText(value, Qt::ElideRight, rest.width()));
            } else {
                painter->drawText(lineRect, int(alignment | Qt::TextSingleLine),
                                  metrics.elidedText(value, Qt::ElideRight, lineRect.width()));
            }
            y += line;
        }
        break;
    }
    }
    painter->restore();
}

// ---- Table ----

ResponsiveTable::ResponsiveTable(QList<TableSize> columnSizes, QList<QWidget *> headerCells, int rowCount,
                                 QList<TableSize> mobileColumnSizes, CellBuilder cellBuilder,
                                 ResponsiveTableOptions options, QWidget *parent)
    : QWidget(parent)
    , m_columnSizes(std::move(columnSizes))
    , m_mobileColumnSizes(std::move(mobileColumnSizes))
    , m_options(std::move(options))
{
    m_hover = new TableHoverNotifier(this);
    m_model = new ResponsiveTableModel(this);
    m_delegate = new ResponsiveTableDelegate(this);
    m_delegate->setFullBorder(m_options.stickyHeader);
    m_delegate->setRepaint([this] { m_view->viewport()->update(); });
    m_delegate->setWidgetHeight([this](const QModelIndex &index) { return widgetHeight(index); });
    m_view = new ResponsiveTableView(this);
    if (m_options.stickyHeader)
        m_view->setHorizontalHeader(new ResponsiveTableHeader(this, m_view));
    else
        m_view->horizontalHeader()->hide();
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->horizontalHeader()->setMinimumSectionSize(0);
    m_view->setItemDelegate(m_delegate);
    m_view->setModel(m_model);
    connect(m_hover, &TableHoverNotifier::changed, this, [this] {
        m_delegate->setHoveredRow(m_hover->hoveredIndex());
        m_view->viewport()->update();
    });

    m_layoutBox = new QVBoxLayout(this);
    m_layoutBox->setContentsMargins(0, 0, 0, 0);
    m_layoutBox->setSpacing(0);
    m_layoutBox->addWidget(m_view, m_options.useScrool ? 1 : 0);
    if (!m_options.useScrool) {
        m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_layoutBox->addStretch(m_options.extraBottomWidget ? 0 : 1);
    }
    if (m_options.extraBottomWidget)
        m_layoutBox->addWidget(m_options.extraBottomWidget);

    m_narrow = Template::isMobileView(this);
    setHeaderCells(std::move(headerCells));
    setRows(rowCount, std::move(cellBuilder), m_options.fullRowBuilder);
}

ResponsiveTable::~ResponsiveTable() = default;

QTableView *ResponsiveTable::view() const
{
    return m_view;
}

bool ResponsiveTable::hasFixedRowHeight() const
{
    return m_options.staticRowHeight || m_model->itemCount() > 100;
}

void ResponsiveTable::setHeaderCells(QList<QWidget *> headerCells)
{
    for (const QPointer<QWidget> &old : std::as_const(m_headerCells)) {
        if (old && !headerCells.contains(old.data())) {
            old->hide();
            old->deleteLater();
        }
    }
    m_headerCells.clear();
    QWidget *host = m_options.stickyHeader ? m_view->horizontalHeader()->viewport() : m_view->viewport();
    for (QWidget *cell : headerCells) {
        if (!cell)
            continue;
        cell->setParent(host);
        cell->hide();
        m_headerCells << cell;
    }
    if (m_options.stickyHeader)
        m_view->refreshGeometries();
    applyRowHeights();
    placeHeaderCells();
    scheduleSync();
}

void ResponsiveTable::setRows(int rowCount, CellBuilder cellBuilder, ResponsiveTableModel::FullRowBuilder fullRowBuilder)
{
    // Controls without a row key belong to positions, which now show other rows.
    for (auto it = m_live.begin(); it != m_live.end();) {
        if (it.key().startsWith(QLatin1String("i:"))) {
            if (*it) {
                (*it)->hide();
                (*it)->deleteLater();
            }
            it = m_live.erase(it);
        } else {
            ++it;
        }
    }
    m_options.fullRowBuilder = std::move(fullRowBuilder);
    const QList<TableSize> &sizes = m_narrow ? m_mobileColumnSizes : m_columnSizes;
    m_model->reset(rowCount, static_cast<int>(sizes.size()), !m_options.stickyHeader, std::move(cellBuilder),
                   m_options.fullRowBuilder);
    applySpans();
    relayout();
    applyRowHeights();
    scheduleSync();
}

void ResponsiveTable::setColumnSizes(QList<TableSize> columnSizes, QList<TableSize> mobileColumnSizes)
{
    m_columnSizes = std::move(columnSizes);
    m_mobileColumnSizes = std::move(mobileColumnSizes);
    relayout();
}

ResponsiveTable::ColumnLayout ResponsiveTable::layoutColumns(QList<TableSize> sizes, bool narrow, int offered)
{
    TableSize::fillFlexibleDefaults(sizes);
    ColumnLayout layout;
    double total = 0;
    for (const TableSize &size : sizes)
        total += size.fixedWidth();
    layout.fixedMode = narrow || offered < total;
    if (layout.fixedMode) {
        layout.trailing = narrow ? kNarrowTrailing : kWideTrailing;
        for (const TableSize &size : sizes)
            layout.widths << static_cast<int>(std::lround(size.fixedWidth()));
        return layout;
    }
    // Flexible mode: the fixed columns first, then equal shares of the rest; a column whose
    // share would fall under its minimum keeps the minimum and the others share what is left.
    double rest = offered;
    QList<int> flexible;
    for (int i = 0; i < sizes.size(); ++i) {
        if (sizes.at(i).isFlexible())
            flexible << i;
        else
            rest -= sizes.at(i).width;
    }
    QList<double> widths(sizes.size());
    for (int i = 0; i < sizes.size(); ++i)
        widths[i] = sizes.at(i).width;
    bool settled = false;
    while (!settled && !flexible.isEmpty()) {
        settled = true;
        const double share = rest / flexible.size();
        for (int k = 0; k < flexible.size(); ++k) {
            const int i = flexible.at(k);
            if (*sizes.at(i).minSize > share) {
                widths[i] = *sizes.at(i).minSize;
                rest -= widths[i];
                flexible.removeAt(k);
                settled = false;
                break;
            }
        }
        if (settled) {
            for (int i : std::as_const(flexible))
                widths[i] = share;
        }
    }
    // Whole pixels that add up to the offered width: the rounding goes to the last columns.
    int used = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        layout.widths << static_cast<int>(std::floor(widths.at(i)));
        used += layout.widths.last();
    }
    for (int k = static_cast<int>(sizes.size()) - 1; k >= 0 && used < offered; --k) {
        if (sizes.at(k).isFlexible()) {
            ++layout.widths[k];
            ++used;
        }
    }
    return layout;
}

void ResponsiveTable::relayout()
{
    if (!m_view)
        return;  // still being built
    m_narrow = Template::isMobileView(this);
    QList<TableSize> &sizes = m_narrow ? m_mobileColumnSizes : m_columnSizes;
    TableSize::fillFlexibleDefaults(sizes);
    if (m_model->columnCount() != sizes.size()) {
        m_model->setColumnCount(static_cast<int>(sizes.size()));
        applySpans();
        applyRowHeights();
    }
    // The room offered to the columns: the rows' width, less a vertical scroll bar.
    const int offered = m_view->viewport()->width();
    m_layout = layoutColumns(sizes, m_narrow, offered);
    m_view->trailing = m_layout.trailing;
    QHeaderView *header = m_view->horizontalHeader();
    for (int i = 0; i < m_layout.widths.size() && i < header->count(); ++i) {
        if (header->sectionSize(i) != m_layout.widths.at(i))
            header->resizeSection(i, m_layout.widths.at(i));
    }
    placeHeaderCells();
    scheduleSync();
}

void ResponsiveTable::applySpans()
{
    m_view->clearSpans();
    const int columns = m_model->columnCount();
    if (columns < 2)
        return;
    for (int row : m_model->fullRows())
        m_view->setSpan(row, 0, 1, columns);
}

void ResponsiveTable::applyRowHeights()
{
    QHeaderView *rows = m_view->verticalHeader();
    if (hasFixedRowHeight()) {
        // Rows are placed without measuring them.
        rows->setSectionResizeMode(QHeaderView::Fixed);
        rows->setDefaultSectionSize(kFixedRowHeight);
    } else {
        rows->setSectionResizeMode(QHeaderView::Interactive);
        m_view->resizeRowsToContents();
    }
    updateOwnHeight();
}

void ResponsiveTable::updateOwnHeight()
{
    if (!m_view || m_options.useScrool)
        return;
    // The owner scrolls: the rows take their full height.
    const int header = m_options.stickyHeader ? m_view->horizontalHeader()->sizeHint().height() : 0;
    const int scrollBar = m_layout.fixedMode && m_view->horizontalScrollBar()->maximum() > 0
                              ? m_view->horizontalScrollBar()->sizeHint().height()
                              : 0;
    const int height = header + m_view->verticalHeader()->length() + scrollBar;
    if (m_view->height() != height)
        m_view->setFixedHeight(height);
}

int ResponsiveTable::widgetHeight(const QModelIndex &index) const
{
    if (m_model->isHeaderRow(index.row())) {
        const QPointer<QWidget> cell = index.column() < m_headerCells.size() ? m_headerCells.at(index.column()) : nullptr;
        return cell ? naturalHeight(cell) : 0;
    }
    const bool full = m_model->isFullRow(index.row());
    const QWidget *live = m_live.value(rowKeyOf(index.row()) + QLatin1Char('/') +
                                       QString::number(full ? -1 : index.column()));
    return live ? naturalHeight(live) : 0;
}

QString ResponsiveTable::rowKeyOf(int row) const
{
    const int item = m_model->itemIndex(row);
    if (m_options.rowKey && !m_model->isFullRow(row))
        return QStringLiteral("k:") + m_options.rowKey(item);
    return QStringLiteral("i:") + QString::number(item);
}

QWidget *ResponsiveTable::cellWidget(int index, int column) const
{
    return m_live.value(rowKeyOf(m_model->modelRow(index)) + QLatin1Char('/') + QString::number(column));
}

void ResponsiveTable::placeHeaderCells()
{
    if (!m_view)
        return;  // still being built
    if (!m_options.stickyHeader)
        return;  // the header row's cells are placed with the rows
    QHeaderView *header = m_view->horizontalHeader();
    for (int i = 0; i < m_headerCells.size(); ++i) {
        QWidget *cell = m_headerCells.at(i);
        if (!cell)
            continue;
        if (i >= header->count()) {
            cell->hide();
            continue;
        }
        const QRect box(header->sectionViewportPosition(i) + kHeaderCellSpace, 0,
                        header->sectionSize(i) - 2 * kHeaderCellSpace, header->height());
        placeInBox(cell, box, layoutDirection());
        cell->show();
    }
}

void ResponsiveTable::scheduleSync()
{
    if (!m_view)
        return;  // still being built
    if (m_syncPending)
        return;
    m_syncPending = true;
    QTimer::singleShot(0, this, [this] {
        m_syncPending = false;
        syncCellWidgets();
    });
}

void ResponsiveTable::syncCellWidgets()
{
    if (!m_view)
        return;  // still being built
    QWidget *viewport = m_view->viewport();
    // The part of the rows on screen: the table's own viewport, cut by any owner that scrolls it.
    const QRect visible = isVisible() ? viewport->visibleRegion().boundingRect() : QRect();
    QHash<QString, QPointer<QWidget>> kept;
    QList<int> grown;
    bool headerShown = false;
    const int rows = m_model->rowCount();
    const int columns = m_model->columnCount();
    if (!visible.isEmpty() && rows > 0) {
        int first = m_view->rowAt(visible.top());
        int last = m_view->rowAt(visible.bottom());
        if (first < 0)
            first = 0;
        if (last < 0)
            last = rows - 1;
        const Qt::LayoutDirection direction = layoutDirection();
        for (int row = first; row <= last; ++row) {
            if (m_model->isHeaderRow(row)) {
                headerShown = true;
                for (int c = 0; c < m_headerCells.size(); ++c) {
                    QWidget *cell = m_headerCells.at(c);
                    if (!cell)
                        continue;
                    if (c >= columns) {
                        cell->hide();
                        continue;
                    }
                    placeInBox(cell, m_view->visualRect(m_model->index(0, c)), direction);
                    cell->show();
                }
                continue;
            }
            const bool full = m_model->isFullRow(row);
            const QString key = rowKeyOf(row) + QLatin1Char('/');
            for (int c = full ? -1 : 0; c < (full ? 0 : columns); ++c) {
                const ReportCell cell = full ? *m_model->fullRow(row) : m_model->cell(row, c);
                if (cell.kind != ReportCell::Kind::widget || !cell.widget)
                    continue;
                const QString cellKey = key + QString::number(c);
                QPointer<QWidget> widget = m_live.take(cellKey);
                if (!widget) {
                    widget = cell.widget(viewport);
                    if (!widget)
                        continue;
                    widget->setParent(viewport);
                    if (!hasFixedRowHeight() && naturalHeight(widget) > m_view->rowHeight(row))
                        grown << row;
                }
                placeInBox(widget, m_view->visualRect(m_model->index(row, std::max(c, 0))), direction);
                widget->show();
                kept.insert(cellKey, widget);
            }
        }
    }
    if (!headerShown) {
        for (const QPointer<QWidget> &cell : std::as_const(m_headerCells)) {
            if (cell && !m_options.stickyHeader)
                cell->hide();
        }
    }
    // Rows that left the view drop their controls: the number of controls follows the view,
    // not the number of rows.
    const QHash<QString, QPointer<QWidget>> stale = std::exchange(m_live, std::move(kept));
    QWidget *focus = QApplication::focusWidget();
    for (const QPointer<QWidget> &widget : stale) {
        if (widget) {
            // Hiding the focused control would hand the focus on, and the view would scroll back
            // to wherever it lands.
            if (focus && (focus == widget || widget->isAncestorOf(focus)))
                focus->clearFocus();
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
    }
    for (int row : std::as_const(grown))
        m_view->resizeRowToContents(row);
    if (!grown.isEmpty())
        updateOwnHeight();
}

void ResponsiveTable::watchAncestors()
{
    for (const QPointer<QObject> &watched : std::as_const(m_watched)) {
        if (watched)
            watched->removeEventFilter(this);
    }
    m_watched.clear();
    // The window decides the width class; owners that scroll the table decide which rows show.
    QWidget *win = window();
    if (win != this) {
        win->installEventFilter(this);
        m_watched << win;
    }
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w)) {
            for (QScrollBar *bar : {area->verticalScrollBar(), area->horizontalScrollBar()})
                connect(bar, &QScrollBar::valueChanged, this, &ResponsiveTable::scheduleSync, Qt::UniqueConnection);
        }
    }
}

void ResponsiveTable::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    watchAncestors();
    relayout();
    applyRowHeights();
    scheduleSync();
}

bool ResponsiveTable::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == window()) {
        if (Template::isMobileView(this) != m_narrow) {
            relayout();
            applyRowHeights();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ResponsiveTable::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) {
        placeHeaderCells();
        scheduleSync();
    } else if (event->type() == QEvent::ParentChange) {
        if (isVisible())
            watchAncestors();
    }
}
