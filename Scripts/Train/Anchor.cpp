/*
 * Picks a random neighbour by listing the links, striking out the excluded one and drawing an
 * index from the rest.
 */
#include "Train/Anchor.h"

#include <algorithm>

#include "platform/core/Random.h"

using namespace platform;

void Anchor::describe(ComponentDescribe<Anchor>& d) { d.field("linkedAnchors", &Anchor::linkedAnchors); }

Anchor* Anchor::GetRandomAnchor(const Anchor* exclude) const {
    // Works on a copy, so the erase leaves the anchor's own links intact.
    std::vector<Ref<Anchor>> candidates = linkedAnchors;
    auto first =
        std::find_if(candidates.begin(), candidates.end(), [exclude](const Ref<Anchor>& a) { return a == exclude; });
    if (first != candidates.end()) candidates.erase(first);
    if (candidates.empty()) return nullptr;
    return candidates[Random::range(0, static_cast<int>(candidates.size()))].get();
}
