#include "core/model/parse_object.h"

#include "core/template.h"

#include <cmath>

ParseObject::ParseObject(QString className, QJsonObject fields)
    : m_className(std::move(className)), m_fields(std::move(fields))
{
    // An answer's map keeps its "__className": removing it would copy every record's map.
}

std::optional<ParseObject> ParseObject::fromJson(const QJsonObject &json)
{
    const QJsonValue cls = json.value(QStringLiteral("__className"));
    if (!cls.isString() || cls.toString().isEmpty())
        return std::nullopt;
    return ParseObject(cls.toString(), json);
}

ParseObject ParseObject::fromClientJson(const QString &className, const QJsonObject &json)
{
    QJsonObject fields = json;
    fields.remove(QStringLiteral("className"));
    fields.remove(QStringLiteral("__className"));
    return ParseObject(className, fields);
}

QString ParseObject::getString(const QString &key, const QString &fallback) const
{
    const QJsonValue v = m_fields.value(key);
    return v.isString() ? v.toString() : fallback;
}

bool ParseObject::getBool(const QString &key, bool fallback) const
{
    const QJsonValue v = m_fields.value(key);
    return v.isBool() ? v.toBool() : fallback;
}

std::optional<double> ParseObject::getNumber(const QString &key) const
{
    const QJsonValue v = m_fields.value(key);
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        return std::nullopt;
    return v.toDouble();
}

std::optional<QDateTime> ParseObject::getDate(const QString &key) const
{
    const QJsonValue v = m_fields.value(key);
    if (v.isString())
        return parseIsoDate(v.toString());
    if (v.isObject()) {
        const QJsonObject o = v.toObject();
        if (o.value(QStringLiteral("__type")).toString() == QLatin1String("Date"))
            return parseIsoDate(o.value(QStringLiteral("iso")).toString());
    }
    return std::nullopt;
}

std::optional<ParseObject> ParseObject::getPointer(const QString &key) const
{
    const QJsonValue v = m_fields.value(key);
    if (!v.isObject())
        return std::nullopt;
    const QJsonObject o = v.toObject();
    if (auto record = fromJson(o))
        return record;
    const QString cls = o.value(QStringLiteral("className")).toString();
    if (cls.isEmpty())
        return std::nullopt;
    return fromClientJson(cls, o);
}

QJsonObject ParseObject::toJson() const
{
    QJsonObject out = m_fields;
    if (out.value(QStringLiteral("__className")).toString() != m_className)
        out.insert(QStringLiteral("__className"), m_className);
    return out;
}

bool ParseObject::operator==(const ParseObject &other) const
{
    return m_className == other.m_className && toJson() == other.toJson();
}

std::optional<QDateTime> ParseObject::parseIsoDate(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    return Template::date(text);
}

QString ParseObject::formatIsoDate(const QDateTime &dateTime)
{
    return dateTime.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}
