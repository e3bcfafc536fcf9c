#include "core/model/account/ordered_json.h"

#include <QJsonArray>
#include <QJsonDocument>

void OrderedJsonWriter::add(const QString &key, const QJsonValue &value)
{
    addEncoded(key, encode(value));
}

void OrderedJsonWriter::addEncoded(const QString &key, const QByteArray &jsonText)
{
    for (auto &entry : m_entries) {
        if (entry.first == key) {
            entry.second = jsonText;
            return;
        }
    }
    m_entries.append({key, jsonText});
}

bool OrderedJsonWriter::contains(const QString &key) const
{
    for (const auto &entry : m_entries)
        if (entry.first == key)
            return true;
    return false;
}

QByteArray OrderedJsonWriter::toJson() const
{
    QByteArray out = "{";
    bool first = true;
    for (const auto &entry : m_entries) {
        if (!first)
            out += ',';
        first = false;
        out += encode(entry.first);
        out += ':';
        out += entry.second;
    }
    out += '}';
    return out;
}

QByteArray OrderedJsonWriter::encode(const QJsonValue &value)
{
    // QJsonDocument only writes arrays and objects: wrap the value in a one-element array and
    // strip the brackets, so escaping and number forms stay Qt's own.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}
