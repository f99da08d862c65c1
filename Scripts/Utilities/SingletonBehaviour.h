#pragma once
#include "platform/core/Engine.h"

// A component manager that lives with its scene. A second instance removes only itself;
// the handle reads empty once the registered instance's object is destroyed.
template <class T>
class SingletonBehaviour : public platform::Component {
public:
    static T* Singleton() { return _singleton.get(); }

    void onCreate() final { RegisterInstance(); }

protected:
    // Run at creation. Overrides call this first and go on with their own work, even when it
    // has just removed this component as a duplicate.
    virtual void RegisterInstance() {
        if (_singleton) {
            platform::Engine::current().destroy(*this);
            return;
        }
        _singleton = static_cast<T*>(this);
    }
    // The editor's reset of the component; empties the handle.
    virtual void EditorReset() { _singleton = nullptr; }

private:
    static inline platform::Ref<T> _singleton;
};
