#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// A list that owns its objects. Like any std::vector it must not change during a loop over it: loop over a copy.
template <class T>
using Vector = std::vector<RefPtr<T>>;

template <class List, class Value>
bool contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// A table that owns its objects and keeps the order of insertion.
/// Entries may be removed and added during a loop over it; the loop skips the removed and reaches the added.
///     for (auto [index, bubble] : bubbles) ...
template <class Key, class T>
class Map {
public:
    struct Entry {
        Key key;
        RefPtr<T> value;
    };
    struct End {};

    /// Yields copies, so the current object stays alive when its entry is removed.
    class Iterator {
    public:
        explicit Iterator(const Map& map) : map_(map) {
            ++map_.loops_;
            skipHoles();
        }
        Iterator(const Iterator&) = delete;
        ~Iterator() { --map_.loops_; }

        Entry operator*() const { return map_.entries_[slot_]; }
        void operator++() {
            ++slot_;
            skipHoles();
        }
        bool operator!=(End) const { return slot_ < map_.entries_.size(); }

    private:
        void skipHoles() {
            while (slot_ < map_.entries_.size() && !map_.entries_[slot_].value) ++slot_;
        }

        const Map& map_;
        std::size_t slot_ = 0;
    };

    Map() = default;
    Map(const Map& other) : entries_(other.entries_), slots_(other.slots_) {}
    Map(Map&& other) noexcept { swap(other); }
    Map& operator=(Map other) noexcept {
        swap(other);
        return *this;
    }

    Iterator begin() const { return Iterator(*this); }
    End end() const { return {}; }

    std::size_t size() const { return slots_.size(); }
    bool empty() const { return slots_.empty(); }
    bool contains(const Key& key) const { return slots_.contains(key); }

    /// Null when there is none.
    T* get(const Key& key) const {
        const auto found = slots_.find(key);
        return found == slots_.end() ? nullptr : entries_[found->second].value.get();
    }

    /// A key that is set to another object moves to the end; null removes it.
    void set(Key key, RefPtr<T> value) {
        if (get(key) == value.get()) return;
        erase(key);
        if (!value) return;
        if (loops_ == 0 && entries_.size() > 2 * slots_.size() + 8) closeHoles();
        slots_[key] = entries_.size();
        entries_.push_back({std::move(key), std::move(value)});
    }

    /// Returns what was there, so that a caller can keep it.
    RefPtr<T> erase(const Key& key) {
        const auto found = slots_.find(key);
        if (found == slots_.end()) return nullptr;
        RefPtr<T> value = std::move(entries_[found->second].value);
        slots_.erase(found);
        return value;
    }

    void clear() {
        Map dropped;
        swap(dropped);
    }

    std::vector<Key> keys() const {
        std::vector<Key> keys;
        keys.reserve(size());
        for (const Entry& entry : entries_) {
            if (entry.value) keys.push_back(entry.key);
        }
        return keys;
    }

    Vector<T> values() const {
        Vector<T> values;
        values.reserve(size());
        for (const Entry& entry : entries_) {
            if (entry.value) values.push_back(entry.value);
        }
        return values;
    }

private:
    void swap(Map& other) noexcept {
        entries_.swap(other.entries_);
        slots_.swap(other.slots_);
    }

    void closeHoles() {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.value; });
        for (std::size_t slot = 0; slot < entries_.size(); ++slot) slots_[entries_[slot].key] = slot;
    }

    /// A removed entry stays as a hole with a null value, so that running loops keep their place.
    std::vector<Entry> entries_;
    std::unordered_map<Key, std::size_t> slots_;
    mutable int loops_ = 0;
};

} // namespace engine
