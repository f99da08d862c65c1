// PhysicsWorld's poses in: what game code wrote to objects (poses, parents, layers) and to
// colliders' outlines, taken into the bodies (teleports) and their fixtures. Each body and
// collider watches the objects it depends on, so that only what changed since the last look is
// read again; the step does it for every body first, and the world's own operations (a collider
// coming in, a query, a body placed) for the bodies they touch.
#include <box2d/b2_fixture.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SimulatedBody.h"

namespace platform {

void PhysicsWorld::syncPoses() {
    for (SimulatedBody* body : bodies_) syncBody(*body);
}

void PhysicsWorld::syncBody(SimulatedBody& body) {
    // Only what changed since the last look is looked at again.
    bool reshape = false;
    if (body.poseWritten_) {
        body.watchPose(); // the object may have moved to other parents
        body.poseWritten_ = false;
        reshape = body.pullFromObject();
    }
    if (reshape || body.chainWritten_) {
        for (Collider2D* c : body.colliders()) {
            bool moved = body.chainWritten_ && chainMoved(*c);
            if (reshape || moved) {
                buildFixture(*c);
            } else if (c->object().layer() != c->filterLayer_ && c->fixture_) {
                c->fixture_->SetFilterData(filterFor(*c));
                body.indexEntry().boundsMoved(); // its proxy may go to another tree
            }
        }
        body.chainWritten_ = false;
    }
    index_.update(body);
}

bool PhysicsWorld::chainMoved(Collider2D& c) {
    watchChain(c);
    size_t depth = 0;
    bool moved = false;
    for (SceneObject* o = &c.object(); o && o != &c.body_->object(); o = o->parent(), ++depth) {
        Collider2D::LocalPose now{o->localPosition(), o->localRotation(), o->localScale()};
        if (depth == c.chain_.size()) {
            c.chain_.push_back(now);
            moved = true;
        } else if (!(c.chain_[depth] == now)) {
            c.chain_[depth] = now;
            moved = true;
        }
    }
    if (depth != c.chain_.size()) {
        c.chain_.resize(depth);
        moved = true;
    }
    return moved;
}

void PhysicsWorld::watchChain(Collider2D& c) {
    // A collider on its body's own object watches that object, for its layer.
    SceneObject& body = c.body_->object();
    const SceneObject* upTo = &c.object() == &body ? body.parent() : &body;
    // While watched, the chain's poses are read again only after a change (see syncBody).
    c.chainWatch_.watch(c.object(), upTo, c.body_->chainWritten_);
}

void PhysicsWorld::place(SimulatedBody& body, Vec2 position) {
    SceneObject& o = body.object();
    o.setPosition({position.x, position.y, o.position().z});
    syncBody(body);
    body.markSweepStart();
}

void PhysicsWorld::rebuild(Collider2D& c) {
    if (!c.body_) return;
    syncBody(*c.body_);
    buildFixture(c);
}

void PhysicsWorld::buildFixture(Collider2D& c) {
    SimulatedBody& body = *c.body_;
    if (c.fixture_) body.b2().DestroyFixture(c.fixture_);
    c.fixture_ = nullptr;
    body.indexEntry().boundsMoved();
    ColliderShape shape;
    if (!c.buildShape(ShapeFrame(c.object(), body.b2().GetTransform()), shape)) {
        if (!c.badShapeLogged_)
            Log::error(c.typeName() + " on '" + c.object().name() +
                       "': its outline is empty, too large or not finite; it touches nothing until that changes");
        c.badShapeLogged_ = true;
        c.filterLayer_ = c.object().layer();
        body.applyMass();
        return;
    }
    c.badShapeLogged_ = false;
    b2FixtureDef def;
    def.shape = &shape.shape();
    def.isSensor = c.isTrigger_;
    def.density = 0; // the body's mass is set whole, see SimulatedBody::applyMass
    def.filter = filterFor(c);
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.fixture_ = body.b2().CreateFixture(&def);
    body.applyMass();
}

b2Filter PhysicsWorld::filterFor(Collider2D& c) {
    int layer = c.object().layer();
    c.filterLayer_ = layer;
    if (!PhysicsLayers::isValid(layer) && !c.badLayerLogged_)
        Log::error(c.typeName() + " on '" + c.object().name() + "': layer " + std::to_string(layer) +
                   " is not within 0..15; it collides as layer 0");
    c.badLayerLogged_ = !PhysicsLayers::isValid(layer);
    int effective = PhysicsLayers::effective(layer);
    b2Filter filter;
    filter.categoryBits = PhysicsLayers::bitOf(effective);
    filter.maskBits = layers_.maskOf(effective);
    return filter;
}

} // namespace platform
