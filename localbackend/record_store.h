#pragma once

#include "localbackend/demo_data.h"

#include <QJsonObject>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>

// A signed-in staff session: the token's tenant and user.
struct StoredSession
{
    QString token;
    QString tenant;
    QString userId;
};

// The SQLite file of Parse-style records and sessions. A new file is created and seeded with
// the demo club; an existing one is used as it is.
class RecordStore
{
public:
    RecordStore() = default;
    ~RecordStore();
    RecordStore(const RecordStore &) = delete;
    RecordStore &operator=(const RecordStore &) = delete;

    // Opens (creating when needed) the file; false with errorText() set when it cannot.
    bool open(const QString &path);
    QString errorText() const { return m_error; }
    // True when this opening created the tables and wrote the demo records.
    bool seeded() const { return m_seeded; }
    // The database connection of this store (tests reach into the file through it).
    QString connectionName() const { return m_connection; }

    void insert(const DemoRecord &record);
    // Writes the record only when no record of that class and id exists yet.
    void insertIfMissing(const DemoRecord &record);
    // The stored fields, with "objectId", "createdAt" and "updatedAt"; hidden fields included.
    std::optional<QJsonObject> find(const QString &className, const QString &tenant, const QString &objectId) const;
    // The records of a class in one tenant, in identifier order, that the filter accepts.
    QList<QJsonObject> select(const QString &className, const QString &tenant,
                              const std::function<bool(const QJsonObject &)> &filter = {}) const;

    QString createSession(const QString &tenant, const QString &userId);
    std::optional<StoredSession> session(const QString &token) const;
    void removeSession(const QString &token);

private:
    bool createTables();
    bool isEmpty() const;

    // One insertion with the given ON CONFLICT action (a fixed text, never outside input).
    void write(const DemoRecord &record, const QString &onConflict);

    QString m_connection;
    QString m_error;
    bool m_seeded = false;
};
