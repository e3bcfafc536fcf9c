#include "localbackend/routes_ai.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>

namespace {

const QString kCallClass = QStringLiteral("AiCallLog");
const QString kInstructionClass = QStringLiteral("AiTalimat");

// One demo skill: what "skill/<code>" answers, and its canned result, written as text so the
// answer keeps the order in which its keys were written.
struct DemoSkill
{
    QString code;
    QJsonObject info;
    QByteArray output;
    QString narrative;
    QString model;
    QString example;  // the example instruction
};

const QList<DemoSkill> &demoSkills()
{
    static const QList<DemoSkill> skills = [] {
        QList<DemoSkill> list;
        const QString churnNarrative = QStringLiteral(
            "<p><b>Elif Demir</b> son 30 günde yalnızca <b>3 kez</b> giriş yaptı; önceki dönemde haftada üç kez "
            "geliyordu.</p><p>Paketinin bitmesine <b>12 gün</b> kaldı ve yenileme için bir adım atılmadı. Bu iki "
            "işaret birlikte orta düzeyde bir bırakma riskine işaret ediyor.</p>");
        list.append(DemoSkill{
            QStringLiteral("musteri.churnRiskAnaliz"),
            QJsonObject{
                {"name", "Üye kayıp riski analizi"},
                {"description", "Üyenin giriş, ödeme ve paket geçmişine bakarak bırakma riskini ölçer ve öneriler verir."},
                {"modelHint", "reasoning"},
                {"talimatOzel", false},
                {"displaySystemPrompt",
                 "Sen bir spor kulübünün üye ilişkileri uzmanısın. Üyenin son dönemdeki giriş sıklığını, ödeme "
                 "düzenini ve paket bitiş tarihini değerlendir; bırakma riskini 0-100 arasında puanla ve somut, "
                 "uygulanabilir öneriler ver."},
                {"formFields",
                 QJsonArray{
                     QJsonObject{{"key", "donemGun"}, {"label", "İncelenecek dönem (gün)"}, {"type", "number"},
                                 {"defaultValue", 90}, {"required", true}, {"hint", "30 ile 365 arası"},
                                 {"min", 30}, {"max", 365}},
                     QJsonObject{{"key", "odemeleriDahilEt"}, {"label", "Ödemeleri de değerlendir"},
                                 {"type", "checkbox"}, {"defaultValue", true}},
                     QJsonObject{{"key", "ton"}, {"label", "Öneri dili"}, {"type", "dropdown"},
                                 {"defaultValue", "samimi"},
                                 {"options", QJsonArray{QJsonObject{{"label", "Resmî"}, {"value", "resmi"}},
                                                        QJsonObject{{"label", "Samimi"}, {"value", "samimi"}}}}},
                 }},
            },
            QByteArray(R"({"narrative":)") + QJsonDocument(QJsonArray{churnNarrative}).toJson(QJsonDocument::Compact).mid(1).chopped(1) +
                R"(,"riskSkoru":62.5,"riskSeviyesi":"orta","sonGiris":"2024-05-02","haftalikOrtalama":0.7,)"
                R"("paketBitisGun":12,"oneriler":["Eğitmeninden kısa bir arama","Yenilemede sadakat indirimi",)"
                R"("Grup derslerine davet"],"odemeDuzenli":true,"uyeSkoru":80.0})",
            churnNarrative,
            QStringLiteral("gpt-4o"),
            QStringLiteral("Önerileri en fazla üç maddeyle sınırla ve üyeye hitap eden bir dil kullan."),
        });
        const QString planNarrative = QStringLiteral(
            "Günlük 1.850 kcal hedefiyle dört öğünlük, protein ağırlıklı bir plan hazırlandı. Plan, haftada üç "
            "antrenman günü ve ılımlı bir kalori açığı düşünülerek dengelendi.");
        list.append(DemoSkill{
            QStringLiteral("diyetisyen.beslenmePlaniOlustur"),
            QJsonObject{
                {"name", "Beslenme planı önerisi"},
                {"description", "Üyenin hedefine ve ölçümlerine göre günlük bir beslenme planı önerir."},
                {"modelHint", "fast"},
                {"talimatOzel", true},
                {"displaySystemPrompt", "Bir diyetisyen gibi davran. Üyenin hedefine uygun, dengeli ve uygulanabilir "
                                        "bir günlük beslenme planı hazırla."},
                {"formFields",
                 QJsonArray{
                     QJsonObject{{"key", "hedef"}, {"label", "Hedef"}, {"type", "text"}, {"required", true},
                                 {"hint", "Örneğin: dört kilo vermek"}},
                     QJsonObject{{"key", "ogunSayisi"}, {"label", "Öğün sayısı"}, {"type", "number"},
                                 {"defaultValue", 4}},
                     QJsonObject{{"key", "vegan"}, {"label", "Vegan"}, {"type", "switch"}},
                 }},
            },
            QByteArray(R"({"narrative":)") + QJsonDocument(QJsonArray{planNarrative}).toJson(QJsonDocument::Compact).mid(1).chopped(1) +
                R"(,"gunlukKalori":1850,"proteinGram":120.0,"uygunluk":"uygun","ogunler":["Kahvaltı: yulaf, yoğurt, ceviz",)"
                R"("Öğle: ızgara tavuk, bulgur, salata","Ara öğün: elma ve badem","Akşam: zeytinyağlı sebze, mercimek çorbası"],)"
                R"("makrolar":{"protein":26,"karbonhidrat":44,"yag":30}})",
            planNarrative,
            QStringLiteral("gpt-4o-mini"),
            QStringLiteral("Yerel ve mevsimlik besinleri öne çıkar."),
        });
        return list;
    }();
    return skills;
}

const DemoSkill *findSkill(const QString &code)
{
    for (const DemoSkill &skill : demoSkills()) {
        if (skill.code == code)
            return &skill;
    }
    return nullptr;
}

QByteArray compact(const QJsonObject &map)
{
    return QJsonDocument(map).toJson(QJsonDocument::Compact);
}

// A map's JSON text with one more member, already written as text, in front.
QByteArray withMember(const QByteArray &key, const QByteArray &text, const QJsonObject &rest)
{
    const QByteArray tail = compact(rest);
    return "{\"" + key + "\":" + text + (rest.isEmpty() ? QByteArray() : "," + tail.mid(1, tail.size() - 2)) + "}";
}

BackendReply okText(const QByteArray &resultText)
{
    BackendReply reply;
    reply.rawBody = R"({"success":true,"result":)" + resultText + "}";
    return reply;
}

BackendReply unknownSkill(const QString &code)
{
    return {404, QJsonObject{{"success", false}, {"error", "AI_SKILL_NOT_FOUND"},
                             {"message", QStringLiteral("Beceri bulunamadı: ") + code}}};
}

// The refusal of an error code: its status and the service's body.
BackendReply refusal(const QString &code)
{
    struct Known
    {
        const char *code;
        int status;
        const char *message;
    };
    static const Known known[] = {
        {"AI_NOT_ENABLED", 403, "Yapay zekâ özellikleri bu tesis için açık değil."},
        {"AI_KEY_MISSING", 400, "Tesisin yapay zekâ sağlayıcı anahtarı tanımlı değil."},
        {"AI_KEY_INVALID", 400, "Sağlayıcı anahtarı geçersiz."},
        {"AI_MODEL_UNAVAILABLE", 503, "Seçilen model şu anda kullanılamıyor."},
        {"AI_PROVIDER_QUOTA", 429, "Sağlayıcı kotası doldu."},
        {"AI_PROVIDER_RATE_LIMIT", 429, "Sağlayıcı şu anda çok yoğun, biraz sonra yeniden deneyin."},
        {"AI_INSUFFICIENT_CREDIT", 402, "Bu analiz için krediniz yetmiyor."},
    };
    QJsonObject body{{"success", false}, {"error", code}, {"message", QStringLiteral("Yapay zekâ hatası: ") + code}};
    int status = 400;
    for (const Known &k : known) {
        if (code == QLatin1String(k.code)) {
            status = k.status;
            body.insert("message", QString::fromUtf8(k.message));
        }
    }
    if (code == QLatin1String("AI_INSUFFICIENT_CREDIT"))
        body.insert("payload", QJsonObject{{"balance", 3}, {"balanceUsd", 0.03}, {"unlimited", false}});
    return {status, body};
}

BackendReply notJson()
{
    BackendReply reply;
    reply.status = 500;
    reply.rawBody = "Internal Server Error";
    reply.contentType = "text/plain";
    return reply;
}

QString skillCodeOf(const BackendCall &call)
{
    const QString code = call.params.value(QStringLiteral("skill"));
    return code.isEmpty() ? call.body.value(QStringLiteral("skillCode")).toString() : code;
}

QJsonObject usage()
{
    return {{"promptTokens", 1850}, {"completionTokens", 640}, {"totalTokens", 2490}, {"costUsd", 0.0123}};
}

// Keeps a finished run as a call of the history.
QString remember(RecordStore &store, const QString &tenant, const DemoSkill &skill, const QJsonObject &input, bool cached)
{
    static int next = 0;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString id = QStringLiteral("ai_%1_%2").arg(now.toMSecsSinceEpoch()).arg(++next);
    store.insert({kCallClass, id, tenant,
                  QJsonObject{{"skillCode", skill.code},
                              {"userId", input.value(QStringLiteral("userId")).toString()},
                              {"cached", cached},
                              {"decision", cached ? "cached" : "yeni"},
                              {"tarih", now.toString(Qt::ISODateWithMs)},
                              {"_outputText", QString::fromUtf8(skill.output)}}});
    return id;
}

QList<QJsonObject> newestFirst(QList<QJsonObject> records)
{
    std::stable_sort(records.begin(), records.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value("tarih").toString() > b.value("tarih").toString();
    });
    return records;
}

// The calls of the history as answer text.
QByteArray callItems(const QList<QJsonObject> &records)
{
    QByteArrayList items;
    for (const QJsonObject &r : records) {
        items << withMember("output", r.value("_outputText").toString().toUtf8(),
                            QJsonObject{{"objectId", r.value("objectId")},
                                        {"skillCode", r.value("skillCode")},
                                        {"userId", r.value("userId")},
                                        {"cached", r.value("cached")},
                                        {"decision", r.value("decision")},
                                        {"createdAt", r.value("tarih")}});
    }
    return "[" + items.join(',') + "]";
}

// ---- the event stream ----

QByteArray block(const QByteArray &event, const QByteArray &data)
{
    return "event: " + event + "\ndata: " + data + "\n\n";
}

// The blocks of a run in the current mode, and whether the connection is reset after them.
QList<QByteArray> streamBlocks(const DemoSkill &skill, const QString &callLogId, bool &resetAfter)
{
    const AiRoutes::Switches &s = AiRoutes::switches();
    const bool cached = s.mode == QLatin1String("cached");
    QList<QByteArray> blocks;
    blocks << ": " + skill.code.toUtf8() + "\n\n";
    blocks << block("start", compact({{"callLogId", callLogId}, {"cached", cached}, {"skillCode", skill.code},
                                      {"credit", s.credit}}));
    // The text in small pieces, as a model writes it; a stored result comes whole with "done".
    const int piece = 24;
    for (int at = 0; !cached && at < skill.narrative.size(); at += piece) {
        blocks << block("delta", compact({{"field", "narrative"}, {"text", skill.narrative.mid(at, piece)}}));
        const bool failsHere = s.mode.startsWith(QLatin1String("error")) && at >= piece;
        if (failsHere) {
            const BackendReply refused = refusal(s.code);
            QJsonObject error{{"message", refused.body.value("message")}, {"code", s.code}};
            if (refused.body.contains("payload"))
                error.insert("payload", refused.body.value("payload"));
            blocks << block("error", compact(error));
            resetAfter = s.mode == QLatin1String("errorReset");
            return blocks;
        }
    }
    if (s.mode != QLatin1String("noDone")) {
        blocks << block("done", withMember("output", skill.output,
                                           QJsonObject{{"usage", usage()},
                                                       {"durationMs", 2140},
                                                       {"chargedUsd", 0},
                                                       {"creditCost", 0},
                                                       {"credit", s.credit}}));
    }
    return blocks;
}

void writeChunk(QTcpSocket *socket, const QByteArray &bytes)
{
    socket->write(QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n");
    socket->flush();
}

void writeWhole(QTcpSocket *socket, const BackendReply &reply)
{
    const QByteArray body = reply.rawBody.isEmpty() ? compact(reply.body) : reply.rawBody;
    socket->write("HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\nContent-Type: " + reply.contentType +
                  "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    socket->flush();
}

}  // namespace

namespace AiRoutes {

Switches &switches()
{
    static Switches s;
    return s;
}

void setSwitches(const QJsonObject &changes)
{
    Switches &s = switches();
    if (changes.contains("mode"))
        s.mode = changes.value("mode").toString();
    if (changes.contains("code"))
        s.code = changes.value("code").toString();
    if (changes.contains("delayMs"))
        s.delayMs = changes.value("delayMs").toInt();
    if (changes.contains("credit"))
        s.credit = changes.value("credit").toObject();
}

void resetSwitches()
{
    switches() = Switches();
}

BackendReply credit(const BackendCall &)
{
    return okResult(switches().credit);
}

BackendReply skill(const BackendCall &call)
{
    const DemoSkill *found = findSkill(skillCodeOf(call));
    if (!found)
        return unknownSkill(skillCodeOf(call));
    return okResult(found->info);
}

BackendReply estimate(const BackendCall &call)
{
    const DemoSkill *found = findSkill(skillCodeOf(call));
    if (!found)
        return unknownSkill(skillCodeOf(call));
    return okResult(QJsonObject{{"provider", "openai"},
                                {"model", found->model},
                                {"promptTokens", 1850},
                                {"maxCompletionTokens", 1200},
                                {"avgCompletionTokens", 640},
                                {"costUsd", QJsonObject{{"avg", 0.0123}, {"max", 0.021}}},
                                {"credit", QJsonObject{{"avg", 1.2}, {"max", 2.1}}}});
}

BackendReply run(const BackendCall &call)
{
    const Switches &s = switches();
    if (s.mode == QLatin1String("notJson"))
        return notJson();
    if (s.mode == QLatin1String("http") || s.mode.startsWith(QLatin1String("error")))
        return refusal(s.code);
    const DemoSkill *found = findSkill(skillCodeOf(call));
    if (!found)
        return unknownSkill(skillCodeOf(call));
    const bool cached = s.mode == QLatin1String("cached");
    const QJsonObject input = call.body.value("input").toObject();
    const QString id = remember(call.store, call.session->tenant, *found, input, cached);
    return okText(withMember("output", found->output,
                             QJsonObject{{"cached", cached},
                                         {"model", found->model},
                                         {"usage", usage()},
                                         {"durationMs", 2140},
                                         {"chargedUsd", 0},
                                         {"credit", s.credit},
                                         {"callLogId", id}}));
}

void runStream(const BackendCall &call, QTcpSocket *socket)
{
    const Switches &s = switches();
    if (s.mode == QLatin1String("notJson") || s.mode == QLatin1String("http")) {
        writeWhole(socket, s.mode == QLatin1String("http") ? refusal(s.code) : notJson());
        return;
    }
    const DemoSkill *found = findSkill(skillCodeOf(call));
    if (!found) {
        writeWhole(socket, unknownSkill(skillCodeOf(call)));
        return;
    }
    const bool cached = s.mode == QLatin1String("cached");
    const bool fails = s.mode.startsWith(QLatin1String("error"));
    const QString id = fails ? QStringLiteral("ai_failed")
                             : remember(call.store, call.session->tenant, *found, call.body.value("input").toObject(), cached);
    bool resetAfter = false;
    const QList<QByteArray> blocks = streamBlocks(*found, id, resetAfter);

    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/event-stream; charset=utf-8\r\nCache-Control: no-cache\r\n"
                  "Transfer-Encoding: chunked\r\n\r\n");
    socket->flush();
    // Every block goes out on its own and is flushed, so the panel sees it as soon as it is written.
    const int spacing = s.mode == QLatin1String("slow") ? s.delayMs : 0;
    const QPointer<QTcpSocket> guard(socket);
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        QTimer::singleShot(int(i) * spacing, socket, [guard, bytes = blocks.at(i)] {
            if (guard && guard->state() == QAbstractSocket::ConnectedState)
                writeChunk(guard, bytes);
        });
    }
    QTimer::singleShot(int(blocks.size()) * spacing, socket, [guard, resetAfter] {
        if (!guard || guard->state() != QAbstractSocket::ConnectedState)
            return;
        if (resetAfter) {
            guard->abort();
            return;
        }
        guard->write("0\r\n\r\n");
        guard->flush();
    });
}

BackendReply calls(const BackendCall &call)
{
    const QString skillCode = call.query.queryItemValue(QStringLiteral("skillCode"), QUrl::FullyDecoded);
    const QString userId = call.query.queryItemValue(QStringLiteral("userId"), QUrl::FullyDecoded);
    const int limit = call.query.queryItemValue(QStringLiteral("limit")).toInt();
    const int skip = call.query.queryItemValue(QStringLiteral("skip")).toInt();
    QList<QJsonObject> found = call.store.select(kCallClass, call.session->tenant, [&](const QJsonObject &r) {
        return (skillCode.isEmpty() || r.value("skillCode").toString() == skillCode)
            && (userId.isEmpty() || r.value("userId").toString() == userId);
    });
    const qsizetype total = found.size();
    found = newestFirst(found).mid(skip, limit > 0 ? limit : -1);
    return okText(withMember("items", callItems(found), QJsonObject{{"totalCount", total}}));
}

BackendReply analyses(const BackendCall &call)
{
    const QList<QJsonObject> found = newestFirst(call.store.select(kCallClass, call.session->tenant));
    return okText(withMember("items", callItems(found), QJsonObject{{"totalCount", found.size()}}));
}

BackendReply talimatlar(const BackendCall &call)
{
    QJsonArray items;
    for (const QJsonObject &r : call.store.select(kInstructionClass, call.session->tenant,
                                                  [](const QJsonObject &r) { return !r.value("_silindi").toBool(); })) {
        items.append(QJsonObject{{"skillCode", r.value("skillCode")}, {"talimat", r.value("talimat")},
                                 {"aktif", r.value("aktif")}});
    }
    return okResult(QJsonObject{{"items", items}});
}

BackendReply talimatKaydet(const BackendCall &call)
{
    const QString code = call.body.value("skillCode").toString();
    if (!findSkill(code))
        return unknownSkill(code);
    call.store.insert({kInstructionClass, QStringLiteral("talimat_") + code, call.session->tenant,
                       QJsonObject{{"skillCode", code},
                                   {"talimat", call.body.value("talimat").toString()},
                                   {"aktif", call.body.value("aktif").toBool()}}});
    return okResult(QJsonObject{});
}

BackendReply talimatSil(const BackendCall &call)
{
    const QString code = call.params.value(QStringLiteral("skill"));
    call.store.insert({kInstructionClass, QStringLiteral("talimat_") + code, call.session->tenant,
                       QJsonObject{{"skillCode", code}, {"_silindi", true}}});
    return okResult(QJsonObject{});
}

BackendReply talimatOrnek(const BackendCall &call)
{
    const DemoSkill *found = findSkill(skillCodeOf(call));
    if (!found)
        return unknownSkill(skillCodeOf(call));
    return okResult(QJsonObject{{"skillCode", found->code}, {"talimat", found->example}});
}

QList<DemoRecord> demoRecords(const QString &tenant)
{
    const DemoSkill &churn = demoSkills().first();
    QList<DemoRecord> records;
    const QList<std::tuple<const char *, const char *, bool>> earlier{
        {"ai_demo_1", "2024-04-12T09:30:00.000Z", false},
        {"ai_demo_2", "2024-04-19T16:05:00.000Z", true},
    };
    for (const auto &[id, at, cached] : earlier) {
        records.append({kCallClass, QString::fromLatin1(id), tenant,
                        QJsonObject{{"skillCode", churn.code},
                                    {"userId", "uye_1"},
                                    {"cached", cached},
                                    {"decision", cached ? "cached" : "yeni"},
                                    {"tarih", QString::fromLatin1(at)},
                                    {"_outputText", QString::fromUtf8(churn.output)}}});
    }
    return records;
}

}  // namespace AiRoutes
