#pragma once

#include <QHash>
#include <QList>
#include <optional>
#include <utility>

// A map that iterates in insertion order. Setting a key that is already present replaces its
// value and keeps its position; the module indexes and navigation maps rely on both.
template<typename K, typename V>
class OrderedMap
{
public:
    using Entry = std::pair<K, V>;

    void insert(const K &key, V value)
    {
        const auto it = m_index.constFind(key);
        if (it != m_index.cend()) {
            m_entries[*it].second = std::move(value);
            return;
        }
        m_index.insert(key, m_entries.size());
        m_entries.append(Entry(key, std::move(value)));
    }

    void remove(const K &key)
    {
        const auto it = m_index.constFind(key);
        if (it == m_index.cend())
            return;
        m_entries.removeAt(*it);
        reindex();
    }

    bool contains(const K &key) const { return m_index.contains(key); }

    // The value under the key, or nullptr; valid until the map changes.
    const V *find(const K &key) const
    {
        const auto it = m_index.constFind(key);
        return it == m_index.cend() ? nullptr : &m_entries.at(*it).second;
    }

    std::optional<V> value(const K &key) const
    {
        const V *v = find(key);
        return v ? std::optional<V>(*v) : std::nullopt;
    }

    QList<K> keys() const
    {
        QList<K> out;
        out.reserve(m_entries.size());
        for (const Entry &e : m_entries)
            out.append(e.first);
        return out;
    }

    QList<V> values() const
    {
        QList<V> out;
        out.reserve(m_entries.size());
        for (const Entry &e : m_entries)
            out.append(e.second);
        return out;
    }

    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    void clear()
    {
        m_entries.clear();
        m_index.clear();
    }

    typename QList<Entry>::const_iterator begin() const { return m_entries.cbegin(); }
    typename QList<Entry>::const_iterator end() const { return m_entries.cend(); }

private:
    void reindex()
    {
        m_index.clear();
        for (qsizetype i = 0; i < m_entries.size(); ++i)
            m_index.insert(m_entries.at(i).first, i);
    }

    QList<Entry> m_entries;
    QHash<K, qsizetype> m_index;
};
