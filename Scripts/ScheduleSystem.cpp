#include "ScheduleSystem.h"

#include <algorithm>
#include <limits>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

ScheduleSystem::TaskWrapper::TaskWrapper(Action action, std::string desc) {
    AddAction(std::move(action), std::move(desc));
}

void ScheduleSystem::TaskWrapper::AddAction(Action action, std::string desc) {
    actions.emplace_back(std::move(action), std::move(desc));
}

ScheduleSystem& ScheduleSystem::Delay(float time, Action action, std::string desc) {
    float due = m_Timer + time;
    if (m_Running) m_QueuedDuringRun.emplace_back(due, std::move(action), std::move(desc));
    else Queue(due, std::move(action), std::move(desc));
    return *this;
}

void ScheduleSystem::Queue(float due, Action action, std::string desc) {
    // Due times past every one queued (a volley's shots, one after the other) need no search;
    // others are looked for from the newest entry back, where a repeat most likely is.
    if (!(due > m_LatestDue)) {
        auto it = std::find_if(m_Tasks.rbegin(), m_Tasks.rend(), [due](const auto& e) { return e.first == due; });
        if (it != m_Tasks.rend()) {
            it->second.AddAction(std::move(action), std::move(desc));
            return;
        }
    } else {
        m_LatestDue = due;
    }
    TaskWrapper task;
    if (!m_Spare.empty()) {
        task = std::move(m_Spare.back());
        m_Spare.pop_back();
    }
    task.AddAction(std::move(action), std::move(desc));
    m_Tasks.emplace_back(due, std::move(task));
}

void ScheduleSystem::RunSchedule() {
    m_Timer += platform::Time::deltaTime();
    // The entries run are the first ones: the run stops at the first that is not due.
    size_t expired = 0;
    m_Running = true;
    for (auto& [due, task] : m_Tasks) {
        if (m_Timer < due || m_ResetDuringRun) break;
        ++expired;
        for (auto& [action, desc] : task.actions) {
            if (!action) continue; // empty, or what it is tied to is gone
            try {
                action();
            } catch (const std::exception& e) {
                platform::Log::error(desc + " <ScheduleSystem> Exception: " + e.what());
            } catch (...) {
                platform::Log::error(desc + " <ScheduleSystem> Exception: unknown exception");
            }
        }
    }
    m_Running = false;
    if (m_ResetDuringRun) {
        m_ResetDuringRun = false;
        Reset();
        return;
    }
    for (size_t i = 0; i < expired; ++i) {
        m_Tasks[i].second.actions.clear();
        m_Spare.push_back(std::move(m_Tasks[i].second));
    }
    m_Tasks.erase(m_Tasks.begin(), m_Tasks.begin() + static_cast<std::ptrdiff_t>(expired));
    // Actions queued by the actions of this run wait for the next one.
    for (auto& [due, action, desc] : m_QueuedDuringRun) Queue(due, std::move(action), std::move(desc));
    m_QueuedDuringRun.clear();
}

void ScheduleSystem::Reset() {
    // An action that resets its own scheduler stops the run at the next due time; the tables are
    // cleared once the run is over.
    if (m_Running) {
        m_ResetDuringRun = true;
        return;
    }
    m_QueuedDuringRun.clear();
    m_Tasks.clear();
    m_LatestDue = -std::numeric_limits<float>::infinity();
    m_Timer = 0;
}
