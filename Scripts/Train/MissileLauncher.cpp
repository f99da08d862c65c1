/*
 * Holds each launch behind a countdown, then takes a pooled object, places it and starts its
 * missile.
 */
#include "Train/MissileLauncher.h"

#include "Missile.h"
#include "Utilities/PoolManager.h"

using namespace platform;

void MissileLauncher::Launcher(Vec3 from, Vec3 to, SceneObject* target) {
    t -= Time::deltaTime();
    if (t > 0) return;
    // Restarts from the full chillDown, 5 by default; time overshot below zero is not carried
    // over.
    t = chillDown;
    PoolManager& pools = PoolManager::Required();
    SceneObject& made = pools.GetObject("Missile3");
    made.setPosition(from);
    Missile* missile = made.getComponent<Missile>();
    if (!missile) {
        pools.Release("Missile3", &made);
        throw std::runtime_error("MissileLauncher: the template Missile3 has no Missile on its root");
    }
    missile->Play(from, to, target);
}
