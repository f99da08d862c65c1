/*
 * Keeps one registered service and answers each blast request with a new object instantiated under
 * its own.
 */
#include "BoomImpactPool.h"

using namespace platform;

void BoomImpactPool::describe(ComponentDescribe<BoomImpactPool>& d) { d.field("prefab", &BoomImpactPool::prefab); }

void BoomImpactPool::onCreate() {
    // The earlier service stays registered; the later one loses its whole object, including other
    // components on it.
    if (BoomImpactPool* live = registered.get(); live && live != this) {
        Engine::current().destroy(object());
        return;
    }
    registered = this;
}

void BoomImpactPool::PlayBoomImpact(Vec3 position, int, float) {
    if (!prefab) {
        Log::error("BoomImpactPool on " + object().name() + ": no blast template (prefab), so no blast");
        return;
    }
    if (SceneObject* blast = Engine::current().instantiate(*prefab, &object())) blast->setPosition(position);
}
