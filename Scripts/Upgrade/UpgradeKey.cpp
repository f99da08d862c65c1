/*
 * Orders upgrade keys so that the ID outweighs the rarity.
 */
#include "Upgrade/UpgradeKey.h"

namespace {
template <class T>
int sign(T a, T b) {
    return (a > b) - (a < b);
}
} // namespace

int UpgradeKey::CompareTo(const UpgradeKey& other) const {
    int byId = sign(ID.compare(other.ID), 0);
    // A smaller ID with a higher rarity gives -100 + 1 = -99, still negative.
    return byId * 100 + sign(static_cast<int>(Rarity), static_cast<int>(other.Rarity));
}
