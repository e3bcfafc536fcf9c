#pragma once

#include "core/model/parse_object.h"
#include "core/notifier/base_notifier.h"

#include <QList>
#include <QObject>
#include <optional>

// Whether two choices name the same branch (both nothing, or the same identifier).
bool sameBranch(const std::optional<ParseObject> &a, const std::optional<ParseObject> &b);

// The application-wide choice of branch: the branches the signed-in user may use and the chosen
// branch record, or nothing for all branches. Branch-bound content follows the choice and
// reloads when it changes; report pages read the list once when they open.
class BranchNotifier : public BaseNotifier
{
    Q_OBJECT
public:
    using BaseNotifier::BaseNotifier;

    const std::optional<ParseObject> &selectedBranch() const { return m_selected; }
    // Sets the chosen branch (nothing for all branches) and notifies.
    void setTesis(std::optional<ParseObject> branch);

    // The branch records (class "Branch") the user may use; empty until they were loaded.
    const QList<ParseObject> &branchList() const { return m_branches; }
    void setBranchList(QList<ParseObject> branches);
    // Puts the list and the choice in place without notifying: the session start does it before
    // any page is built.
    void load(QList<ParseObject> branches, std::optional<ParseObject> chosen);

    // The choice of the application's holder; nothing when no holder was declared.
    static std::optional<ParseObject> current();
    // The branch list of the application's holder; empty when no holder was declared.
    static QList<ParseObject> currentList();

private:
    std::optional<ParseObject> m_selected;
    QList<ParseObject> m_branches;
};
