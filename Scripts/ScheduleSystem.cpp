#include "ScheduleSystem.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

ScheduleSystem::TaskWrapper::TaskWrapper(Action action, std::string desc) { AddAction(std::move(action), std::move(desc)); }

void ScheduleSystem::TaskWrapper::AddAction(Action action, std::string desc) {
    actions.emplace_back(std::move(action), std::move(desc));
}

ScheduleSystem& ScheduleSystem::Delay(float time, Action action, std::string desc) {
    float due = m_Timer + time;
    auto it = std::find_if(m_Tasks.begin(), m_Tasks.end(), [due](const auto& e) { return e.first == due; });
    if (it != m_Tasks.end()) it->second.AddAction(std::move(action), std::move(desc));
    else m_Tasks.emplace_back(due, TaskWrapper(std::move(action), std::move(desc)));
    return *this;
}

void ScheduleSystem::RunSchedule() {
    m_Timer += platform::Time::deltaTime();
    m_ExpiredTime.clear();
    // Actions queued while this run walks the entries wait for the next run.
    size_t count = m_Tasks.size();
    for (size_t i = 0; i < count; ++i) {
        if (m_Timer < m_Tasks[i].first) break;
        m_ExpiredTime.push_back(m_Tasks[i].first);
        auto actions = m_Tasks[i].second.actions;
        for (auto& [action, desc] : actions) {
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
    for (float due : m_ExpiredTime) {
        auto it = std::find_if(m_Tasks.begin(), m_Tasks.end(), [due](const auto& e) { return e.first == due; });
        if (it != m_Tasks.end()) m_Tasks.erase(it);
    }
}

void ScheduleSystem::Reset() {
    m_Tasks.clear();
    m_ExpiredTime.clear();
    m_Timer = 0;
}
