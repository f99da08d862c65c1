#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Maths.h"
#include "platform/core/PoseWatch.h"
#include "platform/core/ReusedMemory.h"
#include "platform/core/SceneObjectList.h"

namespace platform {

struct Scene;

// A scene object: name, tag, layer, activation, a transform in a parent/child tree, and components.
// Created and destroyed through the Engine; destruction takes effect at the end of the frame.
class SceneObject final : public Tracked, public InReusedMemory {
public:
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    // Physics layer 0..15, for collision filters.
    int layer() const { return layer_; }
    void setLayer(int layer) {
        if (layer == layer_) return;
        layer_ = layer;
        changed();
    }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Tree. Reparenting keeps the world position when keepWorld is set.
    SceneObject* parent() const { return parent_; }
    const SceneObjectList& children() const { return children_; }
    void setParent(SceneObject* parent, bool keepWorld = true);
    Scene* scene() const { return scene_; }
    SceneObject* findChild(std::string_view name) const;
    bool isDestroyPending() const { return destroyPending_; }

    // Transform: local position, rotation and scale relative to the parent; z is kept.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { assign(localPosition_, p); }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat r) { assign(localRotation_, r); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { assign(localScale_, s); }
    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat r);
    // Product of the scales up the tree (exact without rotated non-uniform parents).
    Vec3 lossyScale() const;
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    // Components. Lookups match the type or any type derived from it, interfaces included; lists
    // of them may use any allocator.
    template <class T>
    T* addComponent();
    Component* addComponent(const ComponentType& type);
    template <class T>
    T* getComponent() const;
    template <class T, class Alloc>
    void getComponents(std::vector<T*, Alloc>& out) const;
    // This object, then its ancestors.
    template <class T>
    T* getComponentInParent() const;
    // This object, then its descendants depth first (inactive ones only when asked).
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T, class Alloc>
    void getComponentsInChildren(std::vector<T*, Alloc>& out, bool includeInactive = false) const;
    const ComponentList& components() const { return components_; }

private:
    friend class Engine;
    friend class PoseWatch;
    friend struct SceneObjectSlot;
    SceneObject() = default;
    // Tells the watchers that the local pose, parent or layer changed. Game code writes many
    // poses every frame unchanged (a facing set again), which nobody needs to hear of.
    void changed() {
        if (watchers_) tellWatchers();
    }
    template <class T>
    void assign(T& field, T value) {
        bool differs = !exactly(field, value);
        field = value;
        if (differs) changed();
    }
    static bool exactly(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    static bool exactly(Quat a, Quat b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
    void tellWatchers();
    void addWatcher(PoseWatch::Node& node);
    void removeWatcher(PoseWatch::Node& node);
    void attach(std::unique_ptr<Component> c, const ComponentType& type);

    std::string name_;
    std::string tag_;
    // The layer, the parent and the local pose change only through the setters above (and the
    // engine's reparenting behind setParent), which tell the watchers: a pose watch sees no other
    // change. The engine writes them directly only while it builds an object, before anything
    // can watch it.
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    // Its slot in its parent's children (or its scene's roots), kept by that list.
    size_t placedAt_ = 0;
    SceneObjectList children_{&reusedMemory()};
    ComponentList components_{&reusedMemory()};
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    PoseWatch::Node* watchers_ = nullptr;
};

inline std::size_t& SceneObjectSlot::of(SceneObject& object) { return object.placedAt_; }
inline std::size_t SceneObjectSlot::of(const SceneObject& object) { return object.placedAt_; }

template <class T>
T* SceneObject::getComponent() const {
    for (const auto& c : components_)
        if (!c->destroyPending_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T, class Alloc>
void SceneObject::getComponents(std::vector<T*, Alloc>& out) const {
    for (const auto& c : components_)
        if (!c->destroyPending_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

template <class T>
T* SceneObject::getComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (const auto& child : children_)
        if (T* t = child->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T, class Alloc>
void SceneObject::getComponentsInChildren(std::vector<T*, Alloc>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    getComponents<T>(out);
    for (const auto& child : children_) child->getComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}

} // namespace platform
