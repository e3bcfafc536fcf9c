#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>

// Writes a JSON object whose keys keep the order they were added in (QJsonObject sorts them).
// Every value is encoded by QJsonDocument; nested ordered objects go in as finished text.
class OrderedJsonWriter
{
public:
    void add(const QString &key, const QJsonValue &value);
    // A value already encoded as JSON text (e.g. a nested ordered object).
    void addEncoded(const QString &key, const QByteArray &jsonText);
    bool contains(const QString &key) const;

    // The compact JSON text of the object.
    QByteArray toJson() const;

    // The compact JSON text of any single value (strings escaped, null for undefined).
    static QByteArray encode(const QJsonValue &value);

private:
    QList<QPair<QString, QByteArray>> m_entries;
};
