#pragma once

#include "core/model/parse_object.h"
#include "core/view/report/report_multi_select.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class SParseDropDown;

// ---- Branches ----

// The branch part of a report's definition.
struct ReportBranchValues
{
    QList<ParseObject> branches;  // the branches offered (class "Branch", shown by "branchName")
    bool showMultiBranch = false;
    std::optional<ParseObject> selectedBranch;  // none: all branches
    QList<ParseObject> selectedBranchList;      // multi-branch mode; empty: all permitted branches
};

// The branch value a report's calls send: in multi-branch mode (unless exactly one branch is
// offered) the JSON text of the chosen branch identifiers ("[]" for none chosen); otherwise
// the chosen branch's identifier, or none for all branches.
std::optional<QString> reportBranchValue(const ReportBranchValues &values);
// The branch part as a report page starts it: the application's branches (the definition's
// own list is replaced) and its chosen branch, which in multi-branch mode is also ticked.
ReportBranchValues reportBranchesFromHolder(ReportBranchValues values);

// Which branches the report covers: a drop-down over the branches (with the all-entry first
// only when one of several branches may be chosen) or, when several branches may be chosen at
// once, the multi-select field. With no branch chosen the drop-down shows its all-entry. The
// owner keeps the choice; after a choice it raises its reload mark and reloads the staff list.
class ReportBranchChooser : public QWidget
{
    Q_OBJECT
public:
    struct Callbacks
    {
        std::function<void(std::optional<ParseObject>)> onBranchChosen;  // the drop-down
        std::function<void(QList<ParseObject>)> onBranchesApplied;       // "uygula" of the dialog
    };

    ReportBranchChooser(ReportBranchValues values, Callbacks callbacks, QWidget *parent = nullptr);

    static const ReportMultiSelectKind kKind;

    // Exactly one is non-null.
    SParseDropDown *dropDown() const { return m_dropDown; }
    ReportMultiSelectField *multiField() const { return m_multi; }

private:
    SParseDropDown *m_dropDown = nullptr;
    ReportMultiSelectField *m_multi = nullptr;
};

// ---- Staff ----

// The staff part of a report's definition.
struct ReportStaffValues
{
    bool personelFiltresi = false;    // the report offers the staff chooser
    bool staffFilterActive = false;   // the list was asked for; reloaded after branch changes
    QList<ParseObject> staff;         // offered (shown by "nameSurname")
    QList<ParseObject> selectedStaff; // empty: all
};

// What happened to the staff values: the user asked for the list, a list arrived (which drops
// the staff choice), or the user chose; only a choice calls for a reload of the report.
struct ReportStaffChange
{
    enum class What { activated, loaded, chosen };
    What what;
    ReportStaffValues values;
};

// Which staff the report covers: a button that asks for the staff list, then a drop-down for a
// single member, the multi-select field for more, nothing for none.
class ReportStaffChooser : public QWidget
{
    Q_OBJECT
public:
    using OnChange = std::function<void(const ReportStaffChange &)>;

    // branch: the report's branch value (reportBranchValue) the list is asked for.
    ReportStaffChooser(ReportStaffValues values, std::optional<QString> branch, OnChange onChange,
                       QWidget *parent = nullptr);

    static const ReportMultiSelectKind kKind;

    // Loads the staff list for the branch value behind the modal loader, when the report offers
    // the chooser and it was activated: the list (empty on failure) replaces the offered staff
    // and the staff choice is dropped. Completes when the loader has closed.
    static QCoro::Task<> loadStaff(QPointer<QWidget> context, ReportStaffValues values, std::optional<QString> branch,
                                   OnChange onChange);

    // At most one is non-null; none while nothing is offered.
    QWidget *activateButton() const { return m_button; }
    SParseDropDown *dropDown() const { return m_dropDown; }
    ReportMultiSelectField *multiField() const { return m_multi; }

private:
    QWidget *m_button = nullptr;
    SParseDropDown *m_dropDown = nullptr;
    ReportMultiSelectField *m_multi = nullptr;
};

// ---- Fields of an automatic report ----

struct ReportFieldValues
{
    bool autoReport = false;
    bool hideAlanFilteresi = true;
    QList<ReportChoice> allColumns;    // key and label of every column
    QStringList userSelectedColumns;   // empty: all
};

// Which columns an automatic report shows; empty for other reports.
class ReportFieldChooser : public QWidget
{
    Q_OBJECT
public:
    ReportFieldChooser(ReportFieldValues values, std::function<void(QStringList)> onApplied,
                       QWidget *parent = nullptr);

    static const ReportMultiSelectKind kKind;
    // A column's label: its header text, else the translation of its key.
    static QString columnLabel(const QString &header, const QString &key);

    ReportMultiSelectField *multiField() const { return m_multi; }

private:
    ReportMultiSelectField *m_multi = nullptr;
};
