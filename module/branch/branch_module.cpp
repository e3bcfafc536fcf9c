#include "module/branch/branch_module.h"

#include "core/controller/account_service.h"
#include "core/model/account/account_model.h"
#include "core/notifier/branch_notifier.h"
#include "module/branch/controls/branch_app_bar_selector.h"

#include <QDebug>

QString BranchModule::moduleName() const
{
    return QStringLiteral("branch");
}

QList<AppModuleAppBarButonModel> BranchModule::appBarItems() const
{
    // Always offered: the chooser hides itself while there is no branch.
    return {AppModuleAppBarButonModel{QStringLiteral("branchSelector"),
                                      [](QWidget *) -> QWidget * { return new BranchAppBarSelector; },
                                      [] { return false; }}};
}

QList<CoreAuthModel> BranchModule::authorizations() const
{
    return m_authorizations;
}

QList<Providers::Provider> BranchModule::getProviders() const
{
    return {Providers::of<BranchNotifier>()};
}

QList<ParseObject> BranchModule::allowedBranches(QList<ParseObject> &loaded)
{
    if (AccountService::isAdmin())
        return loaded;
    const std::shared_ptr<AccountModel> account = AccountService::currentAccount();
    QList<ParseObject> granted;
    if (account) {
        for (const ParseObject &branch : std::as_const(loaded)) {
            if (AccountModel::holdsRight(account->userData, QStringLiteral("branch-ac-") + branch.objectId()))
                granted.append(branch);
        }
    }
    if (!granted.isEmpty())
        return granted;
    const QString own = AccountService::getBranchId();
    if (!own.isEmpty()) {
        for (const ParseObject &branch : std::as_const(loaded)) {
            if (branch.objectId() == own) {
                const ParseObject kept = branch;
                loaded = {kept};
                break;
            }
        }
    }
    return loaded;
}

QCoro::Task<> BranchModule::startUpFunctionSync(QWidget *, RestResult)
{
    const RestResult answer = co_await m_provider.getBranchList();
    if (!answer.success && !answer.errorText().isEmpty()) {
        // A refused list leaves the branch state of the previous session as it was.
        qWarning().noquote() << QStringLiteral("Module startUpFunctionSync error: ") + answer.errorText();
        co_return;
    }
    QList<ParseObject> loaded = answer.success ? answer.items : QList<ParseObject>();
    m_authorizations.clear();
    for (const ParseObject &branch : std::as_const(loaded)) {
        CoreAuthModelOptions options;
        const QString name = branch.toJson().value(QStringLiteral("branchName")).toString();
        if (!name.isEmpty())
            options.name = name;
        m_authorizations.append(CoreAuthModel(QStringLiteral("ac-") + branch.objectId(), options));
    }
    const QList<ParseObject> allowed = allowedBranches(loaded);
    // The choice starts as all branches, or as the only branch of the loaded list (which the own
    // branch rule may have reduced to one).
    std::optional<ParseObject> chosen;
    if (loaded.size() == 1)
        chosen = loaded.first();
    // Written before any page is built: no notification.
    if (auto *holder = Providers::get<BranchNotifier>())
        holder->load(allowed, chosen);
}
