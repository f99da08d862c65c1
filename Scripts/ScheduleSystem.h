#pragma once
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/Callback.h"

// An owner's queue of delayed actions on a clock of its own, advanced by the scaled frame time.
// Entries keep the order in which their due times were first added; a run stops at the first
// entry that is not due yet, so a short delay queued after a longer pending one waits for it.
// An action is tied to an engine thing (its owner, as a rule): once that thing is gone the
// action is skipped, as an empty one is.
class ScheduleSystem {
public:
    using Action = platform::Callback<>;

    struct TaskWrapper {
        std::vector<std::pair<Action, std::string>> actions;
        TaskWrapper() = default;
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
    // The emptied lists of entries that ran, for the next entries: queueing allocates nothing
    // once the queue has been as long as it gets.
    std::vector<TaskWrapper> m_Spare;
};
