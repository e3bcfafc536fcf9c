#include "localbackend/record_store.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

QString parseDateText(const QDateTime &time)
{
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

QJsonObject decodeFields(const QString &objectId, const QString &data, const QString &createdAt,
                         const QString &updatedAt)
{
    QJsonObject fields = QJsonDocument::fromJson(data.toUtf8()).object();
    fields.insert(QStringLiteral("objectId"), objectId);
    fields.insert(QStringLiteral("createdAt"), createdAt);
    fields.insert(QStringLiteral("updatedAt"), updatedAt);
    return fields;
}

} // namespace

RecordStore::~RecordStore()
{
    if (m_connection.isEmpty())
        return;
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

bool RecordStore::open(const QString &path)
{
    // Several stores may live in one process (tests), so each has its own connection name.
    m_connection = QStringLiteral("localbackend-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(path);
    // A second instance (the secondary address) may use the same file.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
    if (!db.open()) {
        m_error = db.lastError().text();
        return false;
    }
    if (!createTables())
        return false;
    const bool fresh = isEmpty();
    db.transaction();
    for (const DemoRecord &record : DemoData::records()) {
        // A file from an earlier start keeps its records as they are; it only gains the demo
        // records added since, so a module's new demo data reaches every machine.
        if (fresh)
            insert(record);
        else
            insertIfMissing(record);
    }
    db.commit();
    m_seeded = fresh;
    return true;
}

bool RecordStore::createTables()
{
    QSqlQuery q(QSqlDatabase::database(m_connection));
    const char *statements[] = {
        "CREATE TABLE IF NOT EXISTS records (class_name TEXT NOT NULL, object_id TEXT NOT NULL, "
        "tenant TEXT NOT NULL, data TEXT NOT NULL, created_at TEXT NOT NULL, updated_at TEXT NOT NULL, "
        "PRIMARY KEY (class_name, object_id))",
        "CREATE TABLE IF NOT EXISTS sessions (token TEXT PRIMARY KEY, tenant TEXT NOT NULL, "
        "user_id TEXT NOT NULL, created_at TEXT NOT NULL)",
    };
    for (const char *statement : statements) {
        if (!q.exec(QString::fromLatin1(statement))) {
            m_error = q.lastError().text();
            return false;
        }
    }
    return true;
}

bool RecordStore::isEmpty() const
{
    QSqlQuery q(QSqlDatabase::database(m_connection));
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM records")) && q.next() && q.value(0).toInt() == 0;
}

void RecordStore::insert(const DemoRecord &record)
{
    // A record written again keeps its creation time.
    write(record, QStringLiteral("DO UPDATE SET tenant = excluded.tenant, data = excluded.data, "
                                 "updated_at = excluded.updated_at"));
}

void RecordStore::insertIfMissing(const DemoRecord &record)
{
    write(record, QStringLiteral("DO NOTHING"));
}

void RecordStore::write(const DemoRecord &record, const QString &onConflict)
{
    const QString now = parseDateText(QDateTime::currentDateTimeUtc());
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare(QStringLiteral("INSERT INTO records VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (class_name, object_id) ")
              + onConflict);
    q.addBindValue(record.className);
    q.addBindValue(record.objectId);
    q.addBindValue(record.tenant);
    q.addBindValue(QString::fromUtf8(QJsonDocument(record.fields).toJson(QJsonDocument::Compact)));
    q.addBindValue(now);
    q.addBindValue(now);
    q.exec();
}

std::optional<QJsonObject> RecordStore::find(const QString &className, const QString &tenant,
                                             const QString &objectId) const
{
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare(QStringLiteral("SELECT object_id, data, created_at, updated_at FROM records "
                             "WHERE class_name = ? AND tenant = ? AND object_id = ?"));
    q.addBindValue(className);
    q.addBindValue(tenant);
    q.addBindValue(objectId);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return decodeFields(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString());
}

QList<QJsonObject> RecordStore::select(const QString &className, const QString &tenant,
                                       const std::function<bool(const QJsonObject &)> &filter) const
{
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare(QStringLiteral("SELECT object_id, data, created_at, updated_at FROM records "
                             "WHERE class_name = ? AND tenant = ? ORDER BY object_id"));
    q.addBindValue(className);
    q.addBindValue(tenant);
    QList<QJsonObject> out;
    if (!q.exec())
        return out;
    while (q.next()) {
        QJsonObject fields =
            decodeFields(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString());
        if (!filter || filter(fields))
            out.append(fields);
    }
    return out;
}

QString RecordStore::createSession(const QString &tenant, const QString &userId)
{
    quint32 words[6];
    QRandomGenerator::system()->fillRange(words);
    QString token = QStringLiteral("r:");
    for (quint32 word : words)
        token += QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0'));
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare(QStringLiteral("INSERT INTO sessions VALUES (?, ?, ?, ?)"));
    q.addBindValue(token);
    q.addBindValue(tenant);
    q.addBindValue(userId);
    q.addBindValue(parseDateText(QDateTime::currentDateTimeUtc()));
    q.exec();
    return token;
}

std::optional<StoredSession> RecordStore::session(const QString &token) const
{
    if (token.isEmpty())
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare(QStringLiteral("SELECT tenant, user_id FROM sessions WHERE token = ?"));
    q.addBindValue(token);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return StoredSession{token, q.value(0).toString(), q.value(1).toString()};
}

void RecordStore::removeSession(const QString &token)
{
    QSqlQuery q(QSqlDatabase::database(m_connection));
    q.prepare(QStringLiteral("DELETE FROM sessions WHERE token = ?"));
    q.addBindValue(token);
    q.exec();
}
