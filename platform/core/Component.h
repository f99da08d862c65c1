#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/core/Maths.h"
#include "platform/core/ReusedMemory.h"
#include "platform/core/Routine.h"

namespace platform {

class SceneObject;
class Collider2D;
struct Collision2D;
template <class Base>
struct TypeInfoT;
using ComponentType = TypeInfoT<class Component>;

// The steps a component takes part in; worked out from the hooks its type overrides.
enum StepFlags : uint32_t {
    kStepFixed = 1u << 0,
    kStepFrame = 1u << 1,
    kStepAfterFrame = 1u << 2,
};

// The contact hooks a component type overrides: contacts are told only to those, so that a
// swarm's pairs do not cost a call of every empty hook on each side at every step.
enum ContactHookFlags : uint32_t {
    kTriggerEnterHook = 1u << 0,
    kTriggerStayHook = 1u << 1,
    kTriggerExitHook = 1u << 2,
    kCollisionEnterHook = 1u << 3,
    kCollisionStayHook = 1u << 4,
    kCollisionExitHook = 1u << 5,
};

// A piece of behaviour or data on a scene object. The engine calls the hooks in this order:
// onCreate (once, when the object is first active), onEnable, onStart (once, before the first
// frame step), onFixedStep (each physics step), onFrame, onAfterFrame, onDisable, onDestroy.
// Within a step, components run in the order they were enabled; a type that declares
//   static constexpr int kStepOrder = -10;
// runs before every type of a higher order (the default is 0), in each of the three steps.
// An exception escaping a hook is logged at exception level and the loop goes on.
class Component : public Tracked, public InReusedMemory {
public:
    Component() = default;
    ~Component() override;

    SceneObject& object() const { return *object_; }
    const ComponentType& type() const { return *type_; }
    const std::string& typeName() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Shortcuts to the object's transform and components.
    Vec3 position() const;
    void setPosition(Vec3 p);
    template <class T>
    T* getComponent() const;

    // Hooks (public so that the type registry can tell which ones a type overrides).
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onFixedStep() {}
    virtual void onFrame() {}
    virtual void onAfterFrame() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider2D&) {}
    virtual void onTriggerStay(Collider2D&) {}
    virtual void onTriggerExit(Collider2D&) {}
    virtual void onCollisionEnter(const Collision2D&) {}
    virtual void onCollisionStay(const Collision2D&) {}
    virtual void onCollisionExit(const Collision2D&) {}

    // Routines owned by this component: the first step runs inside this call. They stop when
    // the object is deactivated or destroyed.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(const RoutineHandle& handle);
    void stopAllRoutines();

    // Calls of a registered method by name on game time (scaled); cancelled by name.
    void invoke(std::string_view method, float delay);
    void invokeRepeating(std::string_view method, float delay, float interval);
    void cancelInvoke(std::string_view method);
    void cancelAllInvokes();
    bool isInvoking(std::string_view method) const;

private:
    friend class Engine;
    friend class SceneObject;
    SceneObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false; // enable ran and disable did not yet
    bool started_ = false;
    bool destroyPending_ = false;
    int32_t stepSlot_[3] = {-1, -1, -1};
    int32_t startSlot_ = -1; // its place in the engine's start queue while it waits there
};

} // namespace platform
