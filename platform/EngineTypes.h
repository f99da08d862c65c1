#pragma once

namespace platform {

// Makes the engine's component types known to documents by name and lists the engine's systems
// in their running order. Every program that runs an engine calls it once at start, before the
// first engine is made (and before registerGameTypes).
void registerEngineTypes();

} // namespace platform
