#pragma once
#include "platform/physics/Collider2D.h"

// The tags of what hits the prototype level's enemy and targets.
inline bool IsBulletOrSword(const platform::Collider2D& c) { return c.tag() == "Bullet" || c.tag() == "Sword"; }
