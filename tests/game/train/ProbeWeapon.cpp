/*
 * Registers ProbeWeapon as a component, so that object templates can name it.
 */
#include "game/train/ProbeWeapon.h"

PLATFORM_REGISTER_COMPONENT(ProbeWeapon);
