/*
 * Turns the pairs found touching in a step into enter, stay and exit calls. Pairs are gathered
 * with add(), put in order by sortFound(), then compared by dispatch() with touching_, the set
 * left by the previous dispatch. When a collider's pairs must end outside that comparison,
 * takePairsOf() removes them and deliver() sends their exits. Hooks may cause such removals in the
 * middle of a dispatch, so changes_ counts them and pending enters and stays are checked again
 * before they go out.
 */
#include "platform/physics/ContactTracker.h"

#include <box2d/b2_body.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PlaneMath.h"
#include "platform/physics/SimulatedBody.h"

namespace platform {
namespace {
// Both touching_ and found_ are kept in this order; the merge in dispatch() and the binary
// searches depend on it.
bool keyLess(const Touch& x, const Touch& y) {
    return x.serialA != y.serialA ? x.serialA < y.serialA : x.serialB < y.serialB;
}
bool sameKey(const Touch& x, const Touch& y) { return x.serialA == y.serialA && x.serialB == y.serialB; }

// The smaller serial goes first, so (x, y) and (y, x) give the same key.
Touch keyOf(const Collider2D& x, const Collider2D& y) {
    Touch t;
    t.serialA = std::min(x.serial(), y.serial());
    t.serialB = std::max(x.serial(), y.serial());
    return t;
}

bool contains(const std::vector<Touch>& set, const Touch& key) {
    auto it = std::lower_bound(set.begin(), set.end(), key, keyLess);
    return it != set.end() && sameKey(*it, key);
}
} // namespace

void ContactTracker::add(Collider2D& x, Collider2D& y, bool trigger, b2Vec2 point, b2Vec2 normalFromXToY) {
    bool xFirst = x.serial() < y.serial();
    Touch t;
    t.a = xFirst ? &x : &y;
    t.b = xFirst ? &y : &x;
    t.serialA = t.a->serial();
    t.serialB = t.b->serial();
    t.epochA = t.a->epoch_;
    t.epochB = t.b->epoch_;
    t.trigger = trigger;
    t.point = point;
    // The stored normal points from a to b. With serials 9 for x and 4 for y, y becomes a and the
    // normal is negated.
    t.normal = xFirst ? normalFromXToY : -normalFromXToY;
    found_.push_back(t);
}

void ContactTracker::sortFound() {
    // Equal keys must be neighbours before std::unique can drop the repeats of a pair.
    std::sort(found_.begin(), found_.end(), keyLess);
    found_.erase(std::unique(found_.begin(), found_.end(), sameKey), found_.end());
}

// Searches by halving, so it is valid only after sortFound().
bool ContactTracker::isFound(const Collider2D& x, const Collider2D& y) const { return contains(found_, keyOf(x, y)); }

bool ContactTracker::wasTouching(const Collider2D& x, const Collider2D& y) const {
    return contains(touching_, keyOf(x, y));
}

// Walks two sorted lists side by side. With (1,2) and (1,5) touching before and (1,2) and (3,4)
// found now, (1,2) stays, (1,5) exits and (3,4) enters.
void ContactTracker::dispatch() {
    events_.clear();
    next_.clear();
    size_t i = 0, j = 0;
    while (i < touching_.size() || j < found_.size()) {
        if (j == found_.size() || (i < touching_.size() && keyLess(touching_[i], found_[j]))) {
            events_.push_back({Phase::Exit, touching_[i++], 0});
        } else if (i == touching_.size() || keyLess(found_[j], touching_[i])) {
            // The index is taken before the push, so it is the pair's place in touching_ after the
            // swap below.
            events_.push_back({Phase::Enter, found_[j], next_.size()});
            next_.push_back(found_[j++]);
        } else {
            const Touch& before = touching_[i++];
            Touch now = found_[j++];
            if (before.trigger != now.trigger) {
                // A collider turned into a trigger or back: one kind of contact ends, the other begins.
                events_.push_back({Phase::Exit, before, 0});
                events_.push_back({Phase::Enter, now, next_.size()});
                next_.push_back(now);
                continue;
            }
            // Carried over so that a later exit reaches just the sides that were sent an enter.
            now.reportedA = before.reportedA;
            now.reportedB = before.reportedB;
            events_.push_back({Phase::Stay, now, next_.size()});
            next_.push_back(now);
        }
    }
    // Swapped before any hook runs, so that a removal made from a hook works on the new set.
    touching_.swap(next_);
    changesAtDispatch_ = changes_;
    // All exits go out before the first enter, and all enters before the first stay.
    for (Phase phase : {Phase::Exit, Phase::Enter, Phase::Stay})
        for (size_t k = 0; k < events_.size(); ++k)
            if (events_[k].phase == phase) deliverEvent(events_[k]);
}

Touch* ContactTracker::live(const Event& e) {
    // Until a call ends some pair, the set stands as the step left it.
    return changes_ == changesAtDispatch_ ? &touching_[e.index] : live(e.touch);
}

// Equal serials with another epoch mean that a collider left the world and came back, so the old
// event no longer applies.
Touch* ContactTracker::live(const Touch& t) {
    auto it = std::lower_bound(touching_.begin(), touching_.end(), t, keyLess);
    if (it == touching_.end() || !sameKey(*it, t) || it->epochA != t.epochA || it->epochB != t.epochB) return nullptr;
    return &*it;
}

void ContactTracker::deliverEvent(const Event& e) {
    const Phase phase = e.phase;
    const Touch& t = e.touch;
    // Only collisions carry velocities.
    b2Vec2 va = t.trigger ? b2Vec2_zero : velocityAt(*t.a, t.point);
    b2Vec2 vb = t.trigger ? b2Vec2_zero : velocityAt(*t.b, t.point);
    if (phase == Phase::Exit) {
        if (t.reportedA) toSide(phase, t, true, va, vb, bodyOf(*t.a), bodyOf(*t.b));
        if (t.reportedB) toSide(phase, t, false, vb, va, bodyOf(*t.b), bodyOf(*t.a));
        return;
    }
    Touch* pair = live(e);
    if (!pair) return;
    // Set before the call: if the hook itself ends the pair, takePairsOf() copies the flag and
    // this side still gets its exit.
    if (phase == Phase::Enter) pair->reportedA = true;
    toSide(phase, t, true, va, vb, bodyOf(*t.a), bodyOf(*t.b));
    // The first side's hook may have removed the pair or shifted the array, so the pointer is
    // fetched again. If the pair is gone, the second side gets no call.
    if (!(pair = live(e))) return;
    if (phase == Phase::Enter) pair->reportedB = true;
    toSide(phase, t, false, vb, va, bodyOf(*t.b), bodyOf(*t.a));
}

void ContactTracker::takePairsOf(const Collider2D& collider, std::pmr::vector<Ending>& out) {
    size_t kept = 0;
    for (size_t r = 0; r < touching_.size(); ++r) {
        const Touch& t = touching_[r];
        if (t.a == &collider || t.b == &collider) {
            // Velocities and bodies are recorded now, so deliver() does not depend on the
            // colliders still having their bodies.
            out.push_back({t, velocityAt(*t.a, t.point), velocityAt(*t.b, t.point), bodyOf(*t.a), bodyOf(*t.b)});
            continue;
        }
        touching_[kept++] = t;
    }
    // With nothing removed, changes_ stays put and live() can go on using plain indexes.
    if (kept == touching_.size()) return;
    touching_.resize(kept);
    ++changes_;
}

void ContactTracker::deliver(std::span<const Ending> endings) {
    for (const Ending& e : endings) {
        if (e.touch.reportedA) toSide(Phase::Exit, e.touch, true, e.velocityA, e.velocityB, e.bodyA, e.bodyB);
        if (e.touch.reportedB) toSide(Phase::Exit, e.touch, false, e.velocityB, e.velocityA, e.bodyB, e.bodyA);
    }
}

b2Vec2 ContactTracker::velocityAt(const Collider2D& c, b2Vec2 point) {
    return c.body_ ? c.body_->velocityAt(point) : b2Vec2_zero;
}

Body2D* ContactTracker::bodyOf(const Collider2D& c) { return c.body_ ? c.body_->owner() : c.attachedBody(); }

void ContactTracker::toSide(Phase phase, const Touch& t, bool sideA, b2Vec2 velocitySelf, b2Vec2 velocityOther,
                            Body2D* bodySelf, Body2D* bodyOther) {
    Collider2D& self = sideA ? *t.a : *t.b;
    Collider2D& other = sideA ? *t.b : *t.a;
    Collision2D hit;
    if (!t.trigger) {
        hit.collider = &self;
        hit.otherCollider = &other;
        hit.otherBody = bodyOther;
        hit.point = fromB2(t.point);
        // Each side sees the normal pointing toward itself, hence the negation for side a.
        hit.normal = fromB2(sideA ? -t.normal : t.normal);
        // With this side moving at (1, 0) and the other at (3, 0), the result is (2, 0).
        hit.relativeVelocity = fromB2(velocityOther - velocitySelf);
    }
    Engine& engine = Engine::current();
    struct InCall {
        int& depth;
        explicit InCall(int& d) : depth(d) { ++depth; }
        ~InCall() { --depth; }
    } inCall(callDepth_);
    SceneObject* first = &self.object();
    // Left null when the body sits on the collider's own object, so its components are not called
    // twice.
    SceneObject* second = bodySelf && &bodySelf->object() != first ? &bodySelf->object() : nullptr;
    // The hook this call is for, by kind of contact and phase (Exit, Enter, Stay).
    static constexpr uint32_t kHooks[2][3] = {{kCollisionExitHook, kCollisionEnterHook, kCollisionStayHook},
                                              {kTriggerExitHook, kTriggerEnterHook, kTriggerStayHook}};
    const uint32_t hook = kHooks[t.trigger][static_cast<int>(phase)];
    uint64_t checked = changes_;
    for (SceneObject* o : {first, second}) {
        if (!o) continue;
        // The size is read again on each pass, since a hook may change the component list.
        for (size_t i = 0; i < o->components().size(); ++i) {
            Component& c = *o->components()[i];
            if (!(c.type().contactHooks & hook)) continue; // its hook does nothing
            // The pair is searched for again only after changes_ has moved. Exits skip this, as
            // their pair has already left the set.
            if (phase != Phase::Exit && checked != changes_) {
                if (!live(t)) return;
                checked = changes_;
            }
            if (!c.isActiveAndEnabled()) continue; // also once a call has switched its object off
            engine.guard(c, [&] {
                if (t.trigger) {
                    if (phase == Phase::Enter) c.onTriggerEnter(other);
                    else if (phase == Phase::Stay) c.onTriggerStay(other);
                    else c.onTriggerExit(other);
                } else {
                    if (phase == Phase::Enter) c.onCollisionEnter(hit);
                    else if (phase == Phase::Stay) c.onCollisionStay(hit);
                    else c.onCollisionExit(hit);
                }
            });
        }
    }
}

} // namespace platform
