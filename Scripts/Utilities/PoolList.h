#pragma once
#include <cstddef>
#include <functional>
#include <iterator>
#include <list>
#include <unordered_map>
#include <vector>

// One of a pool's two lists: its objects in order, each at most once. Adding at the back and
// finding or moving a given object to the other list cost the same however many objects the
// pool holds; an object moves from one list to another by its own node, so once it has been
// made nothing is allocated for it again.
template <class T>
class PoolList {
    using Nodes = std::list<T>;

public:
    using const_iterator = typename Nodes::const_iterator;
    using value_type = T;

    PoolList() = default;
    PoolList(PoolList&&) noexcept = default;
    PoolList& operator=(PoolList&&) noexcept = default;
    PoolList(const PoolList&) = delete;
    PoolList& operator=(const PoolList&) = delete;

    const_iterator begin() const { return nodes_.begin(); }
    const_iterator end() const { return nodes_.end(); }
    std::size_t size() const { return nodes_.size(); }
    bool empty() const { return nodes_.empty(); }
    const T& front() const { return nodes_.front(); }
    const T& back() const { return nodes_.back(); }
    bool contains(const T& element) const { return where_.find(element) != where_.end(); }

    // Adds an object that is in neither list yet; one already here stays where it is.
    void push_back(const T& element) {
        if (contains(element)) return;
        nodes_.push_back(element);
        where_.emplace(element, std::prev(nodes_.end()));
    }
    template <class Pred>
    void erase_if(Pred pred) {
        for (auto it = nodes_.begin(); it != nodes_.end();) {
            if (!pred(*it)) {
                ++it;
                continue;
            }
            where_.erase(*it);
            it = nodes_.erase(it);
        }
    }
    void clear() {
        nodes_.clear();
        where_.clear();
    }

    // Moves an object of `from` to the back of this list; false when `from` does not hold it.
    bool moveToBack(const T& element, PoolList& from) {
        auto found = from.where_.find(element);
        if (found == from.where_.end()) return false;
        nodes_.splice(nodes_.end(), from.nodes_, found->second);
        where_.insert(from.where_.extract(found));
        return true;
    }
    // Puts an object of this list first (the next a free list hands out).
    void moveToFront(const T& element) {
        auto found = where_.find(element);
        if (found != where_.end()) nodes_.splice(nodes_.begin(), nodes_, found->second);
    }
    template <class Less>
    void sort(Less less) {
        nodes_.sort(less); // nodes are relinked, not moved: the places found stay valid
    }

    std::vector<T> toVector() const { return {nodes_.begin(), nodes_.end()}; }

private:
    Nodes nodes_;
    std::unordered_map<T, typename Nodes::iterator> where_;
};
