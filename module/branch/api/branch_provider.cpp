#include "module/branch/api/branch_provider.h"

#include <QDebug>

QCoro::Task<RestResult> BranchProvider::getBranchList() const
{
    qDebug().noquote() << QStringLiteral("getBranchList");
    co_return co_await ApiRequest().get(QStringLiteral("branch"), QString());
}
