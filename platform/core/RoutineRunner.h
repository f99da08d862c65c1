#pragma once
#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace platform {

class Component;
class Clock;

// Resumes the started routines once per frame, after the frame steps, when their waits are over.
class RoutineRunner {
public:
    explicit RoutineRunner(Clock& clock) : clock_(clock) {}
    ~RoutineRunner();

    RoutineHandle start(Component& owner, Routine routine);
    void stop(RoutineHandle handle);
    void stopAll(const Component& owner);
    bool running(RoutineHandle handle) const;
    void step();
    size_t count() const;

    // Called by the awaitables of the routine being resumed.
    void suspendCurrent(std::coroutine_handle<> leaf, RoutineWait wait);

private:
    struct Entry {
        uint64_t id;
        Ref<Component> owner;
        Routine root;
        std::coroutine_handle<> leaf;
        RoutineWait wait;
        uint64_t lastFrame = 0;
        bool stopped = false;
        bool finished = false;
    };
    void resume(Entry& e);
    bool due(const Entry& e) const;
    void finish(Entry& e);

    Clock& clock_;
    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
    Entry* running_ = nullptr; // the routine being resumed
};

} // namespace platform
