#include "platform/physics/PhysicsWorld.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <array>
#include <bit>

#include "platform/core/Engine.h"
#include "platform/core/SanitizedMemory.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/ContactFilter2D.h"
#include "platform/physics/PairRules.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PlaneMath.h"
#include "platform/physics/SimulatedBody.h"

namespace platform {

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// The fixtures of the layers asked for.
struct Collect final : b2QueryCallback {
    std::vector<b2Fixture*>& out;
    uint16_t categories;
    Collect(std::vector<b2Fixture*>& o, uint16_t c) : out(o), categories(c) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (fixture->GetFilterData().categoryBits & categories) out.push_back(fixture);
        return true;
    }
};

// Every fixture's filter has the one category bit of its layer.
int layerOf(const b2Fixture& f) { return std::countr_zero(f.GetFilterData().categoryBits); }

// Every layer, for queries that filter by what they find.
constexpr uint16_t kAllLayers = 0xFFFF;

b2Transform identity() {
    b2Transform xf;
    xf.SetIdentity();
    return xf;
}

// Whether a shape moving by travel from `from` meets a fixture where it stands.
bool crosses(const b2Shape& moving, const b2Transform& from, b2Vec2 travel, const b2Fixture& other) {
    const b2Transform& xo = other.GetBody()->GetTransform();
    if (b2TestOverlap(&moving, 0, other.GetShape(), 0, from, xo)) return true;
    // A shape cast reports no hit for shapes that overlap at the start: tested above.
    b2ShapeCastInput in;
    in.proxyA.Set(other.GetShape(), 0);
    in.proxyB.Set(&moving, 0);
    in.transformA = xo;
    in.transformB = from;
    in.translationB = travel;
    b2ShapeCastOutput out;
    return b2ShapeCast(&out, &in);
}
} // namespace

// Under AddressSanitizer the world's own memory (bodies, their collider lists, the step's
// lists) is the C heap's, block by block, so that a retired body read through a stale pointer
// is reported. Box2D's bodies, fixtures and contacts stay in Box2D's own block allocator, which
// no build can watch.
PhysicsWorld::PhysicsWorld(Engine&)
    : memory_(kAddressSanitizer ? std::unique_ptr<std::pmr::memory_resource>(std::make_unique<SanitizedMemory>())
                                : std::make_unique<std::pmr::unsynchronized_pool_resource>()),
      world_(b2Vec2(0, 0)) {
    world_.SetAllowSleeping(false);
    PhysicsSettings settings = PhysicsSettings::load();
    layers_ = settings.layers;
    world_.SetGravity(toB2(settings.gravity));
    candidates_.reserve(kRoomForCandidates);
}

PhysicsWorld::~PhysicsWorld() = default;

Collider2D& PhysicsWorld::colliderOf(const b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

// ---------------------------------------------------------------- settings

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
    layers_.setCollide(a, b, collide);
    for (SimulatedBody* body : bodies_)
        for (Collider2D* c : body->colliders())
            if (c->fixture_) c->fixture_->SetFilterData(filterFor(*c));
}

Vec2 PhysicsWorld::gravity() const { return fromB2(world_.GetGravity()); }

void PhysicsWorld::setGravity(Vec2 gravity) {
    if (!isFinite(gravity)) {
        Log::error("Physics: gravity must be finite; it is left as it was");
        return;
    }
    world_.SetGravity(toB2(gravity));
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::fixedStep(float dt) {
    const uint16_t dynamicSolids = solidCategoriesOfDynamicBodies();
    indexedCategories_ = 0;
    for (SimulatedBody* body : bodies_) {
        syncBody(*body);
        setIndexed(*body, !needsBox2D(*body, dynamicSolids));
        if (body->isIndexed())
            for (b2Fixture* f = body->b2().GetFixtureList(); f; f = f->GetNext())
                indexedCategories_ |= f->GetFilterData().categoryBits;
        body->rememberVelocity();
        body->restIfStill();
    }
    contacts_.clearFound();
    gatherIndexedContacts();
    world_.Step(dt, kVelocityIterations, kPositionIterations);
    for (SimulatedBody* body : bodies_) {
        if (body->isIndexed()) {
            body->advanceIndexed(dt);
            refreshBounds(*body);
        }
        if (body->b2().GetType() != b2_staticBody) body->pushToObject();
    }
    gatherBox2DContacts();
    gatherNonDynamicContacts();
    contacts_.sortFound();
    gatherCrossings();
    contacts_.dispatch();
}

void PhysicsWorld::syncTransforms() {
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
                body.boundsStale_ = true; // its proxy moves to the new layer's
            }
        }
        body.chainWritten_ = false;
    }
    refreshBounds(body);
}

// ---------------------------------------------------------------- the kinematic index

uint16_t PhysicsWorld::solidCategoriesOfDynamicBodies() const {
    uint16_t categories = 0;
    for (const SimulatedBody* body : bodies_) {
        if (!body->isDynamic()) continue;
        for (const b2Fixture* f = body->b2().GetFixtureList(); f; f = f->GetNext())
            if (!f->IsSensor()) categories |= f->GetFilterData().categoryBits;
    }
    return categories;
}

bool PhysicsWorld::needsBox2D(const SimulatedBody& body, uint16_t dynamicSolids) const {
    if (body.b2().GetType() != b2_kinematicBody) return true;
    for (const b2Fixture* f = body.b2().GetFixtureList(); f; f = f->GetNext())
        if (!f->IsSensor() && (f->GetFilterData().maskBits & dynamicSolids) != 0) return true;
    return false;
}

void PhysicsWorld::setIndexed(SimulatedBody& body, bool indexed) {
    if (body.indexed_ == indexed) return;
    body.indexed_ = indexed;
    // Box2D makes the pairs of a body it takes back at its next step; the tracker keeps the
    // pairs that go on through the change as they were.
    body.b2().SetEnabled(!indexed);
    body.boundsStale_ = true;
    refreshBounds(body);
}

void PhysicsWorld::refreshBounds(SimulatedBody& body) {
    if (!body.boundsStale_) return;
    body.boundsStale_ = false;
    const b2Body& b = body.b2();
    // The bounds of its fixtures layer by layer; none while it is not indexed.
    std::array<b2AABB, KinematicIndex::kLayers> bounds;
    uint16_t layers = 0;
    if (body.indexed_)
        for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, b.GetTransform(), 0);
            const int layer = layerOf(*f);
            if (layers & (1u << layer)) bounds[layer].Combine(box);
            else bounds[layer] = box;
            layers |= uint16_t(1u << layer);
        }
    auto& proxies = body.proxies_;
    uint16_t unplaced = layers;
    for (size_t i = 0; i < proxies.size();) {
        SimulatedBody::IndexProxy& p = proxies[i];
        if (!(layers & (1u << p.layer))) {
            index_.remove(p.layer, p.id);
            p = proxies.back();
            proxies.pop_back();
            continue;
        }
        index_.move(p.layer, p.id, bounds[p.layer], b.GetPosition() - p.at);
        p.at = b.GetPosition();
        unplaced &= uint16_t(~(1u << p.layer));
        ++i;
    }
    for (; unplaced; unplaced &= uint16_t(unplaced - 1)) {
        const int layer = std::countr_zero(unplaced);
        proxies.push_back({layer, index_.add(layer, body, bounds[layer]), b.GetPosition()});
    }
}

// Box2D tests its own pairs where the step starts, before it moves anything; the pairs of
// dynamic bodies with indexed ones are tested then too. They are all trigger pairs: an indexed
// body has no solid fixture that a dynamic body's solid one may meet.
void PhysicsWorld::gatherIndexedContacts() {
    if (indexedCategories_ == 0) return;
    const b2Vec2 none(0, 0);
    for (SimulatedBody* body : bodies_) {
        if (!body->isDynamic()) continue;
        const b2Transform& xf = body->b2().GetTransform();
        for (b2Fixture* f = body->b2().GetFixtureList(); f; f = f->GetNext()) {
            if ((f->GetFilterData().maskBits & indexedCategories_) == 0) continue;
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, xf, 0);
            index_.query(box, f->GetFilterData().maskBits, [&](SimulatedBody& other, uint16_t category) {
                const b2Transform& xo = other.b2().GetTransform();
                for (b2Fixture* g = other.b2().GetFixtureList(); g; g = g->GetNext()) {
                    if (g->GetFilterData().categoryBits != category) continue;
                    if (!(f->IsSensor() || g->IsSensor()) || !mayTouch(*f, *g)) continue;
                    if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, xf, xo))
                        contacts_.add(colliderOf(*f), colliderOf(*g), true, none, none);
                }
            });
        }
    }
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

void PhysicsWorld::query(const b2AABB& box, uint16_t categories, std::vector<b2Fixture*>& out) {
    out.clear();
    Collect collect(out, categories);
    world_.QueryAABB(&collect, box);
    index_.query(box, categories, [&out](SimulatedBody& body, uint16_t category) {
        for (b2Fixture* f = body.b2().GetFixtureList(); f; f = f->GetNext())
            if (f->GetFilterData().categoryBits == category) out.push_back(f);
    });
}

void PhysicsWorld::gatherBox2DContacts() {
    for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        b2Fixture& fa = *contact->GetFixtureA();
        b2Fixture& fb = *contact->GetFixtureB();
        bool trigger = fa.IsSensor() || fb.IsSensor();
        b2WorldManifold wm;
        wm.points[0].SetZero();
        wm.normal.SetZero();
        if (!trigger) contact->GetWorldManifold(&wm);
        contacts_.add(colliderOf(fa), colliderOf(fb), trigger, wm.points[0], wm.normal);
    }
}

void PhysicsWorld::gatherNonDynamicContacts() {
    for (SimulatedBody* body : bodies_) {
        if (!body->wantsNonDynamicContacts()) continue;
        b2Body& b = body->b2();
        for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, b.GetTransform(), 0);
            query(box, f->GetFilterData().maskBits, candidates_);
            for (b2Fixture* g : candidates_) {
                // Pairs with a dynamic body are Box2D's own.
                if (g->GetBody()->GetType() == b2_dynamicBody || !mayTouch(*f, *g)) continue;
                b2Vec2 point(0, 0), normal(0, 0);
                if (testPair(*f, *g, point, normal))
                    contacts_.add(colliderOf(*f), colliderOf(*g), f->IsSensor() || g->IsSensor(), point, normal);
            }
        }
    }
}

void PhysicsWorld::gatherCrossings() {
    crossings_.clear();
    for (SimulatedBody* body : bodies_) {
        if (!body->isContinuous()) continue;
        if (body->hasSweepStart()) sweep(*body);
        body->markSweepStart();
    }
    if (crossings_.empty()) return;
    b2Vec2 none(0, 0);
    for (auto [mover, other] : crossings_) contacts_.add(*mover, *other, true, none, none);
    contacts_.sortFound();
}

void PhysicsWorld::sweep(SimulatedBody& body) {
    b2Body& b = body.b2();
    const b2Transform& end = b.GetTransform();
    b2Vec2 travel = end.p - body.sweepStart();
    if (travel.LengthSquared() <= b2_linearSlop * b2_linearSlop) return;
    b2Transform from(body.sweepStart(), end.q);
    for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
        const b2Shape& shape = *f->GetShape();
        b2AABB box, atEnd;
        shape.ComputeAABB(&box, from, 0);
        shape.ComputeAABB(&atEnd, end, 0);
        box.Combine(atEnd);
        query(box, f->GetFilterData().maskBits, candidates_);
        Collider2D& mover = colliderOf(*f);
        for (b2Fixture* g : candidates_) {
            if (!(f->IsSensor() || g->IsSensor()) || !mayTouch(*f, *g)) continue;
            Collider2D& other = colliderOf(*g);
            // Touching now or at the last step: the ordinary calls cover it.
            if (contacts_.isFound(mover, other) || contacts_.wasTouching(mover, other)) continue;
            if (crosses(shape, from, travel, *g)) crossings_.push_back({&mover, &other});
        }
    }
}

// ---------------------------------------------------------------- queries

int PhysicsWorld::overlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                                  std::vector<Collider2D*>& out) {
    syncTransforms();
    ColliderShape shape;
    if (!collider.worldShape(shape)) {
        out.clear();
        return 0;
    }
    // The query's own body is left out: its body's, or the one its Body2D has while it is off.
    const b2Body* exclude = nullptr;
    if (collider.body_) exclude = &collider.body_->b2();
    else if (Body2D* body = collider.attachedBody(); body && body->sim_) exclude = &body->sim_->b2();
    return overlap(shape, exclude, filter, out);
}

int PhysicsWorld::overlapCircle(Vec2 center, float radius, const ContactFilter2D& filter,
                                std::vector<Collider2D*>& out) {
    ColliderShape shape;
    if (!shape.setCircle(toB2(center), radius)) {
        Log::error("Physics: an overlap circle needs a finite centre and a radius of at least 0 with a finite area; "
                   "nothing is found");
        out.clear();
        return 0;
    }
    syncTransforms();
    return overlap(shape, nullptr, filter, out);
}

int PhysicsWorld::overlap(const ColliderShape& shape, const b2Body* exclude, const ContactFilter2D& filter,
                          std::vector<Collider2D*>& out) {
    out.clear();
    const b2Transform world = identity();
    query(shape.bounds(world), kAllLayers, queryCandidates_);
    for (b2Fixture* g : queryCandidates_) {
        if (g->GetBody() == exclude) continue;
        Collider2D& c = colliderOf(*g);
        if (!filter.accepts(c)) continue;
        if (b2TestOverlap(&shape.shape(), 0, g->GetShape(), 0, world, g->GetBody()->GetTransform())) out.push_back(&c);
    }
    std::sort(out.begin(), out.end(),
              [](const Collider2D* x, const Collider2D* y) { return x->serial() < y->serial(); });
    return static_cast<int>(out.size());
}

// ---------------------------------------------------------------- bodies and colliders

void PhysicsWorld::enlist(SimulatedBody& body) {
    body.slot_ = bodies_.size();
    bodies_.push_back(&body);
}

void PhysicsWorld::delist(SimulatedBody& body) {
    for (const SimulatedBody::IndexProxy& p : body.proxies_) index_.remove(p.layer, p.id);
    body.proxies_.clear();
    SimulatedBody* last = bodies_.back();
    bodies_[body.slot_] = last;
    last->slot_ = body.slot_;
    bodies_.pop_back();
}

SimulatedBodyPtr PhysicsWorld::makeBody(SceneObject& object, Body2D* owner, b2BodyType type) {
    return SimulatedBodyPtr(
        std::pmr::polymorphic_allocator<SimulatedBody>(memory_.get()).new_object<SimulatedBody>(*this, object, owner, type));
}

void PhysicsWorld::addBody(Body2D& body) {
    if (body.sim_) return;
    body.sim_ = makeBody(body.object(), &body, toB2(body.type_));
    body.applySettings();
    // Colliders of this body that were waiting for it, or that sat on a farther body or a
    // static body of their own, move onto it.
    std::pmr::vector<Collider2D*> colliders(memory_.get());
    body.object().getComponentsInChildren<Collider2D>(colliders);
    for (Collider2D* c : colliders) {
        if (!c->isActiveAndEnabled() || c->attachedBody() != &body) continue;
        if (c->body_ && c->body_ == body.sim_.get()) continue;
        detach(*c);
        if (!body.sim_) return; // an exit call switched the body off again
        attach(*c);
    }
}

void PhysicsWorld::removeBody(Body2D& body) {
    SimulatedBodyPtr sim = std::move(body.sim_);
    if (!sim) return;
    // The body keeps its velocity for when it comes back.
    body.velocity_ = fromB2(sim->b2().GetLinearVelocity());
    body.angularVelocity_ = sim->b2().GetAngularVelocity() * kRadToDeg;
    // Colliders moved under another body since they came onto this one go on with that one.
    std::pmr::vector<Collider2D*> movedAway(memory_.get());
    while (!sim->colliders().empty()) {
        Collider2D& c = *sim->colliders().back();
        if (c.attachedBody() != &body) movedAway.push_back(&c);
        detach(c);
    }
    for (Collider2D* c : movedAway)
        if (c->isActiveAndEnabled()) attach(*c);
}

void PhysicsWorld::rehomeColliders(Body2D& destroyed) {
    // Colliders left without their body find the next one up, or a static body of their own.
    std::pmr::vector<Collider2D*> colliders(memory_.get());
    destroyed.object().getComponentsInChildren<Collider2D>(colliders);
    for (Collider2D* c : colliders)
        if (c->isActiveAndEnabled() && !c->body_) attach(*c);
}

void PhysicsWorld::place(SimulatedBody& body, Vec2 position) {
    SceneObject& o = body.object();
    o.setPosition({position.x, position.y, o.position().z});
    syncBody(body);
    body.markSweepStart();
}

void PhysicsWorld::attach(Collider2D& c) {
    if (c.body_) return;
    SimulatedBody* body;
    if (Body2D* owner = c.attachedBody()) {
        if (!owner->sim_) return; // waits until its body is enabled
        body = owner->sim_.get();
    } else {
        c.ownBody_ = makeBody(c.object(), nullptr, b2_staticBody);
        body = c.ownBody_.get();
    }
    c.body_ = body;
    c.slot_ = body->colliders().size();
    body->colliders().push_back(&c);
    c.epoch_ = ++epochs_;
    c.chain_.clear();
    watchChain(c);
    // The body stands where its object does now, so the new outline is built in its frame.
    syncBody(*body);
    if (!c.fixture_) buildFixture(c);
}

void PhysicsWorld::detach(Collider2D& c) {
    if (!c.body_) return;
    std::pmr::vector<ContactTracker::Ending> endings(memory_.get());
    contacts_.takePairsOf(c, endings);
    SimulatedBody& body = *c.body_;
    if (c.fixture_) body.b2().DestroyFixture(c.fixture_);
    c.fixture_ = nullptr;
    c.chainWatch_.unwatch();
    body.boundsStale_ = true;
    auto& list = body.colliders();
    list[c.slot_] = list.back();
    list[c.slot_]->slot_ = c.slot_;
    list.pop_back();
    c.body_ = nullptr;
    body.applyMass();
    c.ownBody_.reset();
    // Calls last: they may switch colliders and bodies on and off again.
    contacts_.deliver(endings);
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
    body.boundsStale_ = true;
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
