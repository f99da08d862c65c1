#include "platform/physics/PhysicsWorld.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "platform/core/DebugRefusal.h"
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
    crossings_.reserve(kRoomForCrossings);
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
    refuseInDebug(contacts_.inCall(), "a physics step inside a contact call (PhysicsWorld.h says what one may do)");
    PhysicsProfile& p = profile_;
    PhaseClock t;
    // clang-format off
    syncPoses();           p.posesIn += t.lap();        // objects written since the last step -> bodies, fixtures
    sortKinematicBodies(); p.kinematicSort += t.lap();  // dynamic bodies' solid layers -> kinematic ones indexed or not
    findKinematicPairs();  p.kinematicPairs += t.lap(); // dynamic bodies' fixtures x the index -> trigger pairs found
    stepBox2D(dt);         p.box2dStep += t.lap();      // Box2D's bodies -> their poses, velocities and contacts
    pushPoses(dt);         p.posesOut += t.lap();       // indexed bodies moved by velocity; poses -> their objects
    findContacts();        p.contactsFound += t.lap();  // Box2D's contacts, fullKinematicContacts' -> pairs found
    findCrossings();       p.crossings += t.lap();      // continuous bodies' way through the step -> triggers crossed
    contacts_.dispatch();  p.contactCalls += t.lap();   // pairs found vs the last step's -> exit, enter, stay calls
    // clang-format on
    ++p.steps;
}

// ---------------------------------------------------------------- the kinematic index

// A kinematic body is left to Box2D only while one of its solid fixtures may meet a solid
// fixture of a dynamic body, the one kind of pair Box2D must solve; the others are indexed. The
// velocities the step starts with are kept for the contact calls, and kinematic bodies standing
// still are put to rest.
void PhysicsWorld::sortKinematicBodies() {
    const uint16_t dynamicSolids = solidCategoriesOfDynamicBodies();
    indexedCategories_ = 0;
    for (SimulatedBody* body : bodies_) {
        index_.setIndexed(*body, !needsBox2D(*body, dynamicSolids));
        if (body->isIndexed())
            for (b2Fixture* f = body->b2().GetFixtureList(); f; f = f->GetNext())
                indexedCategories_ |= f->GetFilterData().categoryBits;
        body->rememberVelocity();
        body->restIfStill();
    }
}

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

// Box2D tests its own pairs where the step starts, before it moves anything; the pairs of
// dynamic bodies with indexed ones are tested then too, as the step's first pairs. They are all
// trigger pairs: an indexed body has no solid fixture that a dynamic body's solid one may meet.
void PhysicsWorld::findKinematicPairs() {
    contacts_.clearFound();
    if (indexedCategories_ == 0) return;
    const b2Vec2 none(0, 0);
    for (SimulatedBody* body : bodies_) {
        if (!body->isDynamic()) continue;
        const b2Transform& xf = body->b2().GetTransform();
        for (b2Fixture* f = body->b2().GetFixtureList(); f; f = f->GetNext()) {
            if ((f->GetFilterData().maskBits & indexedCategories_) == 0) continue;
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, xf, 0);
            index_.query(box, f->GetFilterData().maskBits, [&](SimulatedBody& other, uint16_t wanted) {
                const b2Transform& xo = other.b2().GetTransform();
                for (b2Fixture* g = other.b2().GetFixtureList(); g; g = g->GetNext()) {
                    if (!(g->GetFilterData().categoryBits & wanted)) continue;
                    if (!(f->IsSensor() || g->IsSensor()) || !mayTouch(*f, *g)) continue;
                    if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, xf, xo))
                        contacts_.add(colliderOf(*f), colliderOf(*g), true, none, none);
                }
            });
        }
    }
}

void PhysicsWorld::stepBox2D(float dt) { world_.Step(dt, kVelocityIterations, kPositionIterations); }

// Indexed bodies move by their velocities as Box2D would move them (Box2D has moved its own);
// then every body that moves writes where it stands to its object.
void PhysicsWorld::pushPoses(float dt) {
    for (SimulatedBody* body : bodies_) {
        if (body->isIndexed()) {
            body->advanceIndexed(dt);
            index_.update(*body);
        }
        if (body->b2().GetType() != b2_staticBody) body->pushToObject();
    }
}

void PhysicsWorld::query(const b2AABB& box, uint16_t categories, std::vector<b2Fixture*>& out) {
    out.clear();
    Collect collect(out, categories);
    world_.QueryAABB(&collect, box);
    index_.query(box, categories, [&out](SimulatedBody& body, uint16_t wanted) {
        for (b2Fixture* f = body.b2().GetFixtureList(); f; f = f->GetNext())
            if (f->GetFilterData().categoryBits & wanted) out.push_back(f);
    });
}

// The touching pairs: Box2D's contacts, and those of fullKinematicContacts bodies with other
// non-dynamic ones, added to those found before the step.
void PhysicsWorld::findContacts() {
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
    contacts_.sortFound();
}

// The triggers a continuous body crossed on its way through the step but touches neither now
// nor at the last step.
void PhysicsWorld::findCrossings() {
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
    syncPoses();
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
    syncPoses();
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
    index_.remove(body);
    SimulatedBody* last = bodies_.back();
    bodies_[body.slot_] = last;
    last->slot_ = body.slot_;
    bodies_.pop_back();
}

SimulatedBodyPtr PhysicsWorld::makeBody(SceneObject& object, Body2D* owner, b2BodyType type) {
    return SimulatedBodyPtr(std::pmr::polymorphic_allocator<SimulatedBody>(memory_.get())
                                .new_object<SimulatedBody>(*this, object, owner, type));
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
    body.indexEntry().boundsMoved();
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

} // namespace platform
