/*
 * Passes the quit request on to the current engine.
 */
#include "platform/core/Application.h"

#include "platform/core/Engine.h"

namespace platform {

void Application::quit(int exitCode) { Engine::current().requestQuit(exitCode); }

} // namespace platform
