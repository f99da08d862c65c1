#include "ScheduleSystem.h"

#include <algorithm>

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
    auto it = std::find_if(m_Tasks.begin(), m_Tasks.end(), [due](const auto& e) { return e.first == due; });
    if (it != m_Tasks.end()) it->second.AddAction(std::move(action), std::move(desc));
    else m_Tasks.emplace_back(due, TaskWrapper(std::move(action), std::move(desc)));
}

void ScheduleSystem::RunSchedule() {
    m_Timer += platform::Time::deltaTime();
    m_ExpiredTime.clear();
    m_Running = true;
    for (auto& [due, task] : m_Tasks) {
        if (m_Timer < due || m_ResetDuringRun) break;
        m_ExpiredTime.push_back(due);
        for (auto& [action, desc] : task.actions) {
            if (!action) continue;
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
    for (float due : m_ExpiredTime) {
        auto it = std::find_if(m_Tasks.begin(), m_Tasks.end(), [due](const auto& e) { return e.first == due; });
        if (it != m_Tasks.end()) m_Tasks.erase(it);
    }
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
    m_ExpiredTime.clear();
    m_Timer = 0;
}
