/*
 * Asks the current engine's backend for the size on each call and rounds it to the nearest pixel.
 */
#include "platform/ui/Screen.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/WholeNumber.h"

namespace platform {

int Screen::width() { return wholeNumber(std::round(Engine::current().backend().screenSize().x)); }
int Screen::height() { return wholeNumber(std::round(Engine::current().backend().screenSize().y)); }

} // namespace platform
