#include "platform/ui/Screen.h"

#include <cmath>

#include "platform/core/Engine.h"

namespace platform {

int Screen::width() { return static_cast<int>(std::lround(Engine::current().backend().screenSize().x)); }
int Screen::height() { return static_cast<int>(std::lround(Engine::current().backend().screenSize().y)); }

} // namespace platform
