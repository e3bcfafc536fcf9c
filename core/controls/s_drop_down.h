#pragma once

#include <QComboBox>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

// One choice of the simple drop-down. Items are told apart by identity (the same object), so
// pages hold them through shared pointers; the empty identifier stands for no choice.
struct SDropDownModel
{
    QString id;
    QString text;
};
using SDropDownItem = std::shared_ptr<SDropDownModel>;

inline SDropDownItem makeDropItem(QString id, QString text)
{
    return std::make_shared<SDropDownModel>(SDropDownModel{std::move(id), std::move(text)});
}

// The owner's current choice: nothing, an item, or an identifier text.
using SDropDownValue = std::variant<std::monostate, SDropDownItem, QString>;

struct SDropDownOptions
{
    bool bosEkle = false;      // the empty entry in front of the items
    QString emptyLabel;        // label of the empty entry, shown as given
    bool isExpanded = true;    // fill the given width; off: as wide as the widest label
    bool useBorder = false;    // framed box on the surface colour
};

// The drop-down for a short, fixed list of choices. The owner keeps the value: a pick calls
// onChanged (nullptr for an entry with an empty identifier) and the control goes on showing the
// owner's value until the owner sets a new one.
class SDropDown : public QComboBox
{
    Q_OBJECT
public:
    using OnChanged = std::function<void(SDropDownItem)>;

    SDropDown(QList<SDropDownItem> items, OnChanged onChanged, SDropDownValue value,
              SDropDownOptions options = {}, QWidget *parent = nullptr);

    void setItems(QList<SDropDownItem> items);
    // Height of the menu lines and, when given, how many lines a label may wrap onto.
    void setLineLayout(int lineHeight, std::optional<int> maxLines, std::optional<QFont> font);
    void setValue(SDropDownValue value);

    // The entries as built: the empty entry (when asked for) then the given items.
    const QList<SDropDownItem> &entries() const { return m_entries; }
    // Index among entries() of the shown choice, -1 when none.
    int shownIndex() const { return m_shown; }
    // The text on the control: the shown entry's label, or the hint.
    QString shownText() const { return m_shown >= 0 ? itemText(m_shown) : placeholderText(); }

    static inline const QString kHint = QStringLiteral(" - ");

    // Index among the entries that the value resolves to, -1 for no choice.
    static int resolve(const QList<SDropDownItem> &entries, const SDropDownValue &value, bool bosEkle);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();
    void restyle();
    void onActivated(int index);

    QList<SDropDownItem> m_items;
    QList<SDropDownItem> m_entries;
    SDropDownItem m_emptyEntry;
    OnChanged m_onChanged;
    SDropDownValue m_value;
    SDropDownOptions m_options;
    int m_shown = -1;
    bool m_restyling = false;
};
