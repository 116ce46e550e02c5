#pragma once
// OrderedMap is a small map that walks its entries in the order their keys
// were first inserted. The board rules lean on that order for their
// tie-breaks (breadth-first discovery, candidate lists, a loadout's order).
//
// Overwriting a key keeps its place; erasing closes the gap. Lookups are
// linear: the game's tables hold tens of entries, not thousands.

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace varendali {

template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) set(key, value);
    }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    bool contains(const K& key) const { return find(key) != nullptr; }

    // The value under the key, or nullptr.
    const V* find(const K& key) const {
        for (const auto& entry : _entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    V* find(const K& key) {
        for (auto& entry : _entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }

    // The value under the key, or the fallback.
    V get(const K& key, V fallback = V{}) const {
        const V* value = find(key);
        return value ? *value : std::move(fallback);
    }

    // Stores the value; a new key goes to the end, a known key keeps its place.
    void set(const K& key, V value) {
        if (V* existing = find(key)) {
            *existing = std::move(value);
            return;
        }
        _entries.emplace_back(key, std::move(value));
    }

    // The value under the key, appended as V{} when missing.
    V& operator[](const K& key) {
        if (V* existing = find(key)) return *existing;
        _entries.emplace_back(key, V{});
        return _entries.back().second;
    }

    bool erase(const K& key) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (it->first == key) {
                _entries.erase(it);
                return true;
            }
        }
        return false;
    }

    std::vector<K> keys() const {
        std::vector<K> out;
        out.reserve(_entries.size());
        for (const auto& entry : _entries) out.push_back(entry.first);
        return out;
    }

    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    const Entry& front() const { return _entries.front(); }
    const Entry& back() const { return _entries.back(); }

    // Equal when the same entries stand in the same order.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace varendali
