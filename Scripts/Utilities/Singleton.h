#pragma once
#include "platform/core/Engine.h"

// A component manager that survives every scene load: the first instance registers and is
// kept; a later copy removes its whole object at creation. Derived classes initialise in OnAwake.
template <class T>
class Singleton : public platform::Component {
public:
    // The registered instance, or nothing; never creates one.
    static T* GetInstance() { return s_Instance.get(); }
    virtual void OnAwake() {}

    void onCreate() final {
        auto& engine = platform::Engine::current();
        if (s_Instance) {
            engine.destroy(object());
            return;
        }
        s_Instance = static_cast<T*>(this);
        engine.keepAcrossLoads(object());
        OnAwake();
    }

private:
    static inline platform::Ref<T> s_Instance;
};

// A plain process-wide object, made when its type is first used.
template <class T>
class SingletonNoMB {
public:
    static T& GetInstance() {
        static T s_Instance;
        return s_Instance;
    }
};
