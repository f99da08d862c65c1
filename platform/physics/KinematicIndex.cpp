#include "platform/physics/KinematicIndex.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "platform/physics/SimulatedBody.h"

namespace platform {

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
    // The bounds of its fixtures and their layers; none while it is not indexed.
    b2AABB bounds;
    uint16_t layers = 0;
    bool any = false;
    if (entry.indexed_)
        for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, b.GetTransform(), 0);
            if (any) bounds.Combine(box);
            else bounds = box;
            any = true;
            layers |= f->GetFilterData().categoryBits;
        }
    if (entry.proxy_ >= 0 && (!any || trees_[entry.tree_].layers != layers)) drop(entry);
    if (!any) return;
    if (entry.proxy_ < 0) {
        entry.tree_ = treeOf(layers);
        entry.proxy_ = trees_[entry.tree_].tree.CreateProxy(bounds, &body);
    } else {
        // Box2D's fattening of the bounds looks ahead along the displacement.
        trees_[entry.tree_].tree.MoveProxy(entry.proxy_, bounds, b.GetPosition() - entry.at_);
    }
    entry.at_ = b.GetPosition();
}

void KinematicIndex::remove(SimulatedBody& body) {
    Entry& entry = body.indexEntry();
    if (entry.proxy_ >= 0) drop(entry);
}

void KinematicIndex::drop(Entry& entry) {
    trees_[entry.tree_].tree.DestroyProxy(entry.proxy_);
    entry.tree_ = -1;
    entry.proxy_ = -1;
}

int KinematicIndex::treeOf(uint16_t layers) {
    for (size_t i = 0; i < trees_.size(); ++i)
        if (trees_[i].layers == layers) return static_cast<int>(i);
    trees_.emplace_back(layers);
    return static_cast<int>(trees_.size()) - 1;
}

} // namespace platform
