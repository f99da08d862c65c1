/*
 * Holds calls by method name and runs those whose due time has come. Cancelling only marks an
 * entry; run removes marked ones at its end, so the indices it gathered hold while called methods
 * add or cancel calls. Owners are held as handles, and a call whose owner is gone is dropped when
 * it falls due.
 */
#include "platform/core/TimedCalls.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/ReusedMemory.h"

namespace platform {
namespace {
// Sums of frame times drift by far less than this from the whole numbers they stand for.
constexpr double kSlack = 1e-6;
} // namespace

TimedCalls::TimedCalls() {
    calls_.reserve(kRoomForCalls);
    due_.reserve(kRoomForCalls);
}

void TimedCalls::add(Component& owner, std::string_view method, double due, double interval) {
    calls_.push_back({Ref<Component>(&owner), std::pmr::string(method, &reusedMemory()), due, interval, nextOrder_++});
}

void TimedCalls::cancel(const Component& owner, std::string_view method) {
    for (auto& c : calls_)
        if (c.owner.id() == owner.handleId() && c.method == method) c.cancelled = true;
}

void TimedCalls::cancelAll(const Component& owner) {
    for (auto& c : calls_)
        if (c.owner.id() == owner.handleId()) c.cancelled = true;
}

bool TimedCalls::pending(const Component& owner, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.owner.id() == owner.handleId() && c.method == method;
    });
}

size_t TimedCalls::count() const {
    return static_cast<size_t>(
        std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return !c.cancelled && c.owner; }));
}

void TimedCalls::run(double now) {
    due_.clear();
    // With due 2.0 and now 1.9999995 the call runs in this frame, not the next.
    for (size_t i = 0; i < calls_.size(); ++i)
        if (!calls_[i].cancelled && calls_[i].due <= now + kSlack) due_.push_back(i);
    std::sort(due_.begin(), due_.end(), [this](size_t a, size_t b) {
        if (calls_[a].due != calls_[b].due) return calls_[a].due < calls_[b].due;
        return calls_[a].order < calls_[b].order;
    });
    // Calls added while running get appended; indices of the due ones stay valid.
    for (size_t i : due_) {
        Call& call = calls_[i];
        // A call made earlier in this run may have cancelled it.
        if (call.cancelled) continue;
        Component* owner = call.owner.get();
        if (!owner) {
            call.cancelled = true;
            continue;
        }
        // Settled before the call, since the reference may dangle once the method adds calls. The
        // next due time counts from the last one, not from now: due 1.0 with interval 0.5, run at
        // 1.2, gives 1.5. An entry is called at most once per run, and an interval of 0 still
        // moves on by 1e-6.
        if (call.interval < 0) call.cancelled = true;
        else call.due += std::max(call.interval, 1e-6);
        // The vector may grow during the call.
        const std::pmr::string method(call.method, &reusedMemory());
        Engine::current().guard(*owner, [&] {
            if (!callMethod(*owner, method))
                Log::error("Trying to call the method '" + std::string(method) + "' of " + owner->typeName() +
                           ", which it does not have");
        });
    }
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.cancelled; }), calls_.end());
}

} // namespace platform
