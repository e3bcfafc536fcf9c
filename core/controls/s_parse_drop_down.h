#pragma once

#include "core/controls/s_drop_down.h"
#include "core/controls/search_list.h"
#include "core/controls/window_overlay.h"
#include "core/model/parse_object.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>


// Settings shared by the record drop-down and its form with a search list.
struct SParseDropDownOptions
{
    bool hepsiEkle = true;                  // offer the all-entry (no record)
    QString emptyLabel = QStringLiteral("hepsi");  // translation key of the all-entry's label
    QString labelAppendInParams;            // a second field added to each label
    QStringList extraVal;                   // field and sub-field added in brackets
    std::optional<ParseObject> selectedItem;
    bool allEntryForNone = false;           // no selectedItem: the offered all-entry shows, not the hint
    std::optional<QFont> dropItemFont;      // label style; none: the theme's body text
    bool useBorder = false;
    bool useSearch = true;                  // more than five records: the form with a search list
    QString searchHint = QStringLiteral("ara");
    std::optional<int> itemMaxLines;
};

using SParseOnChanged = std::function<void(std::optional<ParseObject>)>;

// The text form of a record's "objectId" (numbers included), which identifies it in a list.
QString recordIdText(const ParseObject &record);
// A record's label: its label field, a space and the appended field when it has one, and the
// bracketed sub-field value of extraVal when both levels have a value.
QString recordLabel(const ParseObject &record, const QString &labelField, const QString &labelAppendInParams,
                    const QStringList &extraVal);

// Chooses one record from a list the page has loaded. Up to five records (or with searching off)
// a plain menu; from six records the form with a search list. The owner keeps the choice.
class SParseDropDown : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPlainMenuLimit = 5;

    SParseDropDown(QList<ParseObject> items, QString labelField, SParseOnChanged onChanged,
                   SParseDropDownOptions options = {}, QWidget *parent = nullptr);

    void setItems(QList<ParseObject> items);
    void setSelectedItem(std::optional<ParseObject> selected);

    // The shown form: exactly one of these is non-null.
    SDropDown *plainMenu() const { return m_plain; }
    class SParseDropDownWithSearch *searchForm() const { return m_search; }

private:
    void rebuild();

    QList<ParseObject> m_items;
    QString m_labelField;
    SParseOnChanged m_onChanged;
    SParseDropDownOptions m_options;
    QPointer<SDropDown> m_plain;
    QPointer<SParseDropDownWithSearch> m_search;
};

// The record drop-down for long lists: a field showing the chosen record's label and, on a
// click, a floating list under it with a search box that filters the records as one types
// (Turkish i forms and letter case folded). All searching is local.
class SParseDropDownWithSearch : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kAllEntry = -1;
    static constexpr int kNoResult = -2;

    SParseDropDownWithSearch(QList<ParseObject> items, QString labelField, SParseOnChanged onChanged,
                             SParseDropDownOptions options = {}, QWidget *parent = nullptr);
    ~SParseDropDownWithSearch() override;

    void setItems(QList<ParseObject> items);
    void setSelectedItem(std::optional<ParseObject> selected);

    // The lines for a search text: keys are record indexes, kAllEntry or kNoResult.
    QList<SearchListEntry> entriesFor(const QString &searchText) const;
    // The label the field shows (" - " without a choice among the records).
    QString shownLabel() const;

    bool isOpen() const;
    void open();
    void close();
    SearchList *searchList() const;
    WindowOverlay *overlay() const { return m_overlay; }
    QString searchText() const { return m_searchText; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int selectedIndex() const;
    void pick(int key);
    QFont labelFont() const;

    QList<ParseObject> m_items;
    QString m_labelField;
    SParseOnChanged m_onChanged;
    SParseDropDownOptions m_options;
    QString m_searchText;
    QPointer<WindowOverlay> m_overlay;
    QPointer<SearchList> m_list;
};
