#pragma once
#include <vector>

#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavigationSystem.h"
#include "support/EngineFixture.h"

// An engine with a nav mesh to walk on: by default a 60 x 60 open map around the origin.
class NavTest : public EngineTest {
protected:
    platform::NavigationSystem& nav() { return engine->system<platform::NavigationSystem>(); }

    platform::NavMeshSurface& surface(platform::NavRect area = {{0, 0}, {60, 60}},
                                      std::vector<platform::NavRect> obstacles = {}) {
        auto& map = make("map");
        map.setActive(false); // the fields are in before the mesh is baked at creation
        auto* s = map.addComponent<platform::NavMeshSurface>();
        s->area = area;
        s->obstacles = std::move(obstacles);
        map.setActive(true);
        return *s;
    }

    platform::NavAgent& agent(platform::Vec2 at, float speed = 4) {
        auto& o = make("agent");
        o.setPosition(platform::Vec3(at));
        auto* a = o.addComponent<platform::NavAgent>();
        a->setSpeed(speed);
        a->setAcceleration(40);
        return *a;
    }

    static platform::Vec2 at(const platform::NavAgent& a) { return a.object().position().xy(); }

    // Runs frames until the agent is within reach of the point or the time is up.
    bool walkTo(platform::NavAgent& a, platform::Vec2 goal, double seconds, float reach = 0.3f) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            frames(1);
            if (distance(at(a), goal) <= reach) return true;
        }
        return false;
    }
};
