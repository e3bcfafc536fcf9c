#include "localbackend/routes_autotask.h"

#include <QDateTime>
#include <QJsonArray>

#include <algorithm>

namespace {

const QString kTaskClass = QStringLiteral("OtomatikGorev");
const QString kRunClass = QStringLiteral("OtomatikGorevCalisma");

// The keys of a task the panel reads; the store's own fields are not among them.
const char *const kTaskKeys[] = {"code", "enabled", "params", "lastRunAt", "lastStatus", "lastError", "readOnly",
                                 "manualDisabled", "singleton", "onRunning", "runningAt", "aiCallId", "customCron"};

QJsonObject taskAnswer(const QJsonObject &stored)
{
    QJsonObject task;
    for (const char *key : kTaskKeys) {
        const QString name = QLatin1String(key);
        if (stored.contains(name))
            task.insert(name, stored.value(name));
    }
    return task;
}

QJsonObject date(const QString &iso)
{
    return QJsonObject{{"__type", "Date"}, {"iso", iso}};
}

QString isoNow()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

QJsonObject withoutStoreFields(QJsonObject record)
{
    for (const char *key : {"objectId", "createdAt", "updatedAt"})
        record.remove(QLatin1String(key));
    return record;
}

QList<QJsonObject> runsOf(const RecordStore &store, const QString &tenant, const QString &code)
{
    QList<QJsonObject> runs = store.select(kRunClass, tenant, [&](const QJsonObject &run) {
        return run.value(QStringLiteral("taskCode")).toString() == code;
    });
    // Newest first, by the time the run was made.
    std::stable_sort(runs.begin(), runs.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(QStringLiteral("_at")).toString() > b.value(QStringLiteral("_at")).toString();
    });
    return runs;
}

DemoRecord run(const QString &tenant, const QString &id, const QString &code, const QString &at,
               const QJsonObject &fields)
{
    QJsonObject record = fields;
    record.insert("taskCode", code);
    record.insert("_at", at);  // the store writes its own "createdAt"; the run's time is kept here
    return {kRunClass, id, tenant, record};
}

}  // namespace

namespace AutoTaskRoutes {

BackendReply gorevler(const BackendCall &call)
{
    QJsonArray results;
    for (const QJsonObject &task : call.store.select(kTaskClass, call.session->tenant))
        results.append(taskAnswer(task));
    return okResults(results);
}

BackendReply calistir(const BackendCall &call)
{
    const QString code = call.body.value(QStringLiteral("taskCode")).toString();
    std::optional<QJsonObject> task = call.store.find(kTaskClass, call.session->tenant, code);
    if (!task)
        return failure(404, QStringLiteral("Görev bulunamadı."));
    if (task->value(QStringLiteral("manualDisabled")).toBool())
        return failure(400, QStringLiteral("Bu görev elle çalıştırılamaz."));
    if (task->value(QStringLiteral("onRunning")).toBool())
        return failure(409, QStringLiteral("Görev zaten çalışıyor."));
    // The stand-in finishes a run at once: the run joins the history and the task's last run.
    const QString now = isoNow();
    const int number = int(runsOf(call.store, call.session->tenant, code).size()) + 1;
    call.store.insert(run(call.session->tenant, code + QStringLiteral("_el_") + QString::number(number), code, now,
                          QJsonObject{{"status", "ok"}, {"trigger", "manual"}, {"durationMs", 900},
                                      {"summary", "Elle çalıştırıldı."}, {"error", ""}}));
    QJsonObject fields = withoutStoreFields(*task);
    fields.insert("lastRunAt", date(now));
    fields.insert("lastStatus", "ok");
    fields.insert("lastError", "");
    call.store.insert({kTaskClass, code, call.session->tenant, fields});
    return {200, QJsonObject{{"success", true}, {"message", "Görev başlatıldı."}}};
}

BackendReply toggle(const BackendCall &call)
{
    const QString code = call.body.value(QStringLiteral("taskCode")).toString();
    std::optional<QJsonObject> task = call.store.find(kTaskClass, call.session->tenant, code);
    if (!task)
        return failure(404, QStringLiteral("Görev bulunamadı."));
    if (task->value(QStringLiteral("readOnly")).toBool())
        return failure(403, QStringLiteral("Sistem görevi değiştirilemez."));
    if (!call.body.value(QStringLiteral("enabled")).isBool())
        return failure(400, QStringLiteral("enabled eksik."));
    QJsonObject fields = withoutStoreFields(*task);
    fields.insert("enabled", call.body.value(QStringLiteral("enabled")).toBool());
    if (call.body.contains(QStringLiteral("params")))
        fields.insert("params", call.body.value(QStringLiteral("params")).toObject());
    call.store.insert({kTaskClass, code, call.session->tenant, fields});
    return {200, QJsonObject{{"success", true}, {"message", "Kaydedildi."}}};
}

BackendReply gecmis(const BackendCall &call)
{
    const QString code = call.query.queryItemValue(QStringLiteral("taskCode"), QUrl::FullyDecoded);
    const int limit = std::clamp(call.query.queryItemValue(QStringLiteral("limit")).toInt(), 1, 100);
    QJsonArray results;
    for (const QJsonObject &stored : runsOf(call.store, call.session->tenant, code)) {
        if (results.size() >= limit)
            break;
        QJsonObject runAnswer;
        for (const char *key : {"status", "error", "summary", "trigger", "durationMs"})
            runAnswer.insert(QLatin1String(key), stored.value(QLatin1String(key)));
        runAnswer.insert("createdAt", stored.value(QStringLiteral("_at")));
        results.append(runAnswer);
    }
    return okResults(results);
}

BackendReply loglar(const BackendCall &call)
{
    // Every run of every task, newest first, paged by "skip" and "limit".
    QList<QJsonObject> runs = call.store.select(kRunClass, call.session->tenant);
    std::stable_sort(runs.begin(), runs.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(QStringLiteral("_at")).toString() > b.value(QStringLiteral("_at")).toString();
    });
    const int skip = std::max(0, call.query.queryItemValue(QStringLiteral("skip")).toInt());
    const int limit = std::clamp(call.query.queryItemValue(QStringLiteral("limit")).toInt(), 1, 500);
    QJsonArray items;
    for (qsizetype i = skip; i < runs.size() && items.size() < limit; ++i) {
        QJsonObject row;
        for (const char *key : {"taskCode", "status", "error", "summary", "trigger", "durationMs"})
            row.insert(QLatin1String(key), runs.at(i).value(QLatin1String(key)));
        row.insert("createdAt", runs.at(i).value(QStringLiteral("_at")));
        items.append(row);
    }
    return okResult(QJsonObject{{"items", items}, {"totalCount", int(runs.size())}});
}

QList<DemoRecord> demoRecords(const QString &tenant)
{
    auto task = [&](const QString &code, QJsonObject fields) {
        fields.insert("code", code);
        return DemoRecord{kTaskClass, code, tenant, fields};
    };
    const QString morning = QStringLiteral("2025-03-04T06:00:00.000Z");
    return {
        task("aimudur.tur", {{"enabled", true}, {"params", QJsonObject{}}, {"lastRunAt", date(morning)},
                             {"lastStatus", "ok"}, {"lastError", ""}, {"aiCallId", "aicall_1"}}),
        task("ravavazez.dersHatirlatma",
             {{"enabled", true}, {"singleton", true}, {"customCron", "0 8 * * 1-5"},
              {"params", QJsonObject{{"dakika", 30}, {"sablon", "Merhaba {{nameSurname}}, dersiniz yaklaşıyor."}}},
              {"lastRunAt", date("2025-03-03T05:00:00.000Z")}, {"lastStatus", "ok"}}),
        task("sistem.yedekleme", {{"enabled", true}, {"readOnly", true}, {"lastStatus", "skip: yedek güncel"}}),
        task("musteri.dogumGunu", {{"enabled", true}, {"onRunning", true},
                                   {"runningAt", date("2025-03-04T07:00:00.000Z")}}),
        task("abonelik.bitisHatirlatma", {{"enabled", false}, {"manualDisabled", true},
                                          {"lastRunAt", date("2025-03-02T18:30:00.000Z")}, {"lastStatus", "fail"},
                                          {"lastError", "SMS servisine ulaşılamadı."}}),
        task("finans.gunSonuRaporu", {{"enabled", false}, {"readOnly", true}, {"manualDisabled", true}}),
        run(tenant, "aimudur_1", "aimudur.tur", morning,
            {{"status", "ok"}, {"trigger", "cron"}, {"durationMs", 1234}, {"summary", "12 üye için özet üretildi."},
             {"error", ""}}),
        run(tenant, "aimudur_2", "aimudur.tur", "2025-03-03T06:00:00.000Z",
            {{"status", "error"}, {"trigger", "manual"}, {"durationMs", 40}, {"summary", ""},
             {"error", "Yapay zekâ servisi yanıt vermedi."}}),
        run(tenant, "aimudur_3", "aimudur.tur", "2025-03-02T06:00:00.000Z",
            {{"status", "fail"}, {"trigger", "cron"}, {"durationMs", 0}, {"summary", ""}, {"error", "Kredi yetersiz."}}),
        run(tenant, "abonelik_1", "abonelik.bitisHatirlatma", "2025-03-02T18:30:00.000Z",
            {{"status", "fail"}, {"trigger", "cron"}, {"durationMs", 5120}, {"summary", ""},
             {"error", "SMS servisine ulaşılamadı."}}),
    };
}

}  // namespace AutoTaskRoutes
