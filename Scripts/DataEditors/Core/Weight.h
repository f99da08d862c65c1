#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Random.h"

template <class T = void>
class WeightItem;

// The weight of one entry of a weighted table.
template <>
class WeightItem<void> {
public:
    float Weight = 0;
};

template <class T>
class WeightItem : public WeightItem<> {
public:
    T Value;

    WeightItem(T value, float weight) : Value(std::move(value)) { Weight = weight; }
};

// Orders entries by weight, heaviest first; a missing entry (nullptr) has no weight.
class WeightCompare {
public:
    static const WeightCompare Compare_;

    virtual int Compare(const WeightItem<>* x, const WeightItem<>* y) const;
};

// A table of distinct values with positive weights, kept heaviest first, from which values
// are drawn with probability weight / Total. Entries of equal weight have no fixed order.
template <class T>
class Weight {
public:
    std::vector<WeightItem<T>> List;
    float Total = 0;

    virtual ~Weight() = default;

    // Adds w to key's entry, making it when needed; weights that are not above 0 are ignored.
    void Add(const T& key, float w) {
        if (!(w > 0)) return;
        Merge(key, w);
        Resort();
    }

    // Takes w from key's entry, or removes the entry when w is 0 or less or covers its weight.
    void Remove(const T& key, float w = 0) {
        auto found = Find(key);
        if (found == List.end()) return;
        if (w <= 0 || w >= found->Weight) List.erase(found);
        else found->Weight -= w;
        Resort();
    }

    // Adds every entry of another table, its weight scaled by weight.
    void Add(const Weight<T>& weightList, float weight = 1) {
        for (const auto& item : weightList.List) {
            float scaled = item.Weight * weight;
            if (scaled > 0) Merge(item.Value, scaled);
        }
        Resort();
    }

    // A value drawn with a uniform number from 0 to Total, both ends included; T{} when empty.
    virtual T GetRandom() const {
        if (List.empty()) return T{};
        return Pick(platform::Random::range(0.0f, Total));
    }

    // The value that rd selects after taking it modulo Total; T{} when empty.
    virtual T GetRandom(float rd) const {
        if (List.empty()) return T{};
        return Pick(std::fmod(rd, Total));
    }

private:
    auto Find(const T& key) {
        return std::find_if(List.begin(), List.end(), [&](const WeightItem<T>& item) { return item.Value == key; });
    }

    void Merge(const T& key, float w) {
        auto found = Find(key);
        if (found != List.end()) found->Weight += w;
        else List.emplace_back(key, w);
    }

    void Resort() {
        std::sort(List.begin(), List.end(), [](const WeightItem<T>& x, const WeightItem<T>& y) {
            return WeightCompare::Compare_.Compare(&x, &y) < 0;
        });
        double sum = 0;
        for (const auto& item : List) sum += item.Weight;
        Total = static_cast<float>(sum);
    }

    // Every entry but the last is chosen when r falls within its weight; the last takes the rest.
    T Pick(float r) const {
        for (std::size_t i = 0; i + 1 < List.size(); ++i) {
            if (r <= List[i].Weight) return List[i].Value;
            r -= List[i].Weight;
        }
        return List.back().Value;
    }
};
