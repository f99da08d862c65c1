#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Until } kind = Kind::NextFrame;
    double until = 0;                // game or real clock value that ends the wait
    std::function<bool()> condition; // Kind::Until
};

// A resumable per-frame routine (a C++20 coroutine). Write it as a function returning Routine
// that co_awaits nextFrame(), waitSeconds(s), waitRealSeconds(s), waitUntil(pred) or another Routine.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation; // the routine that awaits this one
        std::exception_ptr error;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { destroy(); }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;

    bool valid() const { return bool(h_); }
    bool done() const { return !h_ || h_.done(); }
    Handle handle() const { return h_; }

    // Awaiting a routine runs it as a child: it starts at once and the parent goes on when it ends.
    struct ChildAwaiter {
        Routine& child;
        bool await_ready() { return child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) {
            child.h_.promise().continuation = parent;
            return child.h_;
        }
        void await_resume() {
            if (child.h_ && child.h_.promise().error) std::rethrow_exception(child.h_.promise().error);
        }
    };
    ChildAwaiter operator co_await() & { return {*this}; }
    ChildAwaiter operator co_await() && { return {*this}; }

private:
    void destroy() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// Handle of a started routine; stop it with Component::stopRoutine.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Awaitables; they record the wait on the routine runner of the current engine.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};
WaitAwaiter nextFrame();
WaitAwaiter waitSeconds(double gameSeconds);
WaitAwaiter waitRealSeconds(double realSeconds);
WaitAwaiter waitUntil(std::function<bool()> condition);

} // namespace platform
