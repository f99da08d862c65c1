#pragma once
#include "platform/core/Maths.h"
#include "platform/render/MaterialOwner.h"
#include "platform/tween/Tween.h"

// The flash of a hit: the drawer's "_Tint" jumps to a colour and fades to clear in a quarter
// second. A flash still running is killed where it stands first, so each hit starts afresh.
void HurtFlash(platform::TweenSequence& running, platform::MaterialOwner& drawer, platform::Color color);
