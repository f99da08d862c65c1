#pragma once
#include "Options.h"

// Runs a battle without a window for the given game seconds; returns the exit code.
int runHeadless(const Options& options);
