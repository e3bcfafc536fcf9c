#pragma once

#include "core/api/provider_controller.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QCoroTask>
#include <optional>

// The framework's client for finding, reading and changing staff users and their roles.
// Every operation sends one call with a request object of its own.
class CoreUserProvider : public ProviderController
{
public:
    // The user records matching the text; empty on any failure.
    QCoro::Task<QList<ParseObject>> searchUser(QString text,
                                               std::optional<QJsonObject> extraParams = std::nullopt) const;
    QCoro::Task<RestResult> getUserWithId(QString userId) const;
    // branch: none, one branch identifier, or the JSON text of a list of identifiers.
    QCoro::Task<RestResult> getReportStaffList(std::optional<QString> branch) const;
    QCoro::Task<RestResult> updateUsernamePassword(QString userId, QString username, QString password) const;
    QCoro::Task<RestResult> getUserRolesWithId(QString userId) const;
    QCoro::Task<RestResult> userRole(QString role, QString type, QString userId) const;

    // An identifier as one path segment of a call path.
    static QString pathSegment(const QString &text);
};
