#pragma once
#include <stdexcept>
#include <string>

#include "Utilities/Pool.h"
#include "platform/core/Engine.h"

// A pool of copies of a template, handed out as E: the copy's object itself or a component
// of it. Copies are switched on while in use and off while free. The pool holds handles:
// the objects belong to their scene (or to the kept set), and ones destroyed with a scene
// drop out of the pool.
template <class E>
class TemplatePool : public Pool<platform::Ref<E>> {
public:
    using Element = platform::Ref<E>;

    TemplatePool(std::string poolName, const std::string& path, int presize, int ads)
        : Pool<Element>([](Element e) { objectOf(*e).setActive(true); },
                        [](Element e) { objectOf(*e).setActive(false); }) {
        this->PreSize = presize;
        this->AddSize = ads;
        this->PoolName = std::move(poolName);
        prefab = platform::Assets::load<platform::Document>(path);
        this->Create = [this, path]() -> Element {
            if (!prefab) throw std::runtime_error(this->PoolName + ": no template at '" + path + "'");
            platform::SceneObject* made = platform::Engine::current().instantiate(*prefab);
            if (!made) throw std::runtime_error(this->PoolName + ": the template cannot be made");
            E* element = elementOf(*made);
            if (!element) {
                platform::Engine::current().destroy(*made);
                throw std::runtime_error(this->PoolName + ": the template lacks the pooled component");
            }
            // A free pooled object is switched off, also when no keep action switches it off.
            made->setActive(false);
            return element;
        };
        this->CanRelease = [](Element e) { return e && !objectOf(*e).activeSelf(); };
    }
    TemplatePool(const TemplatePool&) = delete;
    TemplatePool& operator=(const TemplatePool&) = delete;

    // Stops what runs on over time for every object of the pool, free ones too: routines, timed
    // calls and tweens.
    void StopActivities() {
        for (const auto* list : {&this->FreeList, &this->UsedList})
            for (const Element& e : *list)
                if (E* element = e.get()) platform::Engine::current().stopActivities(objectOf(*element));
    }

    platform::TemplateRef prefab;

private:
    static platform::SceneObject& objectOf(E& e) {
        if constexpr (std::is_same_v<E, platform::SceneObject>) return e;
        else return e.object();
    }
    static E* elementOf(platform::SceneObject& o) {
        if constexpr (std::is_same_v<E, platform::SceneObject>) return &o;
        else return o.getComponent<E>();
    }
};
