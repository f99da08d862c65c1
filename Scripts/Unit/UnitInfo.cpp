/*
 * Ties a scene unit to its property set and runs its life cycle. The set belongs to
 * PropertyManager, and the unit keeps a plain pointer to it from creation to destruction. Resource
 * and property access passes through Set(), which throws while that pointer is null. Damage,
 * refill and level-up are built on those accessors, so clamping and change callbacks apply to them
 * too.
 */
#include "Unit/UnitInfo.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "GameManager.h"
#include "UI/UIManager.h"
#include "Unit/Property/PropertyManager.h"

void UnitInfo::describe(platform::ComponentDescribe<UnitInfo>& d) { describeUnit(d); }

void UnitInfo::onCreate() {
    // Must come before ReLive, which reaches the resources through this pointer.
    pSet = &PropertyManager::GetInstance().GetProperty(*this);
    ReLive();
}

void UnitInfo::onDestroy() {
    // The set goes with its unit; a later unit never finds it.
    PropertyManager::GetInstance().Discard(*this);
    // From here on RemoveCallBack does nothing and Set() throws, instead of following a dangling
    // pointer.
    pSet = nullptr;
}

const PropertySet& UnitInfo::Set() const {
    if (!pSet) throw std::logic_error("The unit " + _id + " on " + object().name() + " has no property set");
    return *pSet;
}

// Casting const away is valid because this overload runs on a non-const unit.
PropertySet& UnitInfo::Set() { return const_cast<PropertySet&>(std::as_const(*this).Set()); }

void UnitInfo::SetLevel(int v) {
    if (v == _level) return;
    _level = v;
    // Properties are not recalculated here; each one catches up with the new level at its next
    // access.
    pSet = &PropertyManager::GetInstance().GetProperty(*this);
}

bool UnitInfo::isDead() const { return GetResource(ResourceType::Health) <= 0; }

float UnitInfo::GetResource(ResourceType type) const { return Set()[type]; }

void UnitInfo::SetResource(ResourceType type, float v) { Set().Set(type, v); }
Property& UnitInfo::operator[](PropertyType type) { return Set()[type]; }

void UnitInfo::SetCallBack(ResourceType rc, ResourceCallback fnc) { Set().SetCallBack(rc, std::move(fnc)); }
void UnitInfo::SetCallBack(PropertyType pt, PropertyCallback fnc) { Set().SetCallBack(pt, std::move(fnc)); }
// A unit whose set is already gone has no callbacks left to remove.
void UnitInfo::RemoveCallBack(ResourceType type, const ResourceCallback& fnc) {
    if (pSet) pSet->RemoveCallBack(type, fnc);
}
void UnitInfo::RemoveCallBack(PropertyType type, const PropertyCallback& fnc) {
    if (pSet) pSet->RemoveCallBack(type, fnc);
}

void UnitInfo::AddLife(int v) {
    SetResource(ResourceType::Health, GetResource(ResourceType::Health) + static_cast<float>(v));
    // Reads the clamped value back: 30 health with -50 is stored as 0, so the death action runs.
    if (GetResource(ResourceType::Health) <= 0) DeadAction();
}

void UnitInfo::ReLive() {
    // Drops the fraction, so a maximum of 100.7 refills to 100.
    SetResource(ResourceType::Health, std::trunc((*this)[PropertyType::MaxHealth].Value()));
    SetResource(ResourceType::Exp, 0);
    SetResource(ResourceType::BackpackItemCount, 0);
}

void UnitInfo::OnGet() { pSet = &PropertyManager::GetInstance().GetProperty(*this); }

void UnitInfo::InitResources() {
    // This also fills the backpack count to its maximum; ReLive then sets it to 0.
    Set().InitResources();
    ReLive();
}

void UnitInfo::TryLevelUp() {
    float exp = GetResource(ResourceType::Exp);
    float need = std::trunc((*this)[PropertyType::MaxExp].Value());
    // A MaxExp of 0.5 truncates to 0 and blocks levelling, even though 0 experience would reach
    // it.
    if (need < 1 || exp < need) return;
    if (_id == "Train") {
        UIManager* ui = UIManager::Singleton();
        // Thrown before SetLevel, so level and experience stay as they were.
        if (!ui) throw std::runtime_error("The train levelled up, but the scene has no UIManager");
        ui->OpenTrainUpgradeUi();
    } else if (_id == "Player") {
        GameManager* game = GameManager::Singleton();
        if (!game) throw std::runtime_error("The player levelled up, but the scene has no GameManager");
        game->SetCurrentGameLevel(game->CurrentGameLevel() + 1);
    }
    // The level rises before the refill, so health is filled to the new level's maximum.
    // LevelUpFunc comes last and sees both done.
    SetLevel(_level + 1);
    ReLive();
    LevelUpFunc();
}
