#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// One Parse-style record of the demo club: its class, identifier, tenant and fields. Fields whose
// names start with "_" (such as the password) are kept in the store and never sent out.
struct DemoRecord
{
    QString className;
    QString objectId;
    QString tenant;
    QJsonObject fields;
};

// A staff sign-in of the demo club, printed at start so a person or a script can use it.
struct DemoCredential
{
    QString accountNo;
    QString username;
    QString password;
    QString role;
};

// The one place that holds the demo club: every module adds its records here.
namespace DemoData {
QList<DemoRecord> records();
QList<DemoCredential> credentials();
}
