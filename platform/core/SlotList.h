#pragma once
#include <cstddef>
#include <iterator>
#include <memory_resource>
#include <utility>
#include <vector>

namespace platform {

// Members in the order they were added, each of which knows its slot (Slot::of(member) is a
// size_t it keeps for the list), so that taking one out costs the same however long the list
// is: its slot is left empty, and once as many slots are empty as are used the list closes up,
// members keeping their order (and learning their new slots). P is a pointer to the member:
// a raw pointer, or one that owns it.
template <class P, class Slot>
class SlotList {
    using Slots = std::pmr::vector<P>;

public:
    explicit SlotList(std::pmr::memory_resource* memory = std::pmr::get_default_resource()) : slots_(memory) {}
    SlotList(const SlotList&) = delete;
    SlotList& operator=(const SlotList&) = delete;

    // Walks the members, past the empty slots.
    class const_iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = P;
        using difference_type = std::ptrdiff_t;
        using pointer = const P*;
        using reference = const P&;

        const_iterator() = default;
        const_iterator(typename Slots::const_iterator at, typename Slots::const_iterator end) : at_(at), end_(end) {
            while (at_ != end_ && !*at_) ++at_;
        }
        reference operator*() const { return *at_; }
        pointer operator->() const { return &*at_; }
        const_iterator& operator++() {
            do ++at_;
            while (at_ != end_ && !*at_);
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++*this;
            return was;
        }
        // The first slot is never walked back past: the list begins with a member or is empty.
        const_iterator& operator--() {
            do --at_;
            while (!*at_);
            return *this;
        }
        const_iterator operator--(int) {
            const_iterator was = *this;
            --*this;
            return was;
        }
        bool operator==(const const_iterator& o) const { return at_ == o.at_; }

    private:
        typename Slots::const_iterator at_, end_;
    };
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    const_iterator begin() const { return {slots_.begin(), slots_.end()}; }
    const_iterator end() const { return {slots_.end(), slots_.end()}; }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
    std::size_t size() const { return members_; }
    bool empty() const { return members_ == 0; }
    const P& front() const { return *begin(); }
    const P& back() const { return slots_.back(); } // the last slot is never left empty

    void push_back(P member) {
        Slot::of(*member) = slots_.size();
        slots_.push_back(std::move(member));
        ++members_;
    }

    // Takes a member out (for an owning pointer, hands it over); empty when it is not one.
    P take(const typename std::pointer_traits<P>::element_type& member) {
        const std::size_t slot = Slot::of(member);
        if (slot >= slots_.size() || !slots_[slot] || &*slots_[slot] != &member) return P();
        P out = std::move(slots_[slot]);
        slots_[slot] = P();
        --members_;
        while (!slots_.empty() && !slots_.back()) slots_.pop_back();
        if (slots_.size() - members_ > members_) closeUp();
        return out;
    }

    void clear() {
        slots_.clear();
        members_ = 0;
    }

private:
    void closeUp() {
        std::size_t used = 0;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (!slots_[i]) continue;
            if (i != used) slots_[used] = std::move(slots_[i]);
            Slot::of(*slots_[used]) = used;
            ++used;
        }
        slots_.resize(used);
    }

    Slots slots_;
    std::size_t members_ = 0;
};

} // namespace platform
