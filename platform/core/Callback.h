#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Handle.h"
#include "platform/core/ReusedMemory.h"

namespace platform {

// A call that one object keeps for another: a listener, a change callback, a completion. It is
// tied to an engine thing and does nothing once that thing is destroyed, so whoever holds it can
// never call into a destroyed object, whether or not the target left in time.
//   Callback<float>{this, &Hud::HealthChanged}   a method of an engine thing (or of an interface
//                                                  that one implements), tied to that thing
//   Callback<>{owner, [this] { ... }}             any callable, tied to the thing `owner`
// A method callback equals another of the same target and method (so a holder can remove it
// again); a callable one equals only its copies. Its call lives in the engine's reused memory, so
// that one made in play (a delayed hit, a tween's completion) allocates nothing once warm;
// copies share it.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class C>
    Callback(T* target, void (C::*method)(Args...))
        : owner_(idOf(target)), call_(target ? makeReused<Method<C>>(target, method) : nullptr) {
        static_assert(std::is_base_of_v<C, T>, "the method must belong to the target's type");
    }

    template <class F, class = std::enable_if_t<std::is_invocable_v<std::decay_t<F>&, Args...>>>
    Callback(const Tracked& owner, F&& f)
        : owner_(owner.handleId()), call_(makeReused<Callable<std::decay_t<F>>>(std::forward<F>(f))) {}

    // Set, and what it is tied to still lives.
    explicit operator bool() const { return call_ && Liveness::alive(owner_); }
    // Makes the call; false (and nothing done) when not set or when its thing is gone. What the
    // call throws reaches the caller.
    bool operator()(Args... args) const {
        if (!*this) return false;
        call_->call(args...);
        return true;
    }
    bool operator==(const Callback& other) const {
        if (call_ == other.call_) return true;
        return call_ && other.call_ && owner_ == other.owner_ && call_->sameAs(*other.call_);
    }

private:
    struct Call {
        virtual ~Call() = default;
        virtual void call(Args... args) const = 0;
        virtual bool sameAs(const Call& other) const = 0;
    };
    template <class T>
    struct Method final : Call {
        Method(T* t, void (T::*m)(Args...)) : target(t), method(m) {}
        void call(Args... args) const override { (target->*method)(args...); }
        bool sameAs(const Call& other) const override {
            const auto* o = dynamic_cast<const Method*>(&other);
            return o && o->target == target && o->method == method;
        }
        T* target;
        void (T::*method)(Args...);
    };
    template <class F>
    struct Callable final : Call {
        explicit Callable(F f) : f(std::move(f)) {}
        void call(Args... args) const override { f(args...); }
        bool sameAs(const Call&) const override { return false; }
        mutable F f;
    };
    template <class T>
    static HandleId idOf(T* target) {
        const Tracked* t = trackedOf(target);
        return t ? t->handleId() : HandleId{};
    }

    HandleId owner_;
    std::shared_ptr<const Call> call_;
};

} // namespace platform
