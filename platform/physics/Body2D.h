#pragma once
#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/core/Maths.h"
#include "platform/physics/SimulatedBodyPtr.h"

namespace platform {

enum class BodyType2D { Dynamic, Kinematic, Static };

inline constexpr EnumName<BodyType2D> kBodyType2DNames[] = {
    {BodyType2D::Dynamic, "Dynamic"}, {BodyType2D::Kinematic, "Kinematic"}, {BodyType2D::Static, "Static"}};
constexpr std::span<const EnumName<BodyType2D>> EnumNamesOf(BodyType2D) { return kBodyType2DNames; }

// A 2D physics body: the colliders on its object and below it (down to the next Body2D) move
// with it. A dynamic body is moved by the simulation, which writes its pose back to the object;
// a kinematic one by its velocity or by game code writing its transform (a teleport at the next
// physics step); a static one only by game code. While the component is off, or its object
// inactive, the body and its colliders take no part in physics.
//
// fullKinematicContacts: Box2D makes contacts only where one body is dynamic. A kinematic or
// static body with this option also touches kinematic and static colliders: after each step
// the world queries Box2D's broad phase around each of its fixtures and tests the candidates
// with Box2D's own shape tests, feeding the pairs into the same enter/stay/exit bookkeeping.
// It costs one broad-phase query per fixture per step and a shape test per collider found, so
// keep it to a few bodies (a camera's view, a train car).
//
// continuous: on a dynamic body, Box2D's bullet sweep against every other solid body. On any
// body, the world also sweeps its shape from where the previous step (or setPosition) left it to
// where it ends the step, and reports the trigger contacts it crossed on the way.
class Body2D : public Component {
public:
    BodyType2D type() const { return type_; }
    void setType(BodyType2D type);
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    // The body's position in the plane: its object's x and y. Setting it moves the object
    // (z kept) and the body at once, and the next sweep of a continuous body starts there.
    Vec2 position() const;
    void setPosition(Vec2 position);

    // A body with fixed rotation never turns: its angular velocity stays 0.
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool fixed);
    // Scales the world's gravity for this body; 0 (the default) ignores gravity.
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    // Mass of a dynamic body, spread over its colliders' areas; must be above 0.
    float mass() const { return mass_; }
    void setMass(float mass);
    float linearDamping() const { return linearDamping_; }
    void setLinearDamping(float damping);
    bool continuous() const { return continuous_; }
    void setContinuous(bool continuous);
    bool fullKinematicContacts() const { return fullKinematicContacts_; }
    void setFullKinematicContacts(bool on) { fullKinematicContacts_ = on; }

    // In the world: enabled, on an active object.
    bool isSimulated() const { return sim_ != nullptr; }

    Body2D();
    ~Body2D() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    static void describe(ComponentDescribe<Body2D>& d);

private:
    friend class PhysicsWorld;
    // Hands the settings to a new Box2D body; values a document set out of range are logged
    // and replaced by the defaults.
    void applySettings();
    // Logs a refused value, once per body and setting.
    void refuse(const char* what, const char* rule) const;

    BodyType2D type_ = BodyType2D::Dynamic;
    Vec2 velocity_;
    float angularVelocity_ = 0; // degrees per second
    bool fixedRotation_ = false;
    float gravityScale_ = 0;
    float mass_ = 1;
    float linearDamping_ = 0;
    bool continuous_ = false;
    bool fullKinematicContacts_ = false;
    SimulatedBodyPtr sim_;
    mutable std::vector<std::string_view> refused_; // the settings refused so far
};

} // namespace platform
