#pragma once
#include "Options.h"

// Plays in a window until it is closed; returns the exit code.
int runWindow(const Options& options);
