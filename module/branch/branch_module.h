#pragma once

#include "core/module/app_module.h"
#include "module/branch/api/branch_provider.h"

// The branches: the application-wide branch choice, one right per branch, the start-up hook
// that loads the branches the signed-in user may use, and the application bar's chooser.
class BranchModule : public AppModule
{
public:
    QString moduleName() const override;
    QList<AppModuleAppBarButonModel> appBarItems() const override;
    QList<CoreAuthModel> authorizations() const override;
    QList<Providers::Provider> getProviders() const override;
    QCoro::Task<> startUpFunctionSync(QWidget *context, RestResult session) override;

    // The branches a user keeps of the loaded list: an administrator all; anybody else those
    // whose "branch-ac-<id>" right is true, else only the own branch when it is listed, else all.
    // The loaded list itself is reduced to the own branch in that second case.
    static QList<ParseObject> allowedBranches(QList<ParseObject> &loaded);

private:
    BranchProvider m_provider;
    QList<CoreAuthModel> m_authorizations;
};
