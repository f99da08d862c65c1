#pragma once
#include "platform/core/Engine.h"

// The start menu's own component, a placeholder: its steps do nothing.
class UIStartMenu : public platform::Component {};
