/*
 * Sets up a pool of unit copies that hands out each copy's UnitInfo but switches its whole object
 * on and off; an absent template throws only when a copy is made.
 */
#include "Utilities/UnitPool.h"

using namespace platform;

UnitPool::UnitPool(const std::string& path, int presize, int ads)
    : Pool([](Ref<UnitInfo> u) { u->object().setActive(true); }, [](Ref<UnitInfo> u) { u->object().setActive(false); }) {
    PreSize = presize;
    AddSize = ads;
    PoolName = "UnitPool " + path;
    prefab = Assets::load<Document>(path);
    Create = [this, path]() -> Ref<UnitInfo> {
        if (!prefab) throw std::runtime_error(PoolName + ": no template at '" + path + "'");
        SceneObject* made = Engine::current().instantiate(*prefab);
        if (!made) throw std::runtime_error(PoolName + ": the template cannot be made");
        auto* unit = made->getComponent<UnitInfo>();
        // The copy already exists by now, so it is destroyed before the throw; otherwise every
        // failed attempt would leave one behind.
        if (!unit) {
            Engine::current().destroy(*made);
            throw std::runtime_error(PoolName + ": the template has no UnitInfo");
        }
        // A free pooled object is switched off, also when no keep action switches it off.
        made->setActive(false);
        return unit;
    };
    CanRelease = [](Ref<UnitInfo> u) { return u && !u->object().activeSelf(); };
}
