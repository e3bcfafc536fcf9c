#include "localbackend/routes_sorvanta.h"

#include "localbackend/routes_report.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QUuid>

namespace {

// Members are users without a sign-in (routes_uye.cpp).
const QString kMemberClass = QStringLiteral("_User");
const QString kStateClass = QStringLiteral("SorvantaUyeDurumu");      // a member's QR and keypad state
const QString kSettingsClass = QStringLiteral("SorvantaQrAyari");      // the facility's QR definitions left
const QString kBranchQrClass = QStringLiteral("SorvantaSubeQrUrunu");  // a branch's QR product
const QString kDefinitionClass = QStringLiteral("SorvantaQrTanimi");
const QString kSessionClass = QStringLiteral("SorvantaOturum");
const QString kCoachClass = QStringLiteral("SorvantaAntrenor");
const QString kReportClass = QStringLiteral("SorvantaAntrenorUyesi");
const QString kTurnstileClass = QStringLiteral("SorvantaTurnike");
const QString kSettingsId = QStringLiteral("qr_ayari");

QJsonObject withoutStoreFields(QJsonObject record)
{
    for (const char *key : {"objectId", "createdAt", "updatedAt"})
        record.remove(QLatin1String(key));
    return record;
}

// The member of the call's path, with the front desk's state of it (empty for a member the demo
// says nothing about).
struct Member
{
    QJsonObject record;
    QJsonObject state;
};

std::optional<Member> memberOf(const BackendCall &call)
{
    const QString id = call.params.value(QStringLiteral("member"));
    const std::optional<QJsonObject> record = call.store.find(kMemberClass, call.session->tenant, id);
    if (!record)
        return std::nullopt;
    return Member{*record, call.store.find(kStateClass, call.session->tenant, id).value_or(QJsonObject())};
}

BackendReply noMember()
{
    return failure(404, QStringLiteral("Üye bulunamadı."));
}

QString staffName(const BackendCall &call)
{
    const std::optional<QJsonObject> staff = call.store.find(QStringLiteral("_User"), call.session->tenant,
                                                            call.session->userId);
    if (!staff)
        return {};
    return (staff->value(QStringLiteral("name")).toString() + QLatin1Char(' ')
            + staff->value(QStringLiteral("surname")).toString())
        .trimmed();
}

QJsonArray recordsOf(const BackendCall &call, const QString &className)
{
    QJsonArray list;
    for (const QJsonObject &record : call.store.select(className, call.session->tenant))
        list.append(publicRecord(className, record));
    return list;
}

// The member's definitions, newest first, as the section lists them.
QJsonArray definitionsOf(const BackendCall &call, const QString &memberId)
{
    QList<QJsonObject> found = call.store.select(kDefinitionClass, call.session->tenant, [&](const QJsonObject &d) {
        return d.value(QStringLiteral("userId")).toString() == memberId;
    });
    std::stable_sort(found.begin(), found.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(QStringLiteral("_at")).toString() > b.value(QStringLiteral("_at")).toString();
    });
    QJsonArray list;
    for (const QJsonObject &d : found) {
        QJsonObject entry;
        for (const char *key : {"isFirst", "createdUser", "deviceName", "qrCode", "source"})
            entry.insert(QLatin1String(key), d.value(QLatin1String(key)));
        entry.insert("createdAt", QJsonObject{{"__type", "Date"}, {"iso", d.value(QStringLiteral("_at"))}});
        list.append(entry);
    }
    return list;
}

void logDefinition(const BackendCall &call, const QString &memberId, const QString &source, const QString &code)
{
    const bool first = definitionsOf(call, memberId).isEmpty();
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    call.store.insert({kDefinitionClass, QUuid::createUuid().toString(QUuid::WithoutBraces), call.session->tenant,
                       QJsonObject{{"userId", memberId}, {"_at", now}, {"isFirst", first},
                                   {"createdUser", staffName(call)}, {"deviceName", "Sorvanta Panel"},
                                   {"qrCode", code}, {"source", source}}});
}

int qrCountOf(const BackendCall &call)
{
    return call.store.find(kSettingsClass, call.session->tenant, kSettingsId)
        .value_or(QJsonObject())
        .value(QStringLiteral("qrCount"))
        .toInt();
}

QJsonObject productOf(const BackendCall &call, const QJsonObject &member)
{
    return call.store.find(kBranchQrClass, call.session->tenant, member.value(QStringLiteral("branchId")).toString())
        .value_or(QJsonObject());
}

// Whether the member has a mobile number the back end can text.
bool hasPhone(const Member &member)
{
    return !member.state.value(QStringLiteral("gsmYok")).toBool()
        && !member.record.value(QStringLiteral("phone")).toString().isEmpty();
}

bool known(const BackendCall &call, const QString &className, const QJsonValue &id)
{
    return id.isString() && call.store.find(className, call.session->tenant, id.toString()).has_value();
}

// A turnstile pass: the device must exist and the codes be present; the answer greets the member.
BackendReply pass(const BackendCall &call, bool firstGeneration)
{
    const std::optional<QJsonObject> turnstile =
        call.store.find(kTurnstileClass, call.session->tenant, call.params.value(QStringLiteral("device")));
    if (!turnstile || turnstile->value(QStringLiteral("v1")).toBool() != firstGeneration)
        return failure(404, QStringLiteral("Turnike bulunamadı."));
    const QString request = call.query.queryItemValue(QStringLiteral("requestId"), QUrl::FullyDecoded);
    const QString secure = call.query.queryItemValue(QStringLiteral("secureCode"), QUrl::FullyDecoded);
    if (request.isEmpty() || secure != turnstile->value(QStringLiteral("_secureCode")).toString())
        return failure(400, QStringLiteral("Geçersiz geçiş kodu."));
    if (firstGeneration && call.query.queryItemValue(QStringLiteral("to-proxy")) != QLatin1String("1"))
        return failure(400, QStringLiteral("Geçiş vekil sunucuya iletilemedi."));
    return okResult(QJsonObject{{"message", QStringLiteral("Geçiş onaylandı: ") + turnstile->value("name").toString()}});
}

DemoRecord state(const QString &tenant, const QString &member, const QJsonObject &fields)
{
    return {kStateClass, member, tenant, fields};
}

DemoRecord definition(const QString &tenant, const QString &id, const QString &member, const QString &at,
                      const QJsonObject &fields)
{
    QJsonObject record = fields;
    record.insert("userId", member);
    record.insert("_at", at);
    return {kDefinitionClass, id, tenant, record};
}

DemoRecord session(const QString &tenant, const QString &id, const QString &member, const QJsonObject &fields)
{
    QJsonObject record = fields;
    record.insert("userId", member);
    return {kSessionClass, id, tenant, record};
}

QJsonObject date(const QString &iso)
{
    return QJsonObject{{"__type", "Date"}, {"iso", iso}};
}

}  // namespace

namespace SorvantaRoutes {

BackendReply initUserQr(const BackendCall &call)
{
    const std::optional<Member> member = memberOf(call);
    if (!member)
        return noMember();
    const QString memberId = call.params.value(QStringLiteral("member"));
    const QJsonObject product = productOf(call, member->record);
    QJsonObject result{
        {"qrTanimlamalari", definitionsOf(call, memberId)},
        {"kasalar", recordsOf(call, QStringLiteral("Kasa"))},
        {"bankalar", recordsOf(call, QStringLiteral("Banka"))},
        {"hesaplar", recordsOf(call, QStringLiteral("BankaHesabi"))},
        {"qrCount", qrCountOf(call)},
        {"user", QJsonObject{{"objectId", memberId}, {"isPremium", member->state.value("isPremium").toBool()}}},
    };
    if (product.isEmpty()) {
        result.insert("branch", QJsonObject{});
    } else {
        const QJsonObject qrProduct{{"objectId", product.value("objectId")},
                                    {"productName", product.value("productName")},
                                    {"productPrice", product.value("productPrice")}};
        result.insert("branch", QJsonObject{{"qrProduct", qrProduct}});
        result.insert("product", qrProduct);
    }
    return okResult(result);
}

BackendReply qrTanimla(const BackendCall &call)
{
    const std::optional<Member> member = memberOf(call);
    if (!member)
        return noMember();
    const QString memberId = call.params.value(QStringLiteral("member"));
    const bool premium = member->state.value("isPremium").toBool();
    const QJsonObject &body = call.body;
    if (!premium) {
        if (productOf(call, member->record).isEmpty())
            return failure(400, QStringLiteral("Şubenin QR ürünü tanımlı değil."));
        if (qrCountOf(call) <= 0)
            return failure(400, QStringLiteral("QR tanımlama hakkı kalmadı."));
        const QString kind = body.value(QStringLiteral("sourceType")).toString();
        if (body.value(QStringLiteral("tahsilEdildi")).toBool() && !body.value(QStringLiteral("ucretsiz")).toBool()) {
            const bool sourceKnown = kind == QLatin1String("nakit") ? known(call, "Kasa", body.value("kasaId"))
                                                                    : known(call, "BankaHesabi", body.value("hesapId"));
            if (!sourceKnown)
                return failure(400, QStringLiteral("Ödeme kaynağı bulunamadı."));
        }
        QJsonObject settings = withoutStoreFields(
            call.store.find(kSettingsClass, call.session->tenant, kSettingsId).value_or(QJsonObject()));
        settings.insert("qrCount", qrCountOf(call) - 1);
        call.store.insert({kSettingsClass, kSettingsId, call.session->tenant, settings});
    }
    const QString code = QStringLiteral("SVQR-") + QUuid::createUuid().toString(QUuid::Id128).left(16).toUpper();
    logDefinition(call, memberId, QStringLiteral("qr"), code);
    return okResult(QJsonObject{{"qr", code}});
}

BackendReply keypadDurum(const BackendCall &call)
{
    const std::optional<Member> member = memberOf(call);
    if (!member)
        return noMember();
    return okResult(QJsonObject{{"aktif", true},
                                {"kodVar", !member->state.value("_keypadKodu").toString().isEmpty()},
                                {"gsmVar", hasPhone(*member)}});
}

BackendReply keypadOlustur(const BackendCall &call)
{
    const std::optional<Member> member = memberOf(call);
    if (!member)
        return noMember();
    const QString memberId = call.params.value(QStringLiteral("member"));
    const QString code = QString::number(QRandomGenerator::global()->bounded(100000, 1000000));
    QJsonObject state = withoutStoreFields(member->state);
    state.insert("_keypadKodu", code);
    call.store.insert({kStateClass, memberId, call.session->tenant, state});
    QJsonObject result{{"kod", code}};
    QString source = QStringLiteral("keypad");
    if (call.body.value(QStringLiteral("sms")).toBool()) {
        const bool phone = hasPhone(*member);
        result.insert("sms", phone ? "gonderildi" : "gsm_yok");
        source = phone ? QStringLiteral("keypad_sms") : QStringLiteral("keypad_sms_hata");
    }
    // The log keeps that a code was made, not the code.
    logDefinition(call, memberId, source, QString());
    return okResult(result);
}

BackendReply onlineOturumlar(const BackendCall &call)
{
    const QString memberId = call.params.value(QStringLiteral("member"));
    if (!call.store.find(kMemberClass, call.session->tenant, memberId))
        return noMember();
    QJsonArray results;
    for (const QJsonObject &s : call.store.select(kSessionClass, call.session->tenant, [&](const QJsonObject &r) {
             return r.value(QStringLiteral("userId")).toString() == memberId;
         })) {
        results.append(publicRecord(kSessionClass, s));
    }
    return okResults(results);
}

BackendReply antrenorlerdenMusteriler(const BackendCall &call)
{
    const QString coach = call.query.queryItemValue(QStringLiteral("coachId"), QUrl::FullyDecoded);
    const QString type = call.query.queryItemValue(QStringLiteral("customerType"), QUrl::FullyDecoded);
    ReportRoutes::PagedReport report;
    report.className = kReportClass;
    report.branchField = QStringLiteral("branchId");
    report.orderField = QStringLiteral("uname");
    report.rowFilter = [coach, type](const QJsonObject &row) {
        if (!coach.isEmpty() && row.value(QStringLiteral("coachId")).toString() != coach)
            return false;
        const bool customer = row.value(QStringLiteral("isCustomer")).toBool();
        if (type == QLatin1String("musteri"))
            return customer;
        if (type == QLatin1String("potansiyel"))
            return !customer;
        return true;
    };
    return ReportRoutes::pagedReport(call, report);
}

BackendReply coachList(const BackendCall &call)
{
    return okResults(recordsOf(call, kCoachClass));
}

BackendReply turnstilePass(const BackendCall &call)
{
    return pass(call, false);
}

BackendReply turnstilePassV1(const BackendCall &call)
{
    return pass(call, true);
}

QList<DemoRecord> demoRecords(const QString &tenant)
{
    auto lookup = [&](const QString &className, const QString &id, QJsonObject fields) {
        fields.insert("objectId", id);
        return DemoRecord{className, id, tenant, fields};
    };
    auto row = [&](const QString &member, const QString &uname, const QString &branchId, const QString &branchName,
                   bool customer, bool woman, const QString &coachId, const QString &coachName, const QString &gsm) {
        QJsonObject fields{{"uname", uname}, {"branchId", branchId}, {"branchname", branchName}, {"isCustomer", customer},
                           {"isWoman", woman}, {"avatarUrl", ""}};
        if (!coachId.isEmpty()) {
            fields.insert("coachId", coachId);
            fields.insert("antrenoradi", coachName);
        }
        if (!gsm.isEmpty())
            fields.insert("gsmNo", gsm);
        return DemoRecord{kReportClass, member, tenant, fields};
    };
    return {
        state(tenant, "uye_1", {{"isPremium", true}}),
        state(tenant, "uye_2", {{"isPremium", false}}),
        state(tenant, "uye_3", {{"isPremium", true}, {"gsmYok", true}, {"_keypadKodu", "482913"}}),
        {kSettingsClass, kSettingsId, tenant, QJsonObject{{"qrCount", 25}}},
        {kBranchQrClass, "br_merkez", tenant,
         QJsonObject{{"objectId", "urun_qr"}, {"productName", "QR Giriş Kartı"}, {"productPrice", 250}}},
        lookup("Kasa", "kasa_01", {{"name", "Resepsiyon Kasası"}}),
        lookup("Kasa", "kasa_02", {{"name", "Kafe Kasası"}}),
        lookup("Banka", "banka_ziraat", {{"name", "Ziraat Bankası"}, {"pos", true}, {"eft", true}}),
        lookup("Banka", "banka_garanti", {{"name", "Garanti BBVA"}, {"pos", true}, {"eft", false}}),
        lookup("Banka", "banka_vakif", {{"name", "VakıfBank"}, {"pos", false}}),
        lookup("BankaHesabi", "hesap_ziraat", {{"name", "Ziraat TL Hesabı"}, {"bank", "banka_ziraat"}}),
        lookup("BankaHesabi", "hesap_garanti", {{"name", "Garanti POS Hesabı"}, {"bank", "banka_garanti"}}),
        definition(tenant, "qrt_1", "uye_2", "2025-02-10T09:15:00.000Z",
                   {{"isFirst", true}, {"createdUser", "Ayşe Yılmaz"}, {"deviceName", "Resepsiyon PC"},
                    {"qrCode", "SVQR-7F3A9C21D4E8B610"}, {"source", "qr"}}),
        definition(tenant, "qrt_2", "uye_2", "2025-02-20T14:40:00.000Z",
                   {{"isFirst", false}, {"createdUser", "Mehmet Kaya"}, {"deviceName", "Tablet"},
                    {"qrCode", ""}, {"source", "keypad_sms"}}),
        definition(tenant, "qrt_3", "uye_2", "2025-03-01T08:05:00.000Z",
                   {{"isFirst", false}, {"deviceName", ""}, {"qrCode", ""}, {"source", "keypad_sms_hata"}}),
        session(tenant, "oturum_1", "uye_1",
                {{"device", "iPhone 14"}, {"loginSource", "Sorvanta Üye"}, {"platformChannel", "ios"},
                 {"lastBecome", date("2025-03-04T07:30:00.000Z")}}),
        session(tenant, "oturum_2", "uye_1", {{"loginSource", "Sorvanta Web"}, {"platformChannel", "web"}}),
        lookup(kCoachClass, "koc_deniz", {{"nameSurname", "Deniz Aksoy"}}),
        lookup(kCoachClass, "koc_ece", {{"nameSurname", "Ece Tunç"}}),
        row("uye_1", "Elif Demir", "br_merkez", "Merkez Şube", true, true, "koc_deniz", "Deniz Aksoy", "5550000001"),
        row("uye_2", "Can Öztürk", "br_merkez", "Merkez Şube", true, false, "koc_ece", "Ece Tunç", "5550000002"),
        row("uye_3", "Zeynep Arslan", "br_kadikoy", "Kadıköy Şube", false, true, "koc_deniz", "Deniz Aksoy", ""),
        row("uye_4", "Burak Şahin", "br_kadikoy", "Kadıköy Şube", false, false, "", "", "5550000004"),
        {kTurnstileClass, "turnike_giris", tenant, QJsonObject{{"name", "Ana Giriş"}, {"v1", false}, {"_secureCode", "S9"}}},
        {kTurnstileClass, "turnike_eski", tenant, QJsonObject{{"name", "Yan Kapı"}, {"v1", true}, {"_secureCode", "S9"}}},
    };
}

}  // namespace SorvantaRoutes
