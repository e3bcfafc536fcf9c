#include "localbackend/routes_sistem.h"

namespace {

const QString kAnnouncementClass = QStringLiteral("SistemDuyuru");
const QString kAccountClass = QStringLiteral("Account");
// The staff users who read an announcement: kept in the store, never sent.
const QString kReaders = QStringLiteral("_okuyanlar");

QList<QJsonObject> unreadFor(const RecordStore &store, const StoredSession &session)
{
    return store.select(kAnnouncementClass, session.tenant, [&](const QJsonObject &record) {
        return !record.value(kReaders).toArray().contains(session.userId);
    });
}

// A stored record written back with one change, without its store fields.
void update(RecordStore &store, const QString &className, const QString &tenant, QJsonObject record,
            const std::function<void(QJsonObject &)> &change)
{
    const QString id = record.value(QStringLiteral("objectId")).toString();
    for (const char *key : {"objectId", "createdAt", "updatedAt"})
        record.remove(QLatin1String(key));
    change(record);
    store.insert(DemoRecord{className, id, tenant, record});
}

// Sets one step flag of the tenant's account, so the next session resume answers it.
void setAccountFlag(RecordStore &store, const QString &tenant, const QString &flag, bool value)
{
    const QList<QJsonObject> accounts = store.select(kAccountClass, tenant);
    if (accounts.isEmpty())
        return;
    update(store, kAccountClass, tenant, accounts.first(), [&](QJsonObject &r) { r.insert(flag, value); });
}

}  // namespace

BackendReply SistemRoutes::unreadAnnouncements(const BackendCall &call)
{
    QJsonArray results;
    for (const QJsonObject &record : unreadFor(call.store, *call.session))
        results.append(publicRecord(kAnnouncementClass, record));
    return okResults(results);
}

BackendReply SistemRoutes::markRead(const BackendCall &call)
{
    const QString id = call.body.value(QStringLiteral("id")).toString();
    const std::optional<QJsonObject> record = call.store.find(kAnnouncementClass, call.session->tenant, id);
    if (!record)
        return failure(404, QStringLiteral("Duyuru bulunamadı."));
    const QString user = call.session->userId;
    update(call.store, kAnnouncementClass, call.session->tenant, *record, [&](QJsonObject &r) {
        QJsonArray readers = r.value(kReaders).toArray();
        if (!readers.contains(user))
            readers.append(user);
        r.insert(kReaders, readers);
    });
    if (unreadFor(call.store, *call.session).isEmpty())
        setAccountFlag(call.store, call.session->tenant, QStringLiteral("duyuruVar"), false);
    return okResult(QJsonObject{});
}

BackendReply SistemRoutes::prepareFirstUse(const BackendCall &call)
{
    setAccountFlag(call.store, call.session->tenant, QStringLiteral("ilkKullanimIste"), false);
    return okResult(QJsonObject{});
}

QList<DemoRecord> SistemRoutes::demoRecords(const QString &tenant)
{
    const QJsonObject welcome{
        {"title", "Panele hoş geldiniz"},
        {"description", "Yeni panel sürümü yayında.\r\nDeğişiklikleri aşağıda bulabilirsiniz."},
        {"buttonLabel", "Anladım"},
        {"parametreler", QJsonObject{}},
    };
    const QJsonObject maintenance{
        {"title", "Planlı bakım"},
        {"description", "Pazar gecesi 02:00-03:00 arasında kısa bir bakım yapılacaktır."},
        {"parametreler",
         QJsonObject{{"htmlcontent", "<p>Bakım sırasında <b>ödeme</b> işlemleri kısa süre yanıt vermeyebilir.</p>"},
                     {"gallery", QJsonArray{QJsonObject{{"type", "video"},
                                                        {"url", "{origin}/storage/demo/tanitim.avi"},
                                                        {"link", "{origin}/sayfa/diger"}},
                                            QJsonObject{{"type", "iframe"}, {"url", "{origin}/sayfa/duyuru"}},
                                            QJsonObject{{"type", "image"},
                                                        {"url", "{origin}/storage/demo/kapak.png"},
                                                        {"html", "<h3>Bakım ayrıntıları</h3><p>Kayıtlarınız etkilenmez.</p>"}}}}}},
    };
    return {
        {kAnnouncementClass, "duyuru_hosgeldin", tenant, welcome},
        {kAnnouncementClass, "duyuru_bakim", tenant, maintenance},
    };
}
