#pragma once
#include <string>

#include "Unit/Property/PropertySet.h"
#include "platform/core/Engine.h"

// The component that makes a scene object a unit: its record id, its level, its property set,
// damage with a death action, the refill, and the level-up by experience.
class UnitInfo : public platform::Component {
public:
    const std::string& ID() const { return _id; }
    int Level() const { return _level; }
    void SetLevel(int v);
    // Health at 0 or below.
    bool isDead() const;

    float GetResource(ResourceType type) const;
    void SetResource(ResourceType type, float v);
    Property& operator[](PropertyType type);
    // The current value of a property.
    float Value(PropertyType type) { return (*this)[type].Value(); }
    PropertySet& Set();
    const PropertySet& Set() const;

    void SetCallBack(ResourceType rc, ResourceCallback fnc);
    void SetCallBack(PropertyType pt, PropertyCallback fnc);
    void RemoveCallBack(ResourceType type, const ResourceCallback& fnc);
    void RemoveCallBack(PropertyType type, const PropertyCallback& fnc);
    void SetDeadAction(platform::Callback<> ac) { DeadAction = std::move(ac); }

    // Adds to health (negative for damage); at 0 or below the death action runs, every time.
    void AddLife(int v);
    // Health to its maximum, experience and backpack to 0.
    void ReLive();
    // Fetches the property set again (the same one).
    void OnGet();
    void InitResources();
    // One level up when the experience has reached MaxExp (at least 1), experience back to 0.
    void TryLevelUp();

    platform::Callback<> LevelUpFunc;

    void onCreate() override;
    void onDestroy() override;
    static void describe(platform::ComponentDescribe<UnitInfo>& d);

protected:
    // The unit's editor fields, for the types derived from it too.
    template <class T>
    static void describeUnit(platform::ComponentDescribe<T>& d) {
        d.field("_id", &UnitInfo::_id).field("_level", &UnitInfo::_level);
    }

    std::string _id;
    int _level = 0;

private:
    PropertySet* pSet = nullptr;
    platform::Callback<> DeadAction;
};
