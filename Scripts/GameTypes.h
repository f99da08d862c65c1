#pragma once

// Makes the game's component and data-asset types known to documents by name. Every program
// that runs the game calls it once at start, after platform::registerEngineTypes.
void registerGameTypes();
