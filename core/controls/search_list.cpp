#include "core/controls/search_list.h"

#include "core/controls/fit_text_delegate.h"
#include "core/theme/theme_applier.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>

SearchList::SearchList(Search search, QString hint, QWidget *parent)
    : QWidget(parent)
    , m_search(std::move(search))
    , m_box(new QLineEdit(this))
    , m_list(new QListWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    m_box->setPlaceholderText(hint);
    m_box->setClearButtonEnabled(false);
    m_box->addAction(QIcon::fromTheme(QStringLiteral("edit-find")), QLineEdit::LeadingPosition);
    m_box->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid palette(mid); border-radius: 6px; "
                                        "padding: 4px; font-size: 12px; }"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_box);
    layout->addWidget(m_list, 1);
    m_box->installEventFilter(this);
    setLineLayout(std::nullopt, std::nullopt);
    connect(m_box, &QLineEdit::textChanged, this, &SearchList::runSearch);
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { pickRow(m_list->row(item)); });
}

void SearchList::setSearchText(const QString &text)
{
    const QSignalBlocker blocker(m_box);
    m_box->setText(text);
}

QString SearchList::searchText() const
{
    return m_box->text();
}

void SearchList::runSearch()
{
    if (!m_search)
        return;
    const quint64 generation = ++m_generation;
    QCoro::connect(m_search(m_box->text()), this, [this, generation](QList<SearchListEntry> entries) {
        if (generation == m_generation)
            showEntries(std::move(entries));
    });
}

void SearchList::showEntries(QList<SearchListEntry> entries)
{
    m_entries = std::move(entries);
    m_list->clear();
    const ColorScheme colors = ThemeApplier::colors();
    // The panel paints the background; lines use the label colour of the theme in force.
    const QColor text = colors.onPrimaryContainer().isValid() ? colors.onPrimaryContainer() : colors.onPrimary();
    m_list->setStyleSheet(QStringLiteral("QListWidget { background: transparent; color: %1; font-size: 12px; }")
                              .arg(text.name(QColor::HexArgb)));
    QColor highlight = colors.primary();
    highlight.setAlphaF(0.10f);
    int current = -1;
    for (const SearchListEntry &entry : std::as_const(m_entries)) {
        auto *item = new QListWidgetItem(entry.label, m_list);
        if (!entry.selectable)
            item->setFlags(Qt::ItemIsEnabled);
        if (entry.highlighted) {
            item->setBackground(highlight);
            current = m_list->count() - 1;
        }
    }
    if (current < 0) {
        for (int i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].selectable) {
                current = i;
                break;
            }
        }
    }
    m_list->setCurrentRow(current);
    emit entriesChanged();
}

void SearchList::setLineLayout(std::optional<int> maxLines, std::optional<QFont> font)
{
    auto *delegate = new FitTextDelegate(36, maxLines, m_list);
    delegate->setBaseFont(font);
    QAbstractItemDelegate *old = m_list->itemDelegate();
    m_list->setItemDelegate(delegate);
    if (old && old->parent() == m_list)
        old->deleteLater();
}

int SearchList::preferredHeight() const
{
    int rows = 0;
    for (int i = 0; i < m_list->count(); ++i)
        rows += m_list->sizeHintForRow(i);
    return m_box->sizeHint().height() + rows + 4 + 12 + 2 * m_list->frameWidth();
}

void SearchList::centerHighlighted()
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].highlighted) {
            m_list->scrollToItem(m_list->item(i), QAbstractItemView::PositionAtCenter);
            return;
        }
    }
}

void SearchList::pickRow(int row)
{
    if (row < 0 || row >= m_entries.size() || !m_entries[row].selectable)
        return;
    emit picked(m_entries[row].key);
}

bool SearchList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const int count = m_list->count();
        switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up: {
            int row = m_list->currentRow();
            const int step = key->key() == Qt::Key_Down ? 1 : -1;
            for (int next = row + step; next >= 0 && next < count; next += step) {
                if (m_entries[next].selectable) {
                    row = next;
                    break;
                }
            }
            m_list->setCurrentRow(row);
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            pickRow(m_list->currentRow());
            return true;
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Leaving by keyboard closes the list and hands focus back to its field.
            emit escapePressed();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
