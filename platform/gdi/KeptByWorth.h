#pragma once
// Values made from a key and kept while they are worth their room, for stores whose values cost very
// different amounts to make again per byte they hold: hundreds of small pictures cost far more to decode
// again than one large picture of the same bytes, as every decode pays a fixed start-up. A value's worth is
// what making it again would cost per byte it takes, times the rounds (say, questions) that asked for it,
// on top of a floor; the value of least worth goes first, and the floor rises to the worth of each value let
// go, so that values nobody has asked for in a long while go in the end however much they were shared.
// Not locked: a store used from several threads guards it itself.
#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>

template <class Key, class Value, class Hash = std::hash<Key>, class KeyEqual = std::equal_to<Key>>
class KeptByWorth {
public:
    // Making a value again costs as much as `fixedCostBytes` more bytes of it would.
    KeptByWorth(qint64 budget, qint64 fixedCostBytes) : m_budget(budget), m_fixedCostBytes(fixedCostBytes) {}

    // The value kept for `key`, its worth renewed and, on its first ask in this round, counted once more;
    // null when none is kept.
    const Value* find(const Key& key)
    {
        const auto found = m_index.find(key);
        if (found == m_index.end())
            return nullptr;
        Entry& entry = found->second;
        if (entry.round != m_round) {
            entry.round = m_round;
            ++entry.rounds;
        }
        reorder(found->first, entry);
        return &entry.value;
    }

    // Keeps `value` for `key`, in place of any value kept for it, counted as `bytes` and asked for once. A
    // value larger than the whole budget is not kept.
    void keep(const Key& key, Value value, qint64 bytes)
    {
        if (bytes > m_budget || bytes <= 0)
            return;
        if (const auto found = m_index.find(key); found != m_index.end())
            drop(found);
        const auto [placed, added] = m_index.emplace(key, Entry { std::move(value), bytes, 1, m_round, {} });
        (void)added;
        placed->second.order = m_order.end();
        reorder(placed->first, placed->second);
        m_heldBytes += bytes;
        shrinkTo(m_budget);
    }

    // Lets go of the values of least worth until what is kept takes at most `bytes`.
    void shrinkTo(qint64 bytes)
    {
        while (m_heldBytes > bytes) {
            const auto least = m_order.begin();
            m_floor = least->first.first;
            drop(m_index.find(least->second));
        }
    }

    // From here on, the first ask for each value counts once more.
    void nextRound() { ++m_round; }

    qint64 heldBytes() const { return m_heldBytes; }

    void clear()
    {
        m_order.clear();
        m_index.clear();
        m_heldBytes = 0;
        m_floor = 0;
    }

private:
    using Rank = std::pair<double, std::uint64_t>;   // worth, then the older ask first
    struct Entry {
        Value value;
        qint64 bytes;
        int rounds;
        std::uint64_t round;
        typename std::map<Rank, Key>::iterator order;
    };
    using Index = std::unordered_map<Key, Entry, Hash, KeyEqual>;

    double worth(const Entry& entry) const
    {
        return m_floor + double(entry.rounds) * double(m_fixedCostBytes + entry.bytes) / double(entry.bytes);
    }

    // The entry's place among the others by its worth now; the map's node is moved, not made again.
    void reorder(const Key& key, Entry& entry)
    {
        const Rank rank { worth(entry), ++m_asks };
        if (entry.order == m_order.end()) {
            entry.order = m_order.emplace(rank, key).first;
            return;
        }
        auto node = m_order.extract(entry.order);
        node.key() = rank;
        entry.order = m_order.insert(std::move(node)).position;
    }

    void drop(typename Index::iterator found)
    {
        m_heldBytes -= found->second.bytes;
        m_order.erase(found->second.order);
        m_index.erase(found);
    }

    const qint64 m_budget;
    const qint64 m_fixedCostBytes;
    Index m_index;
    std::map<Rank, Key> m_order;   // least worth first
    qint64 m_heldBytes { 0 };
    double m_floor { 0 };
    std::uint64_t m_round { 0 };
    std::uint64_t m_asks { 0 };
};
