/*
 * Stores only local poses: world values are worked out on each call by climbing the parents, and
 * world setters convert to local first. Changes of parent, activation and components go through
 * the current Engine. Pose watchers hang on a linked list made of their own nodes; a change raises
 * their flags and calls nothing.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace platform {

SceneObject::~SceneObject() {
    // Children first, then components, so nothing outlives what it belongs to.
    children_.clear();
    components_.clear();
    // Watchers left are those of objects that moved away from under this one since they last
    // looked: they look again.
    while (watchers_) {
        *watchers_->flag = true;
        removeWatcher(*watchers_);
    }
}

void SceneObject::tellWatchers() {
    for (PoseWatch::Node* n = watchers_; n; n = n->next) *n->flag = true;
}

// The node goes in at the head. It must not be on a list already, as its old links are
// overwritten. Its flag is raised at once, so a new watch starts out as changed.
void SceneObject::addWatcher(PoseWatch::Node& node) {
    node.on = this;
    node.prev = nullptr;
    node.next = watchers_;
    if (watchers_) watchers_->prev = &node;
    watchers_ = &node;
    *node.flag = true;
}

// A node without a predecessor is taken for the head, so the node must be on this object's list.
void SceneObject::removeWatcher(PoseWatch::Node& node) {
    if (node.prev) node.prev->next = node.next;
    else watchers_ = node.next;
    if (node.next) node.next->prev = node.prev;
    node.on = nullptr;
    node.prev = node.next = nullptr;
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
    bool now = active && parentActive;
    // Switching on a child under an inactive parent changes only activeSelf_, so the engine is not
    // told.
    if (now != activeInHierarchy_) Engine::current().objectActivationChanged(*this, now);
}

void SceneObject::setParent(SceneObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == this) return; // never under its own subtree
    // Read before the move, while the old parent still defines them.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    Engine::current().reparent(*this, parent);
    if (keepWorld) {
        setPosition(worldPos);
        setRotation(worldRot);
        // This is the new parent by now. A world scale of 6 under a parent scale of 2 gives a
        // local 3; under 0 the 6 is kept.
        Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3::one();
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        setLocalScale({safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)});
    }
}

SceneObject* SceneObject::findChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Vec3 SceneObject::position() const {
    if (!parent_) return localPosition_;
    return parent_->transformPoint(localPosition_);
}

void SceneObject::setPosition(Vec3 p) { assign(localPosition_, parent_ ? parent_->inverseTransformPoint(p) : p); }

Quat SceneObject::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void SceneObject::setRotation(Quat r) { assign(localRotation_, parent_ ? parent_->rotation().inverse() * r : r); }

Vec3 SceneObject::lossyScale() const { return parent_ ? scale(parent_->lossyScale(), localScale_) : localScale_; }

Vec3 SceneObject::transformPoint(Vec3 local) const { return position() + rotation() * scale(lossyScale(), local); }

// Undoes transformPoint in reverse order. With position 10 and scale 2 on x and no rotation, local
// 1 goes to 12 and comes back as (12 - 10) / 2 = 1. An axis of scale 0 gives 0.
Vec3 SceneObject::inverseTransformPoint(Vec3 world) const {
    Vec3 v = rotation().inverse() * (world - position());
    Vec3 s = lossyScale();
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {safeDiv(v.x, s.x), safeDiv(v.y, s.y), safeDiv(v.z, s.z)};
}

Component* SceneObject::addComponent(const ComponentType& type) {
    if (!type.create) throw std::logic_error("the component type " + type.name + " cannot be made");
    std::unique_ptr<Component> c = type.create();
    Component* raw = c.get();
    Engine::current().attachComponent(*this, std::move(c), type);
    return raw;
}

void SceneObject::attach(std::unique_ptr<Component> c, const ComponentType& type) {
    c->object_ = this;
    c->type_ = &type;
    components_.push_back(std::move(c));
}

} // namespace platform
