#pragma once
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// An owner's queue of delayed actions on a clock of its own, advanced by the scaled frame time.
// Entries keep the order in which their due times were first added; a run stops at the first
// entry that is not due yet, so a short delay queued after a longer pending one waits for it.
class ScheduleSystem {
public:
    using Action = std::function<void()>;

    struct TaskWrapper {
        std::vector<std::pair<Action, std::string>> actions;
        TaskWrapper(Action action, std::string desc = "[Unknown]");
        void AddAction(Action action, std::string desc = "[Unknown]");
    };

    ScheduleSystem& Delay(float time, Action action, std::string desc = "[Unknown]");
    // One tick; the owner calls it once per frame.
    void RunSchedule();
    // Drops every pending action and restarts the clock.
    void Reset();

    float Timer() const { return m_Timer; }
    size_t PendingCount() const { return m_Tasks.size(); }

private:
    void Queue(float due, Action action, std::string desc);

    // Insertion-ordered map from due time (exact float keys) to its actions.
    std::vector<std::pair<float, TaskWrapper>> m_Tasks;
    // At or above every due time in m_Tasks.
    float m_LatestDue = -std::numeric_limits<float>::infinity();
    float m_Timer = 0;
    // Delays queued by an action while a run walks the entries; they join after the run.
    bool m_Running = false;
    bool m_ResetDuringRun = false;
    std::vector<std::tuple<float, Action, std::string>> m_QueuedDuringRun;
};
