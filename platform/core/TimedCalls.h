#pragma once
#include <cstdint>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"

namespace platform {

class Component;

// Delayed and repeating calls of components' registered methods by name, on game time. The
// names are kept in reused memory, so that calls made and run once warm allocate nothing.
class TimedCalls {
public:
    TimedCalls();
    void add(Component& owner, std::string_view method, double due, double interval);
    void cancel(const Component& owner, std::string_view method);
    void cancelAll(const Component& owner);
    bool pending(const Component& owner, std::string_view method) const;
    // Calls still to come, of every owner that lives.
    size_t count() const;
    // Runs the calls that are due at game time now, in order of their due time.
    void run(double now);

private:
    // Room for the calls of a busy battle: the first frame with more to come, or more due at
    // once, than any before allocates nothing.
    static constexpr size_t kRoomForCalls = 256;
    struct Call {
        Ref<Component> owner;
        std::pmr::string method;
        double due;
        double interval; // below 0: once
        uint64_t order;
        bool cancelled = false;
    };
    std::vector<Call> calls_;
    std::vector<size_t> due_; // the calls a run makes, kept so that runs allocate nothing once warm
    uint64_t nextOrder_ = 0;
};

} // namespace platform
