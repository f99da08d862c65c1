/*
 * Orders weighted entries heaviest first: the heavier one compares as lower, so weight 5 goes
 * before weight 2.
 */
#include "DataEditors/Core/Weight.h"

constinit const WeightCompare WeightCompare::Compare_{};

int WeightCompare::Compare(const WeightItem<>* x, const WeightItem<>* y) const {
    if (!x && !y) return 0;
    if (x && y && x->Weight == y->Weight) return 0;
    if (x && y && x->Weight > y->Weight) return -1;
    return 1;
}
