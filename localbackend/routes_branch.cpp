#include "localbackend/routes_branch.h"

BackendReply BranchRoutes::branchList(const BackendCall &call)
{
    QJsonArray results;
    for (QJsonObject record : call.store.select(QStringLiteral("Branch"), call.session->tenant)) {
        // Data files from before the name field was seeded still answer a name.
        if (!record.contains(QStringLiteral("branchName")))
            record.insert(QStringLiteral("branchName"), record.value(QStringLiteral("name")));
        results.append(publicRecord(QStringLiteral("Branch"), record));
    }
    return okResults(results);
}
