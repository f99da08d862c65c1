#pragma once
#include <string>

// The headless run's line for one second of game time:
//   status t=65 clock="1 : 6" level=1 paused=0 over=0 ... kills=26 train=1 trainexp=3/7 page=HUD upgrades=0 scene=2
// and without a battle (the main menu, the loading screen with its bar's value):
//   status t=2 nogame=1 scene=1 loading=0.6
std::string statusLine(int seconds);
// Whether the battle is over (won or lost).
bool battleOver();
