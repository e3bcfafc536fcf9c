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

QList<ParseObject> BranchNotifier::currentList()
{
    const BranchNotifier *holder = Providers::get<BranchNotifier>();
    return holder ? holder->branchList() : QList<ParseObject>();
}
