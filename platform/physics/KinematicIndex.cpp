#include "platform/physics/KinematicIndex.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <array>
#include <bit>

#include "platform/physics/SimulatedBody.h"

namespace platform {

namespace {
// Every fixture's filter has the one category bit of its layer.
int layerOf(const b2Fixture& f) { return std::countr_zero(f.GetFilterData().categoryBits); }
} // namespace

void KinematicIndex::setIndexed(SimulatedBody& body, bool indexed) {
    Entry& entry = body.indexEntry();
    if (entry.indexed_ == indexed) return;
    entry.indexed_ = indexed;
    // Box2D makes the pairs of a body it takes back at its next step; the tracker keeps the
    // pairs that go on through the change as they were.
    body.b2().SetEnabled(!indexed);
    entry.stale_ = true;
    update(body);
}

void KinematicIndex::update(SimulatedBody& body) {
    Entry& entry = body.indexEntry();
    if (!entry.stale_) return;
    entry.stale_ = false;
    const b2Body& b = body.b2();
    // The bounds of its fixtures layer by layer; none while it is not indexed.
    std::array<b2AABB, kLayers> bounds;
    uint16_t layers = 0;
    if (entry.indexed_)
        for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, b.GetTransform(), 0);
            const int layer = layerOf(*f);
            if (layers & (1u << layer)) bounds[layer].Combine(box);
            else bounds[layer] = box;
            layers |= uint16_t(1u << layer);
        }
    auto& proxies = entry.proxies_;
    uint16_t unplaced = layers;
    for (size_t i = 0; i < proxies.size();) {
        Entry::Proxy& p = proxies[i];
        if (!(layers & (1u << p.layer))) {
            trees_[p.layer].DestroyProxy(p.id);
            p = proxies.back();
            proxies.pop_back();
            continue;
        }
        // Box2D's fattening of the bounds looks ahead along the displacement.
        trees_[p.layer].MoveProxy(p.id, bounds[p.layer], b.GetPosition() - p.at);
        p.at = b.GetPosition();
        unplaced &= uint16_t(~(1u << p.layer));
        ++i;
    }
    for (; unplaced; unplaced &= uint16_t(unplaced - 1)) {
        const int layer = std::countr_zero(unplaced);
        proxies.push_back({layer, trees_[layer].CreateProxy(bounds[layer], &body), b.GetPosition()});
    }
}

void KinematicIndex::remove(SimulatedBody& body) {
    auto& proxies = body.indexEntry().proxies_;
    for (const Entry::Proxy& p : proxies) trees_[p.layer].DestroyProxy(p.id);
    proxies.clear();
}

} // namespace platform
