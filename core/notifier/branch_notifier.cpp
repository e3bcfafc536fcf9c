#include "core/notifier/branch_notifier.h"

#include "core/module/providers.h"

void BranchNotifier::setTesis(std::optional<ParseObject> branch)
{
    m_selected = std::move(branch);
    emit changed();
}

std::optional<ParseObject> BranchNotifier::current()
{
    const BranchNotifier *holder = Providers::get<BranchNotifier>();
    return holder ? holder->selectedBranch() : std::nullopt;
}

void BranchNotifier::setBranchList(QList<ParseObject> branches)
{
    m_branches = std::move(branches);
    emit changed();
}

void BranchNotifier::load(QList<ParseObject> branches, std::optional<ParseObject> chosen)
{
    m_branches = std::move(branches);
    m_selected = std::move(chosen);
}

QList<ParseObject> BranchNotifier::currentList()
{
    const BranchNotifier *holder = Providers::get<BranchNotifier>();
    return holder ? holder->branchList() : QList<ParseObject>();
}

bool sameBranch(const std::optional<ParseObject> &a, const std::optional<ParseObject> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || a->objectId() == b->objectId();
}
