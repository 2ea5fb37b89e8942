#pragma once
// Values made lately from a key (decoded pictures, keyed copies), kept so that the work is done once while
// they stay in use: the most recently used last, up to a budget of bytes, the least recently used let go
// first. Not locked: a store used from several threads guards it itself.
#include <QtGlobal>

#include <functional>
#include <iterator>
#include <list>
#include <unordered_map>
#include <utility>

template <class Key, class Value, class Hash = std::hash<Key>, class KeyEqual = std::equal_to<Key>>
class RecentByBudget {
public:
    explicit RecentByBudget(qint64 budget) : m_budget(budget) {}

    // The value kept for `key`, now the most recently used; null when none is kept.
    const Value* find(const Key& key)
    {
        const auto found = m_index.find(key);
        if (found == m_index.end())
            return nullptr;
        m_entries.splice(m_entries.end(), m_entries, found->second);
        return &found->second->value;
    }

    // Keeps `value` for `key`, in place of any value kept for it, counted as `bytes`. A value larger than
    // the whole budget is not kept.
    void keep(const Key& key, Value value, qint64 bytes)
    {
        if (bytes > m_budget)
            return;
        if (const auto found = m_index.find(key); found != m_index.end())
            drop(found->second);
        m_entries.push_back({ key, std::move(value), bytes });
        m_index.emplace(key, std::prev(m_entries.end()));
        m_heldBytes += bytes;
        shrinkTo(m_budget);
    }

    // Lets go of the least recently used values until what is kept takes at most `bytes`.
    void shrinkTo(qint64 bytes)
    {
        while (m_heldBytes > bytes)
            drop(m_entries.begin());
    }

    qint64 heldBytes() const { return m_heldBytes; }

    // Lets go of every value `unwanted` says yes to.
    template <class Predicate>
    void forgetIf(Predicate unwanted)
    {
        for (auto entry = m_entries.begin(); entry != m_entries.end();)
            entry = unwanted(std::as_const(entry->value)) ? drop(entry) : std::next(entry);
    }

    void clear()
    {
        m_index.clear();
        m_entries.clear();
        m_heldBytes = 0;
    }

private:
    struct Entry {
        Key key;
        Value value;
        qint64 bytes;
    };

    typename std::list<Entry>::iterator drop(typename std::list<Entry>::iterator entry)
    {
        m_heldBytes -= entry->bytes;
        m_index.erase(entry->key);
        return m_entries.erase(entry);
    }

    const qint64 m_budget;
    std::list<Entry> m_entries;  // least recently used first
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash, KeyEqual> m_index;
    qint64 m_heldBytes { 0 };
};
