#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "platform/physics/Body2D.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/EngineFixture.h"

// Writes every contact call its object receives as "receiver call other",
// for example "zone triggerEnter player".
struct ContactLog : platform::Component {
    std::vector<std::string>* sink = nullptr;
    platform::Collision2D lastCollision;

    void note(const char* call, const platform::Collider2D& other) {
        sink->push_back(object().name() + " " + call + " " + other.object().name());
    }
    void noteCollision(const char* call, const platform::Collision2D& c) {
        lastCollision = c;
        note(call, *c.otherCollider);
    }
    void onTriggerEnter(platform::Collider2D& o) override { note("triggerEnter", o); }
    void onTriggerStay(platform::Collider2D& o) override { note("triggerStay", o); }
    void onTriggerExit(platform::Collider2D& o) override { note("triggerExit", o); }
    void onCollisionEnter(const platform::Collision2D& c) override { noteCollision("collisionEnter", c); }
    void onCollisionStay(const platform::Collision2D& c) override { noteCollision("collisionStay", c); }
    void onCollisionExit(const platform::Collision2D& c) override { noteCollision("collisionExit", c); }
};

// An engine whose every frame after the first runs exactly one physics step of 0.02 s.
class PhysicsTest : public EngineTest {
protected:
    std::vector<std::string> calls;

    PhysicsTest() {
        backend.setFrameSeconds(platform::Clock::kFixedStep);
        frames(1); // the first frame has no time, so no step
    }
    // The engine goes first: its objects' last exit calls still write to `calls`.
    ~PhysicsTest() override { engine.reset(); }

    void steps(int n) { frames(n); }
    platform::PhysicsWorld& world() { return engine->system<platform::PhysicsWorld>(); }

    // An object at a point that logs its contact calls.
    platform::SceneObject& object(std::string name, platform::Vec2 at, platform::SceneObject* parent = nullptr) {
        platform::SceneObject& o = make(std::move(name), parent);
        o.setPosition({at.x, at.y, 0});
        o.addComponent<ContactLog>()->sink = &calls;
        return o;
    }
    platform::Body2D& body(platform::SceneObject& o, platform::BodyType2D type) {
        auto* b = o.addComponent<platform::Body2D>();
        b->setType(type);
        return *b;
    }
    platform::CircleCollider2D& circle(platform::SceneObject& o, float radius, bool trigger = false) {
        auto* c = o.addComponent<platform::CircleCollider2D>();
        c->setRadius(radius);
        c->setTrigger(trigger);
        return *c;
    }
    platform::BoxCollider2D& box(platform::SceneObject& o, platform::Vec2 size, bool trigger = false) {
        auto* c = o.addComponent<platform::BoxCollider2D>();
        c->setSize(size);
        c->setTrigger(trigger);
        return *c;
    }
    // The calls since the last look, then forgotten.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(calls);
        return out;
    }
    size_t count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }
};
