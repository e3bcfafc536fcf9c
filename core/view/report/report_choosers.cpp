#include "core/view/report/report_choosers.h"

#include "core/model/core_report_model.h"

#include "core/api/core_user_provider.h"
#include "core/controls/s_button.h"
#include "core/controls/s_input_decoration.h"
#include "core/controls/s_layout.h"
#include "core/controls/s_parse_drop_down.h"
#include "core/lang/lang.h"
#include "core/mixin/manager.h"
#include "core/notifier/branch_notifier.h"

#include <QVBoxLayout>
#include <memory>

namespace {
const QString kBranchName = QStringLiteral("branchName");
const QString kNameSurname = QStringLiteral("nameSurname");
constexpr int kDropDownWidth = 200;

QList<ReportChoice> choicesOf(const QList<ParseObject> &records, const QString &labelField)
{
    QList<ReportChoice> choices;
    for (const ParseObject &record : records)
        choices.append({recordIdText(record), record.getString(labelField)});
    return choices;
}

QStringList idsOf(const QList<ParseObject> &records)
{
    QStringList ids;
    for (const ParseObject &record : records)
        ids.append(recordIdText(record));
    return ids;
}

// The offered records with those identifiers, in the order of the identifiers.
QList<ParseObject> recordsWith(const QList<ParseObject> &offered, const QStringList &ids)
{
    QList<ParseObject> records;
    for (const QString &id : ids) {
        for (const ParseObject &record : offered) {
            if (recordIdText(record) == id) {
                records.append(record);
                break;
            }
        }
    }
    return records;
}

// A record drop-down captioned like the report's choosers, searchable and without a border.
QWidget *recordDropDown(const QString &captionKey, const QList<ParseObject> &records, const QString &labelField,
                        bool withAll, std::optional<ParseObject> selected, SParseOnChanged onChanged,
                        SParseDropDown *&dropDown)
{
    SParseDropDownOptions options;
    options.hepsiEkle = withAll;
    options.emptyLabel = QStringLiteral("hepsi");
    options.selectedItem = std::move(selected);
    // No branch chosen means all of them: the bar says so rather than showing the empty hint.
    options.allEntryForNone = true;
    options.useSearch = true;
    options.useBorder = false;
    dropDown = new SParseDropDown(records, labelField, std::move(onChanged), options);
    return new SInputDecoration(Lang::txt(captionKey), dropDown, 40, kDropDownWidth);
}
}  // namespace

// ---- Branches ----

const ReportMultiSelectKind ReportBranchChooser::kKind{QStringLiteral("sube_filtresi"), 130, QStringLiteral("sube"),
                                                       QStringLiteral("tum_yetkili_subeler"),
                                                       Icons::store, false};

std::optional<QString> reportBranchValue(const ReportBranchValues &values)
{
    return CoreReportModel::branchValue(values.branches, values.showMultiBranch, values.selectedBranch,
                                        values.selectedBranchList);
}

ReportBranchValues reportBranchesFromHolder(ReportBranchValues values)
{
    values.branches = BranchNotifier::currentList();
    values.selectedBranch = BranchNotifier::current();
    if (values.showMultiBranch && values.selectedBranch)
        values.selectedBranchList.append(*values.selectedBranch);
    return values;
}

ReportBranchChooser::ReportBranchChooser(ReportBranchValues values, Callbacks callbacks, QWidget *parent)
    : QWidget(parent)
{
    auto *column = bareColumn(this);
    const qsizetype count = values.branches.size();
    if (values.showMultiBranch && count > 1) {
        const QList<ParseObject> offered = values.branches;
        auto applied = callbacks.onBranchesApplied;
        m_multi = new ReportMultiSelectField(kKind, choicesOf(offered, kBranchName), idsOf(values.selectedBranchList),
                                             [offered, applied](const QStringList &ids) {
                                                 if (applied)
                                                     applied(recordsWith(offered, ids));
                                             });
        column->addWidget(m_multi);
        return;
    }
    // One branch gives nothing to choose between: no all-entry.
    column->addWidget(recordDropDown(QStringLiteral("sube_filtresi"), values.branches, kBranchName, count > 1,
                                     values.selectedBranch,
                                     [chosen = callbacks.onBranchChosen](std::optional<ParseObject> branch) {
                                         // A copy: the owner may rebuild this chooser from it.
                                         const auto report = chosen;
                                         if (report)
                                             report(std::move(branch));
                                     },
                                     m_dropDown));
}

// ---- Staff ----

const ReportMultiSelectKind ReportStaffChooser::kKind{QStringLiteral("personel_filtresi"), 130,
                                                      QStringLiteral("personel"), QStringLiteral("tum_personeller"),
                                                      Icons::person, false};

ReportStaffChooser::ReportStaffChooser(ReportStaffValues values, std::optional<QString> branch, OnChange onChange,
                                       QWidget *parent)
    : QWidget(parent)
{
    auto *column = bareColumn(this);
    using What = ReportStaffChange::What;
    if (!values.staffFilterActive) {
        SButton::Params params;
        params.label = Lang::txt(QStringLiteral("personel_filtresi"));
        params.width = 130;
        params.height = 40;
        params.onTab = [this, values, branch, onChange] {
            // The owner may rebuild this chooser from its callback: work on copies only. The
            // loader belongs to the window for the same reason.
            ReportStaffValues active = values;
            active.staffFilterActive = true;
            const std::optional<QString> branchValue = branch;
            const OnChange report = onChange;
            const QPointer<QWidget> context = window();
            if (report)
                report({What::activated, active});
            loadStaff(context, active, branchValue, report);
        };
        m_button = new SButton(params);
        m_button->setObjectName(QStringLiteral("staffActivate"));
        column->addWidget(m_button);
        return;
    }
    const qsizetype count = values.staff.size();
    if (count >= 2) {
        m_multi = new ReportMultiSelectField(kKind, choicesOf(values.staff, kNameSurname), idsOf(values.selectedStaff),
                                             [values, onChange](const QStringList &ids) mutable {
                                                 values.selectedStaff = recordsWith(values.staff, ids);
                                                 if (onChange)
                                                     onChange({What::chosen, values});
                                             });
        column->addWidget(m_multi);
    } else if (count == 1) {
        std::optional<ParseObject> selected;
        if (!values.selectedStaff.isEmpty())
            selected = values.selectedStaff.first();
        column->addWidget(recordDropDown(QStringLiteral("personel_filtresi"), values.staff, kNameSurname, false,
                                         selected,
                                         [values, onChange](std::optional<ParseObject> member) {
                                             ReportStaffValues chosen = values;
                                             chosen.selectedStaff.clear();
                                             if (member)
                                                 chosen.selectedStaff.append(*member);
                                             const OnChange report = onChange;
                                             if (report)
                                                 report({What::chosen, chosen});
                                         },
                                         m_dropDown));
    }
}

QCoro::Task<> ReportStaffChooser::loadStaff(QPointer<QWidget> context, ReportStaffValues values,
                                            std::optional<QString> branch, OnChange onChange)
{
    if (!values.personelFiltresi || !values.staffFilterActive)
        co_return;
    LoaderDialogOptions options;
    options.onExec = [values, branch, onChange, context]() -> QCoro::Task<RestResult> {
        // Copies: the job outlives this call and may run again on retry.
        ReportStaffValues loaded = values;
        const OnChange report = onChange;
        const QPointer<QWidget> page = context;
        const CoreUserProvider provider;
        const RestResult answer = co_await provider.getReportStaffList(branch);
        // Whatever arrives, the previous list and choice are gone; a closed page hears nothing.
        loaded.staff = answer.success ? answer.items : QList<ParseObject>();
        loaded.selectedStaff.clear();
        if (page && report)
            report({ReportStaffChange::What::loaded, loaded});
        co_return answer;
    };
    co_await Manager::loaderDialog(context, options);
}

// ---- Fields ----

const ReportMultiSelectKind ReportFieldChooser::kKind{QStringLiteral("alan_filtresi"), 120, QStringLiteral("alan"),
                                                      QStringLiteral("tum_alanlar"), Icons::list, true};

QString ReportFieldChooser::columnLabel(const QString &header, const QString &key)
{
    return header.isEmpty() ? Lang::txt(key) : header;
}

ReportFieldChooser::ReportFieldChooser(ReportFieldValues values, std::function<void(QStringList)> onApplied,
                                       QWidget *parent)
    : QWidget(parent)
{
    auto *column = bareColumn(this);
    if (!values.autoReport || values.hideAlanFilteresi)
        return;
    m_multi = new ReportMultiSelectField(kKind, values.allColumns, values.userSelectedColumns,
                                         [onApplied](const QStringList &keys) {
                                             if (onApplied)
                                                 onApplied(keys);
                                         });
    column->addWidget(m_multi);
}
