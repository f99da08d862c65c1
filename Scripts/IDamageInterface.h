#pragma once
#include "Tanglewick/EnumSets.h"

class UnitInfo;

// Something that takes damage: the character, enemies and the prototype character.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void DamageTaken(int damageValue, float force) = 0;
    virtual UnitInfo* GetUnitInfo() = 0;
    virtual void SetUnitInfo(UnitInfo* unit) = 0;
    virtual Tanglewick::EnumSets::HostilityIdentifier GetHostility() = 0;
};

// Something that deals damage; it checks the target's side before it hits.
class IAttack {
public:
    virtual ~IAttack() = default;
    virtual void DoDamage(IDamageable& damageable, int damageValue, float force) = 0;
};
