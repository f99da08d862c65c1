#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Maths.h"
#include "platform/core/PoseWatch.h"
#include "platform/physics/SimulatedBodyPtr.h"

class b2Fixture;

namespace platform {

class Body2D;
class ColliderShape;
class ShapeFrame;

// A 2D collider: an outline on its object, rotated and scaled with it. It belongs to the
// nearest Body2D on its object or its ancestors; without one it gets a static body of its own.
// It takes part in physics while it is enabled, its object is active, and its body (if it has a
// Body2D) is enabled too. The body is looked for when the collider is switched on and when
// bodies come and go; a collider moved under another body changes body at its next switching on,
// or when the body it is on goes.
// Its contacts reach the enabled components of its object and, when that is a different object,
// of its body's object: onTriggerEnter/Stay/Exit when either side is a trigger,
// onCollisionEnter/Stay/Exit otherwise.
//
// Switching a collider off (disabling it, deactivating or destroying its object) ends its
// contacts at once: the other side gets the exit call, and so does its own object while it is
// still active. A collider switched on where it already overlaps gets the enter call at the
// next physics step.
class Collider2D : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    // Centre of the outline in the object's local space.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    // The nearest Body2D on the object or its ancestors; none when the collider has its own
    // static body.
    Body2D* attachedBody() const;
    const std::string& tag() const;
    int layer() const;
    // Taking part in physics now.
    bool isSimulated() const { return fixture_ != nullptr; }

    // The outline where the object stands now, in world coordinates; false when it is empty
    // or not finite.
    bool worldShape(ColliderShape& out) const;

    Collider2D();
    ~Collider2D() override;
    void onEnable() override;
    void onDisable() override;

protected:
    // The outline in the frame given, from the object's local space.
    virtual bool buildShape(const ShapeFrame& frame, ColliderShape& out) const = 0;
    // Subclasses call this when a value of their outline changed.
    void outlineChanged();
    template <class T>
    static void describeCommon(ComponentDescribe<T>& d) {
        d.field("isTrigger", &Collider2D::isTrigger_).field("offset", &Collider2D::offset_);
    }

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    struct LocalPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        bool operator==(const LocalPose& o) const;
    };

    bool isTrigger_ = false;
    Vec2 offset_;
    // Kept by the world while the collider takes part in physics.
    SimulatedBody* body_ = nullptr;
    SimulatedBodyPtr ownBody_;
    b2Fixture* fixture_ = nullptr;
    size_t slot_ = 0;      // index in its body's collider list
    uint32_t epoch_ = 0;   // changes each time the collider enters the world
    int filterLayer_ = -1; // the object's layer its fixture was filtered with
    // Local poses of the objects from the collider's up to its body's (not included): a change
    // moves the outline on the body, which Box2D can only take as a new fixture.
    std::vector<LocalPose> chain_;
    // The collider's object and those of its chain: a change to one flags the body's colliders.
    PoseWatch chainWatch_;
    bool badShapeLogged_ = false;
    bool badLayerLogged_ = false;
};

} // namespace platform
