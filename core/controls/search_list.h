#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QLineEdit;
class QListWidget;
class QListWidgetItem;

// One line of a floating search list. key is the owner's handle of the line; lines that are
// not selectable (a "no result" note) report nothing when clicked.
struct SearchListEntry
{
    QString label;
    int key = -1;
    bool selectable = true;
    bool highlighted = false;
};

// The content of a floating list with a search box on top: typing runs the search and shows its
// answer. A search may suspend (an owner's back-end query); answers that arrive after a newer
// search started are dropped, so only the newest answer is shown. Up and Down move through the
// lines from the search box, Enter picks the current line, Escape and Tab ask to close.
class SearchList : public QWidget
{
    Q_OBJECT
public:
    using Search = std::function<QCoro::Task<QList<SearchListEntry>>(QString)>;

    SearchList(Search search, QString hint, QWidget *parent = nullptr);

    // Sets the text without starting a search (use runSearch afterwards).
    void setSearchText(const QString &text);
    QString searchText() const;
    // Searches the current text; the answer replaces the lines if no newer search has started.
    void runSearch();

    QLineEdit *searchBox() const { return m_box; }
    QListWidget *list() const { return m_list; }
    QList<SearchListEntry> entries() const { return m_entries; }
    // Height of the box and the lines, for the overlay to size itself.
    int preferredHeight() const;
    // Scrolls at once so the highlighted line stands in the middle.
    void centerHighlighted();
    // Line layout of the entries: one shrinking line, or up to maxLines wrapped lines.
    void setLineLayout(std::optional<int> maxLines, std::optional<QFont> font);

signals:
    void picked(int key);
    void escapePressed();
    void entriesChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showEntries(QList<SearchListEntry> entries);
    void pickRow(int row);

    Search m_search;
    QLineEdit *m_box;
    QListWidget *m_list;
    QList<SearchListEntry> m_entries;
    quint64 m_generation = 0;
};
