/*
 * Registers the page component in a single translation unit, outside its header.
 */
#include "game/ui/WitnessPage.h"

PLATFORM_REGISTER_COMPONENT(WitnessPage);
