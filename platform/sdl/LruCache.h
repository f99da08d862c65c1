#pragma once
#include <algorithm>
#include <list>
#include <unordered_map>
#include <utility>

namespace platform {

// Values by key, the least recently used dropped while the values' costs (one each unless
// told) add up to more than a capacity; the value added last always stays.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
public:
    explicit LruCache(size_t capacity) : capacity_(std::max<size_t>(capacity, 1)) {}

    // The value, now the most recently used; nothing when absent.
    Value* find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, it->second);
        return &it->second->value;
    }
    // Adds a value that is not there yet; it stays valid until it is dropped.
    Value& add(Key key, Value value, size_t cost = 1) {
        entries_.push_front({key, std::move(value), cost});
        index_.emplace(std::move(key), entries_.begin());
        total_ += cost;
        while (total_ > capacity_ && entries_.size() > 1) {
            total_ -= entries_.back().cost;
            index_.erase(entries_.back().key);
            entries_.pop_back();
        }
        return entries_.front().value;
    }
    size_t size() const { return entries_.size(); }
    void clear() {
        index_.clear();
        entries_.clear();
        total_ = 0;
    }

private:
    struct Entry {
        Key key;
        Value value;
        size_t cost;
    };
    using Entries = std::list<Entry>;
    size_t capacity_;
    size_t total_ = 0;
    Entries entries_; // most recently used first
    std::unordered_map<Key, typename Entries::iterator, Hash> index_;
};

} // namespace platform
