#include "localbackend/routes_uye.h"

#include <QJsonArray>

namespace {

const QString kUserClass = QStringLiteral("_User");

QJsonObject branchOf(const QString &id, const QString &name)
{
    return QJsonObject{{"__className", "Branch"}, {"objectId", id}, {"branchName", name}};
}

struct Member
{
    const char *id;
    const char *name;
    const char *surname;
    const char *phone;
    const char *branchId;
    const char *branchName;
};

} // namespace

namespace UyeRoutes {

QString foldKey(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'ç': case u'Ç': out += QLatin1Char('c'); break;
        case u'ğ': case u'Ğ': out += QLatin1Char('g'); break;
        case u'ı': case u'I': case u'İ': case u'i': out += QLatin1Char('i'); break;
        case u'ö': case u'Ö': out += QLatin1Char('o'); break;
        case u'ş': case u'Ş': out += QLatin1Char('s'); break;
        case u'ü': case u'Ü': out += QLatin1Char('u'); break;
        default: out += c.toLower();
        }
    }
    return out;
}

QList<DemoRecord> demoRecords(const QString &tenant)
{
    // The four members the other demo records point at keep their identifiers.
    const Member people[] = {
        {"uye_1", "Elif", "Demir", "5550000001", "br_merkez", "Merkez Şube"},
        {"uye_2", "Can", "Öztürk", "5550000002", "br_merkez", "Merkez Şube"},
        {"uye_3", "Zeynep", "Arslan", "5550000003", "br_kadikoy", "Kadıköy Şube"},
        {"uye_4", "Burak", "Şahin", "5550000004", "br_kadikoy", "Kadıköy Şube"},
        {"uye_5", "İpek", "Yıldız", "+905551234567", "br_merkez", "Merkez Şube"},
        {"uye_6", "Oğuz", "Kılıç", "5550000006", "br_merkez", "Merkez Şube"},
    };
    // A debt of 25, a fraction of a cent, a credit of 150, an unreadable text, and none.
    const QJsonValue balances[] = {-25, 0.004, 150, QStringLiteral("abc"), QJsonValue::Undefined, 0};
    QList<DemoRecord> records;
    for (qsizetype i = 0; i < qsizetype(std::size(people)); ++i) {
        const Member &m = people[i];
        const QString full = QString::fromUtf8(m.name) + QLatin1Char(' ') + QString::fromUtf8(m.surname);
        QJsonObject fields{
            {"objectId", m.id},
            {"name", QString::fromUtf8(m.name)},
            {"surname", QString::fromUtf8(m.surname)},
            {"uname", full},
            {"nameSurname", full},
            {"phone", QString::fromUtf8(m.phone)},
            {"gsmNo", QString::fromUtf8(m.phone)},
            {"branchId", m.branchId},
            {"branch", branchOf(QString::fromUtf8(m.branchId), QString::fromUtf8(m.branchName))},
            {"isCustomer", true},
            {"isWoman", i % 2 == 0},
            {"dosyaNo", QString::number(1000 + i)},
            {"avatarUrl", i == 0 ? QStringLiteral("demo/kapak.png") : QString()},
        };
        if (!balances[i].isUndefined())
            fields.insert("balance", balances[i]);
        records.append({kUserClass, QString::fromLatin1(m.id), tenant, fields});
    }
    // A coach who is also staff, a company, and a supplier that is nothing else.
    records.append({kUserClass, "uye_antrenor", tenant,
                    QJsonObject{{"objectId", "uye_antrenor"},
                                {"uname", "Mert Çelik"},
                                {"nameSurname", "Mert Çelik"},
                                {"gsmNo", "5550000010"},
                                {"branch", branchOf("br_merkez", "Merkez Şube")},
                                {"isStaff", true},
                                {"isCoach", true},
                                {"isWoman", false},
                                {"balance", 0}}});
    records.append({kUserClass, "uye_sirket", tenant,
                    QJsonObject{{"objectId", "uye_sirket"},
                                {"uname", "Demir Yapı A.Ş."},
                                {"nameSurname", "Hakan Demir"},
                                {"companyName", "Demir Yapı A.Ş."},
                                {"isCompany", true},
                                {"isCustomer", true},
                                {"gsmNo", "2125550011"},
                                {"branch", branchOf("br_merkez", "Merkez Şube")},
                                {"balance", -1250.5}}});
    records.append({kUserClass, "uye_tedarikci", tenant,
                    QJsonObject{{"objectId", "uye_tedarikci"},
                                {"uname", "Güneş Spor Malzemeleri"},
                                {"nameSurname", "Güneş Spor Malzemeleri"},
                                {"companyName", "Güneş Spor Malzemeleri"},
                                {"isCompany", true},
                                {"isTedarikci", true},
                                {"gsmNo", "2165550012"}}});
    return records;
}

BackendReply search(const BackendCall &call)
{
    const QString text = foldKey(call.query.queryItemValue(QStringLiteral("str"), QUrl::FullyDecoded).trimmed());
    // The key arrives with its brackets percent-encoded or not: compare decoded keys.
    bool staffOnly = false;
    for (const auto &[key, value] : call.query.queryItems(QUrl::FullyDecoded)) {
        if (key == QLatin1String("extraParams[isStaff]"))
            staffOnly = value == QLatin1String("true");
    }
    const QList<QJsonObject> users = call.store.select(kUserClass, call.session->tenant, [&](const QJsonObject &user) {
        if (staffOnly && !user.value(QStringLiteral("isStaff")).toBool())
            return false;
        if (text.isEmpty())
            return true;
        for (const char *key : {"uname", "nameSurname", "companyName", "name", "surname", "username", "gsmNo", "phone",
                                "email", "rfid", "tcNo", "dosyaNo"}) {
            if (foldKey(user.value(QLatin1String(key)).toString()).contains(text))
                return true;
        }
        return false;
    });
    QJsonArray results;
    for (const QJsonObject &user : users)
        results.append(publicRecord(kUserClass, user));
    return okResults(results);
}

BackendReply updateAvatar(const BackendCall &call)
{
    const QString id = call.params.value(QStringLiteral("id"));
    std::optional<QJsonObject> member = call.store.find(kUserClass, call.session->tenant, id);
    if (!member)
        return failure(404, QStringLiteral("Üye bulunamadı."));
    // The demo keeps no uploaded bytes: the member gets the demo picture the media server draws.
    const QString stored = QStringLiteral("demo/kapak.png");
    member->insert(QStringLiteral("avatarUrl"), stored);
    for (const char *storeField : {"createdAt", "updatedAt"})
        member->remove(QLatin1String(storeField));
    call.store.insert({kUserClass, id, call.session->tenant, *member});
    return okResult(QJsonObject{{"__className", "Storage"}, {"objectId", "avatar_" + id}, {"fileName", stored}});
}

}  // namespace UyeRoutes
