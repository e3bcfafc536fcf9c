#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

// A back-end record in the Parse object style: a class name, an objectId and JSON fields.
// Every module's record classes read and write their fields through it.
class ParseObject
{
public:
    ParseObject() = default;
    explicit ParseObject(QString className, QJsonObject fields = {});

    // Builds a record from an answer's JSON map; empty when "__className" is missing or not a text.
    static std::optional<ParseObject> fromJson(const QJsonObject &json);
    // Builds a record from the client-library form ("className", "objectId", dates, fields).
    static ParseObject fromClientJson(const QString &className, const QJsonObject &json);

    QString className() const { return m_className; }
    QString objectId() const { return m_fields.value(QStringLiteral("objectId")).toString(); }
    void setObjectId(const QString &id) { m_fields.insert(QStringLiteral("objectId"), id); }
    bool isValid() const { return !m_className.isEmpty(); }

    bool has(const QString &key) const { return m_fields.contains(key); }
    // The raw value of a field; undefined when absent.
    QJsonValue get(const QString &key) const { return m_fields.value(key); }
    void set(const QString &key, const QJsonValue &value) { m_fields.insert(key, value); }
    void remove(const QString &key) { m_fields.remove(key); }

    QString getString(const QString &key, const QString &fallback = {}) const;
    bool getBool(const QString &key, bool fallback = false) const;
    std::optional<double> getNumber(const QString &key) const;
    // A date field, written either as {"__type":"Date","iso":…} or as ISO-8601 text.
    std::optional<QDateTime> getDate(const QString &key) const;
    // A pointer field {"__type":"Pointer","className":…,"objectId":…} or an embedded record.
    std::optional<ParseObject> getPointer(const QString &key) const;
    QJsonObject getMap(const QString &key) const { return m_fields.value(key).toObject(); }

    // The answer form: the fields with "__className".
    QJsonObject toJson() const;
    // The fields as the record holds them; a record built from an answer keeps its "__className".
    const QJsonObject &fields() const { return m_fields; }

    // Reads an ISO-8601 date text (with or without zone); empty when unreadable.
    static std::optional<QDateTime> parseIsoDate(const QString &text);
    // The client library's date text: UTC with milliseconds and "Z".
    static QString formatIsoDate(const QDateTime &dateTime);

    bool operator==(const ParseObject &other) const;

private:
    QString m_className;
    QJsonObject m_fields;
};
