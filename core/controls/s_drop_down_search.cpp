#include "core/controls/s_drop_down_search.h"

#include "core/controls/s_box.h"
#include "core/controls/s_button.h"
#include "core/controls/s_glyph.h"
#include "core/controls/s_layout.h"
#include "core/controls/s_text_input.h"
#include "core/controls/search_input_delegate.h"
#include "core/controls/window_overlay.h"
#include "core/theme/theme_applier.h"
#include "core/util/exception_text.h"

#include <QDebug>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kOuterHeight = 50;
constexpr int kListRow = 50;
constexpr int kListMax = 200;
constexpr int kEmptyList = 20;
constexpr int kSearchExtra = 20;
constexpr int kSpinner = 20;
constexpr double kRadius = 6;
}

SDropSearchNotifier::SDropSearchNotifier(QList<SDropModel> items, std::optional<SDropModel> value,
                                         SDropOnChanged onChanged, SDropSearch onSearch, QObject *parent)
    : QObject(parent)
    , chosen(std::move(value))
    , items(std::move(items))
    , onChanged(std::move(onChanged))
    , onSearch(std::move(onSearch))
    , m_searchText(new STextController({}, this))
{
}

void SDropSearchNotifier::update(QList<SDropModel> newResults)
{
    busy = false;
    results = std::move(newResults);
    emit changed();
}

SDropDownSearchContent::SDropDownSearchContent(SDropSearchNotifier *state, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_timer(new QTimer(this))
    , m_spinner(new QTimer(this))
{
    setObjectName(QStringLiteral("sDropDownSearchField"));
    setFixedHeight(kOuterHeight);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &SDropDownSearchContent::runSearch);
    m_spinner->setInterval(30);
    connect(m_spinner, &QTimer::timeout, this, [this] {
        m_spinnerAngle = (m_spinnerAngle + 12) % 360;
        update();
    });
    connect(state, &SDropSearchNotifier::changed, this, [this] {
        if (m_state && m_state->busy)
            m_spinner->start();
        else
            m_spinner->stop();
        update();
    });
    connect(state->searchText(), &STextController::changed, this, &SDropDownSearchContent::searchTextChanged);
}

SDropDownSearchContent::~SDropDownSearchContent()
{
    // The list lies on the window, not inside this control.
    if (m_overlay)
        delete m_overlay.data();
}

QSize SDropDownSearchContent::sizeHint() const
{
    return {200, kOuterHeight};
}

QString SDropDownSearchContent::shownChoice() const
{
    return m_state && m_state->chosen ? m_state->chosen->text : QString();
}

QList<SDropModel> SDropDownSearchContent::shownRows() const
{
    if (!m_state)
        return {};
    return m_state->searchText()->text().isEmpty() ? m_state->items : m_state->results;
}

int SDropDownSearchContent::listHeight() const
{
    const qsizetype rows = shownRows().size();
    int height = rows == 0 ? kEmptyList : int(std::min<qsizetype>(rows * kListRow, kListMax));
    if (m_state && m_state->onSearch)
        height += kSearchExtra;
    return height;
}

void SDropDownSearchContent::paintEvent(QPaintEvent *)
{
    const ColorScheme scheme = ThemeApplier::colors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0.5, 0.5, width() - 1, kFieldHeight - 1);
    BoxDecoration look;
    look.color = scheme.surface();
    look.borderRadius = kRadius;
    look.borderColor = scheme.shadow().isValid() ? scheme.shadow() : QColor(Qt::black);
    look.borderWidth = 1;
    look.shadows = {elevationShadow(1, QColor(0, 0, 0, 115))};
    paintBoxDecoration(painter, box, look);

    const Qt::LayoutDirection dir = layoutDirection();
    const int mid = kFieldHeight / 2;
    int end = width() - 8;
    if (m_state && m_state->busy) {
        const QRect spin(end - kSpinner, mid - kSpinner / 2, kSpinner, kSpinner);
        paintSpinner(painter, QRectF(QStyle::visualRect(dir, rect(), spin)).center(), kSpinner / 2.0 - 2, scheme.primary(),
                     2, m_spinnerAngle);
        end -= kSpinner + 5;
    }
    const QRect arrow(end - 15, mid - 8, 15, 16);
    SIconGlyph::paintGlyph(painter, QStyle::visualRect(dir, rect(), arrow), Icons::arrow_drop_down, scheme.onSurface());
    end -= 15;
    painter.setPen(scheme.onSurface());
    const QRect text(8, 0, qMax(0, end - 8), kFieldHeight);
    const QString shown = fontMetrics().elidedText(shownChoice(), Qt::ElideRight, text.width());
    painter.drawText(QStyle::visualRect(dir, rect(), text), Qt::AlignVCenter | Qt::AlignLeading, shown);
}

void SDropDownSearchContent::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        event->accept();
        openList();
        return;
    }
    QWidget::mousePressEvent(event);
}

bool SDropDownSearchContent::isListOpen() const
{
    return m_overlay && m_overlay->isOpen();
}

void SDropDownSearchContent::openList()
{
    if (!m_state)
        return;
    m_state->busy = false;
    m_spinner->stop();
    update();
    if (m_overlay)
        m_overlay->close();
    m_justChosen = false;
    m_timer->stop();
    if (!isVisible() || width() <= 0)
        return;  // not laid out: nothing to place the list under

    // The list's anchor is the field's box, so that the list starts 1 pixel under it.
    auto *anchor = findChild<QWidget *>(QStringLiteral("sDropDownSearchAnchor"), Qt::FindDirectChildrenOnly);
    if (!anchor) {
        anchor = new QWidget(this);
        anchor->setObjectName(QStringLiteral("sDropDownSearchAnchor"));
        anchor->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    anchor->setGeometry(0, 0, width(), kFieldHeight);
    anchor->show();

    m_overlay = new WindowOverlay(anchor, SearchInputDelegate::kGap, kListMax + kSearchExtra);
    m_overlay->setObjectName(QStringLiteral("sDropDownSearchList"));
    auto *column = new QVBoxLayout(m_overlay);
    column->setContentsMargins(m_overlay->contentsMargins());
    column->setSpacing(0);
    if (m_state->onSearch) {
        m_searchBox = new STextInput(m_state->searchText(), {}, m_overlay);
        m_searchBox->setObjectName(QStringLiteral("sDropDownSearchBox"));
        auto *padded = new SPadding(QMargins(8, 8, 8, 8), m_searchBox);
        column->addWidget(padded);
    }
    m_rows = new QListWidget(m_overlay);
    m_rows->setObjectName(QStringLiteral("sDropDownSearchRows"));
    m_rows->setFrameShape(QFrame::NoFrame);
    m_rows->setUniformItemSizes(true);
    m_rows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_rows, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const QList<SDropModel> shown = shownRows();
        const int row = m_rows ? m_rows->row(item) : -1;
        if (row >= 0 && row < shown.size())
            choose(shown[row]);
    });
    column->addWidget(m_rows, 1);
    fillRows();
    connect(m_overlay, &WindowOverlay::closed, this, [this] {
        m_overlay = nullptr;
        m_rows = nullptr;
        m_searchBox = nullptr;
        update();
    });
    m_overlay->open(listHeight());
    if (m_searchBox) {
        // The search box takes the keyboard just after the list's first frame, the caret going to
        // the end of its text a frame later.
        const QPointer<STextInput> box = m_searchBox;
        QTimer::singleShot(10, this, [box] {
            if (!box)
                return;
            box->setFocus(Qt::PopupFocusReason);
            QTimer::singleShot(0, box, [box] {
                if (box && box->lineEdit())
                    box->lineEdit()->end(false);
            });
        });
    }
}

void SDropDownSearchContent::closeList()
{
    if (m_overlay)
        m_overlay->close();
}

void SDropDownSearchContent::fillRows()
{
    if (!m_rows)
        return;
    m_rows->clear();
    for (const SDropModel &item : shownRows()) {
        auto *row = new QListWidgetItem(item.text, m_rows);
        row->setSizeHint(QSize(0, kRowHeight));
    }
    if (m_overlay)
        m_overlay->setContentHeight(listHeight());
}

void SDropDownSearchContent::searchTextChanged()
{
    if (!m_state)
        return;
    const QString text = m_state->searchText()->text();
    if (text == m_lastText)
        return;  // only the caret moved
    m_lastText = text;
    fillRows();
    if (m_justChosen)
        return;
    // The first change searches at the next turn of the event loop; changes while that is still
    // waiting push it to 500 ms after the last of them.
    const bool waiting = m_timer->isActive();
    m_timer->stop();
    m_timer->setInterval(waiting ? debounceMs : 0);
    if (!m_state->busy) {
        m_state->busy = true;
        m_state->notify();
    }
    m_timer->start();
}

void SDropDownSearchContent::runSearch()
{
    if (!m_state)
        return;
    const QString text = m_state->searchText()->text().trimmed();
    const quint64 generation = ++m_generation;
    if (text.isEmpty() || !m_state->onSearch) {
        m_state->update({});
        fillRows();
        return;
    }
    search(this, text, generation);
}

QCoro::Task<> SDropDownSearchContent::search(QPointer<SDropDownSearchContent> self, QString text, quint64 generation)
{
    const SDropSearch onSearch = self->m_state->onSearch;
    std::optional<QList<SDropModel>> answer;
    try {
        QList<SDropModel> found = co_await onSearch(text);
        answer = std::move(found);
    } catch (...) {
        qWarning().noquote() << QStringLiteral("[SDropDownSearch] search failed: ") + exceptionText(std::current_exception());
    }
    // A removed control or a newer search: this answer is not shown.
    if (!self || !self->m_state || generation != self->m_generation)
        co_return;
    if (answer) {
        self->m_state->update(std::move(*answer));
    } else {
        self->m_state->busy = false;
        self->m_state->notify();
    }
    self->fillRows();
}

void SDropDownSearchContent::choose(const SDropModel &item)
{
    if (!m_state)
        return;
    m_timer->stop();
    m_justChosen = true;
    const QPointer<SDropDownSearchContent> self(this);
    QTimer::singleShot(chosenQuietMs, this, [this] { m_justChosen = false; });
    m_state->chosen = item;
    const SDropOnChanged onChanged = m_state->onChanged;
    if (onChanged)
        onChanged(item);
    if (!self)
        return;
    closeList();
    if (m_state)
        m_state->notify();
}

SDropDownSearch::SDropDownSearch(QList<SDropModel> items, SDropOnChanged onChanged, std::optional<SDropModel> value,
                                 SDropSearch onSearch, QWidget *parent)
    : QWidget(parent)
    , m_state(new SDropSearchNotifier(std::move(items), std::move(value), std::move(onChanged), std::move(onSearch), this))
{
    setObjectName(QStringLiteral("sDropDownSearch"));
    m_content = new SDropDownSearchContent(m_state, this);
    bareColumn(this)->addWidget(m_content);
}
