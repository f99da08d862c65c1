/*
 * Runs coroutines on behalf of the components that started them, resuming each when its wait is
 * over. resume() puts the entry in running_, and an awaiter that suspends reaches
 * suspendCurrent(), which records there the innermost coroutine and its wait; step() later tests
 * that wait and resumes that leaf. The entry owns the root routine. Finished entries are only
 * marked, and erased at the end of step(), so that loops over entries_ keep their indices while
 * routines run.
 */
#include "platform/core/RoutineRunner.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace platform {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    // Handing back the parent's handle resumes it directly, without nesting another resume() call.
    // A root has no parent, so control returns to the runner.
    if (auto c = h.promise().continuation) return c;
    return std::noop_coroutine();
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
    Engine::current().routines().suspendCurrent(h, std::move(wait));
}

WaitAwaiter nextFrame() { return {RoutineWait{RoutineWait::Kind::NextFrame, 0, {}}}; }

WaitAwaiter waitSeconds(double gameSeconds) {
    // The end is fixed when the awaiter is made: at clock 10, waitSeconds(2) ends at 12 even if it
    // is awaited later.
    return {RoutineWait{RoutineWait::Kind::GameSeconds, Engine::current().clock().time() + gameSeconds, {}}};
}

WaitAwaiter waitRealSeconds(double realSeconds) {
    return {RoutineWait{RoutineWait::Kind::RealSeconds, Engine::current().clock().realTime() + realSeconds, {}}};
}

WaitAwaiter waitUntil(std::function<bool()> condition) {
    return {RoutineWait{RoutineWait::Kind::Until, 0, std::move(condition)}};
}

RoutineRunner::~RoutineRunner() = default;

void RoutineRunner::suspendCurrent(std::coroutine_handle<> leaf, RoutineWait wait) {
    Entry* e = running_;
    if (!e) return; // resumed outside the runner: the routine simply stays suspended
    e->leaf = leaf;
    e->wait = std::move(wait);
}

RoutineHandle RoutineRunner::start(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = &owner;
    entry->leaf = routine.handle();
    entry->root = std::move(routine);
    // The entry lives on the heap, so this reference survives entries_ growing when the first step
    // starts other routines.
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    resume(e);
    return {e.id};
}

void RoutineRunner::resume(Entry& e) {
    // A routine may start another during its own step. Without restoring the outer entry, the
    // outer routine's next wait would not be recorded on it.
    Entry* outer = running_;
    running_ = &e;
    e.lastFrame = clock_.frameCount();
    e.leaf.resume();
    running_ = outer;
    if (e.root.done()) finish(e);
    else if (e.stopped) e.finished = true;
    if (e.finished) e.root = Routine(); // frees the frame
}

void RoutineRunner::finish(Entry& e) {
    e.finished = true;
    // An exception that leaves the root is held in its promise, so it must be read before resume()
    // frees the frame.
    if (auto err = e.root.handle().promise().error) {
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& ex) {
            Engine::current().logException(e.owner.get(), std::string("in a routine: ") + ex.what());
        } catch (...) {
            Engine::current().logException(e.owner.get(), "in a routine: unknown exception");
        }
    }
}

void RoutineRunner::stop(RoutineHandle handle) {
    for (auto& e : entries_) {
        if (e->id != handle.id || e->finished) continue;
        e->stopped = true;
        // A coroutine must not be destroyed while it executes: the running one is only marked, and
        // resume() frees it once it has suspended.
        if (e.get() != running_) {
            e->finished = true;
            e->root = Routine();
        }
    }
}

void RoutineRunner::stopAll(const Component& owner) {
    for (auto& e : entries_) {
        if (e->finished || e->owner.id() != owner.handleId()) continue;
        e->stopped = true;
        if (e.get() != running_) {
            e->finished = true;
            e->root = Routine();
        }
    }
}

bool RoutineRunner::running(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->id == handle.id && !e->finished; });
}

size_t RoutineRunner::count() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished; });
}

bool RoutineRunner::due(const Entry& e) const {
    switch (e.wait.kind) {
    case RoutineWait::Kind::NextFrame: return clock_.frameCount() > e.lastFrame;
    // The tolerance absorbs rounding in the clock: a time of 1.9999999995 already ends a wait
    // until 2.
    case RoutineWait::Kind::GameSeconds: return clock_.time() + 1e-9 >= e.wait.until;
    case RoutineWait::Kind::RealSeconds: return clock_.realTime() + 1e-9 >= e.wait.until;
    // An empty condition counts as met, since calling an empty std::function throws.
    case RoutineWait::Kind::Until: return !e.wait.condition || e.wait.condition();
    }
    return true;
}

void RoutineRunner::step() {
    // Routines started during this pass already ran their first step.
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.finished || e.lastFrame == clock_.frameCount()) continue;
        // With its owner gone the routine is not resumed; destroying the frame still runs the
        // destructors of its locals.
        if (!e.owner) {
            e.finished = true;
            e.root = Routine();
            continue;
        }
        if (due(e)) resume(e);
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->finished; }),
                   entries_.end());
}

} // namespace platform
