/*
 * Sets up a pool whose objects are copies of one template, loaded once here; an absent template
 * throws only when a copy is made, not at construction.
 */
#include "Utilities/PrefabPool.h"

using namespace platform;

PrefabPool::PrefabPool(const std::string& path, int presize, int ads)
    : Pool([](Ref<SceneObject> o) { o->setActive(true); }, [](Ref<SceneObject> o) { o->setActive(false); }) {
    PreSize = presize;
    AddSize = ads;
    PoolName = "PrefabPool" + path;
    prefab = Assets::load<Document>(path);
    // The closure holds this, so the pool must keep its address; PoolManager owns it through a
    // unique_ptr.
    Create = [this, path]() -> Ref<SceneObject> {
        if (!prefab) throw std::runtime_error(PoolName + ": no template at '" + path + "'");
        SceneObject* made = Engine::current().instantiate(*prefab);
        if (!made) throw std::runtime_error(PoolName + ": the template cannot be made");
        // A free pooled object is switched off, also when no keep action switches it off.
        made->setActive(false);
        return made;
    };
    CanRelease = [](Ref<SceneObject> o) { return o && !o->activeSelf(); };
}
