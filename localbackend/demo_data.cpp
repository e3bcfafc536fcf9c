#include "localbackend/demo_data.h"

#include "localbackend/routes_ai.h"
#include "localbackend/routes_autotask.h"
#include "localbackend/routes_sorvanta.h"
#include "localbackend/routes_report.h"
#include "localbackend/routes_sistem.h"
#include "localbackend/routes_uye.h"

#include <QJsonArray>

namespace {

const QString kTenant = QStringLiteral("1001");

QJsonObject branch(const QString &id, const QString &name, const QString &city)
{
    return QJsonObject{{"__className", "Branch"}, {"objectId", id}, {"name", name}, {"branchName", name}, {"city", city}};
}

} // namespace

namespace DemoData {

QList<DemoRecord> records()
{
    const QJsonObject centre = branch("br_merkez", "Merkez Şube", "İstanbul");
    const QJsonObject second = branch("br_kadikoy", "Kadıköy Şube", "İstanbul");
    // The session answer's flags and configuration live on the account, so a module that needs
    // another account step or setting changes them here.
    const QJsonObject account{
        {"accountNo", kTenant},
        {"companyName", "Sorvanta Demo Spor Kulübü"},
        {"abonelikler", QJsonArray{}},
        {"startupConfig", QJsonArray{QJsonObject{{"code", "panel_only_mode"}, {"stringVal", "standart"}},
                                     QJsonObject{{"code", "coklu_tema"}, {"boolVal", false}}}},
        {"oldHomePage", false},
        {"noBanner", false},
        {"zenitHomeButtons", QJsonArray{}},
        {"v1HomeButtons", QJsonArray{}},
        {"appBarKisayollar", QJsonArray{}},
        {"destekErisimiAcik", false},
        {"destekErisimiKullanilabilir", false},
        {"needAdminValidate", false},
        {"duyuruVar", false},
        {"needBranchValidate", false},
        {"ilkKullanimIste", false},
        {"sifreDegistirmeZorunlu", false},
    };
    const QJsonObject admin{
        {"username", "admin"},
        {"email", "admin@demo.local"},
        {"_password", "admin123"},
        {"name", "Ayşe"},
        {"surname", "Yılmaz"},
        {"isAdmin", true},
        {"isManager", false},
        {"isCashier", false},
        {"isStaff", true},
        {"branchId", "br_merkez"},
        {"branch", centre},
        {"avatarUrl", ""},
        {"authorities", QJsonObject{{"Admin", true}, {"PanelShow", true}}},
    };
    const QJsonObject desk{
        {"username", "desk"},
        {"email", "desk@demo.local"},
        {"_password", "desk123"},
        {"name", "Mehmet"},
        {"surname", "Kaya"},
        {"isAdmin", false},
        {"isManager", false},
        {"isCashier", true},
        {"isStaff", true},
        {"branchId", "br_merkez"},
        {"branch", centre},
        {"avatarUrl", ""},
        {"authorities", QJsonObject{{"PanelShow", true},
                                    {"UserQuery", true},
                                    {"branch-ac-br_merkez", true},
                                    {"abonelik-showUserPackPrice", false}}},
    };
    QList<DemoRecord> records{
        {"Account", "acc_1001", kTenant, account},
        {"Branch", "br_merkez", kTenant, centre},
        {"Branch", "br_kadikoy", kTenant, second},
        {"_User", "usr_admin", kTenant, admin},
        {"_User", "usr_desk", kTenant, desk},
    };
    records << UyeRoutes::demoRecords(kTenant);
    records << SistemRoutes::demoRecords(kTenant);
    records << ReportRoutes::demoRecords(kTenant);
    records << AiRoutes::demoRecords(kTenant);
    records << AutoTaskRoutes::demoRecords(kTenant);
    records << SorvantaRoutes::demoRecords(kTenant);

    // A second club that has just been opened: its first sign-in walks through every account
    // step — password change (from the default staff password), first start, administrator
    // validation and the announcements — before the manager home.
    const QString newTenant = QStringLiteral("1002");
    const QJsonObject newBranch = branch("br_yeni", "Yeni Kulüp Merkez", "Ankara");
    QJsonObject newAccount = account;
    newAccount.insert("accountNo", newTenant);
    newAccount.insert("companyName", "Sorvanta Yeni Kulüp");
    for (const char *step : {"sifreDegistirmeZorunlu", "ilkKullanimIste", "needAdminValidate", "duyuruVar"})
        newAccount.insert(QLatin1String(step), true);
    QJsonObject owner = admin;
    owner.insert("username", "yeni");
    owner.insert("email", "yeni@demo.local");
    owner.insert("_password", "1234");
    owner.insert("name", "Deniz");
    owner.insert("surname", "Aydın");
    owner.insert("branchId", "br_yeni");
    owner.insert("branch", newBranch);
    records << DemoRecord{"Account", "acc_1002", newTenant, newAccount}
            << DemoRecord{"Branch", "br_yeni", newTenant, newBranch}
            << DemoRecord{"_User", "usr_yeni", newTenant, owner};
    // Record identities are unique across clubs.
    for (DemoRecord announcement : SistemRoutes::demoRecords(newTenant)) {
        announcement.objectId += QStringLiteral("_") + newTenant;
        announcement.fields.insert("objectId", announcement.objectId);
        records << announcement;
    }
    return records;
}

QList<DemoCredential> credentials()
{
    // Read from the staff records, so a sign-in added above is printed without a second entry.
    QList<DemoCredential> out;
    for (const DemoRecord &record : records()) {
        // Members are users nobody signs in with.
        if (record.className != QLatin1String("_User") || !record.fields.contains("_password"))
            continue;
        const bool admin = record.fields.value("isAdmin").toBool();
        out.append({record.tenant, record.fields.value("username").toString(),
                    record.fields.value("_password").toString(),
                    admin ? QStringLiteral("administrator") : QStringLiteral("desk")});
    }
    return out;
}

} // namespace DemoData
