/*
 * Keeps a bounded history in a vector that first fills up and then wraps around. Until it is full,
 * oldest_ stays 0 and the slots are in push order; from then on oldest_ marks both the next slot
 * to overwrite and the place where reading starts. Iterators, front() and back() go through
 * operator[], which turns an age into a slot.
 */
#pragma once
#include <cstddef>
#include <iterator>
#include <vector>

namespace platform {

// The latest `capacity` values pushed, oldest first. Its storage is made once, so pushing
// never allocates: a full ring overwrites its oldest value.
template <class T>
class Ring {
public:
    // Holds an age, not a slot: once the ring is full, a push makes an existing iterator refer to
    // the next newer value.
    class const_iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        const_iterator(const Ring& ring, size_t index) : ring_(&ring), index_(index) {}
        const T& operator*() const { return (*ring_)[index_]; }
        const T* operator->() const { return &(*ring_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++index_;
            return was;
        }
        const_iterator& operator--() {
            --index_;
            return *this;
        }
        const_iterator operator--(int) {
            const_iterator was = *this;
            --index_;
            return was;
        }
        bool operator==(const const_iterator& o) const { return ring_ == o.ring_ && index_ == o.index_; }

    private:
        const Ring* ring_ = nullptr;
        size_t index_ = 0;
    };

    explicit Ring(size_t capacity) : capacity_(capacity) { slots_.reserve(capacity); }

    void push_back(T value) {
        // With no slots, the overwrite below would index an empty vector.
        if (capacity_ == 0) return;
        if (slots_.size() < capacity_) {
            slots_.push_back(std::move(value));
            return;
        }
        // With capacity 3 holding 1, 2, 3, pushing 4 replaces 1 and moves oldest_ to 1, so reading
        // gives 2, 3, 4.
        slots_[oldest_] = std::move(value);
        oldest_ = (oldest_ + 1) % slots_.size();
    }
    void clear() {
        slots_.clear();
        // Refilling appends from slot 0 again, so reading must start there too.
        oldest_ = 0;
    }

    size_t size() const { return slots_.size(); }
    bool empty() const { return slots_.empty(); }
    // The i-th oldest.
    const T& operator[](size_t i) const { return slots_[(oldest_ + i) % slots_.size()]; }
    // Both ends need a non-empty ring, as operator[] takes a remainder by the slot count.
    const T& front() const { return (*this)[0]; }
    const T& back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {*this, 0}; }
    const_iterator end() const { return {*this, size()}; }
    std::reverse_iterator<const_iterator> rbegin() const { return std::reverse_iterator(end()); }
    std::reverse_iterator<const_iterator> rend() const { return std::reverse_iterator(begin()); }

private:
    size_t capacity_;
    std::vector<T> slots_;
    size_t oldest_ = 0;
};

} // namespace platform
