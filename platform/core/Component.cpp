/*
 * Carries a component's own calls to the engine that runs them: routines, timed calls by name and
 * enabling.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"

namespace platform {

Component::~Component() {
    // Switched on again by a careless hook while its object went, it must not be stepped freed.
    bool queued = startSlot_ >= 0 || stepSlot_[0] >= 0 || stepSlot_[1] >= 0 || stepSlot_[2] >= 0;
    // A slot of 0 or more means that an engine queue still points here. With the slots at -1 the
    // engine is not asked.
    if (queued && Engine::exists()) Engine::current().forget(*this);
}

const std::string& Component::typeName() const { return type_->name; }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag changes first, so the engine sees the new value. Before the component is attached,
    // or on an inactive object, only the flag changes.
    if (object_ && object_->activeInHierarchy()) Engine::current().componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && running_ && object_ && object_->activeInHierarchy(); }

Vec3 Component::position() const { return object_->position(); }
void Component::setPosition(Vec3 p) { object_->setPosition(p); }

RoutineHandle Component::startRoutine(Routine routine) {
    return Engine::current().routines().start(*this, std::move(routine));
}

void Component::stopRoutine(const RoutineHandle& handle) { Engine::current().routines().stop(handle); }
void Component::stopAllRoutines() { Engine::current().routines().stopAll(*this); }

void Component::invoke(std::string_view method, float delay) {
    auto& e = Engine::current();
    // The due time is absolute game time: at 12.0 a delay of 1.5 gives 13.5. The -1 stands where
    // invokeRepeating passes its interval.
    e.timedCalls().add(*this, method, e.clock().time() + delay, -1);
}

void Component::invokeRepeating(std::string_view method, float delay, float interval) {
    auto& e = Engine::current();
    e.timedCalls().add(*this, method, e.clock().time() + delay, interval);
}

void Component::cancelInvoke(std::string_view method) { Engine::current().timedCalls().cancel(*this, method); }
void Component::cancelAllInvokes() { Engine::current().timedCalls().cancelAll(*this); }
bool Component::isInvoking(std::string_view method) const {
    return Engine::current().timedCalls().pending(*this, method);
}

} // namespace platform
