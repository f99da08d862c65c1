#pragma once
#include <string>

// The headless run's line for one second of game time:
//   status t=65 clock="1 : 6" level=1 paused=0 over=0 ... kills=26 train=1 trainexp=3/7 page=HUD upgrades=0 scene=2
// in the side-view prototype, whose character has no unit, with its own fields before the scene:
//   status t=4 clock="0 : 5" level=1 paused=0 over=0 enemies=0 kills=0 page=none upgrades=0 proto_hp=100/100
//       proto_lv=1 proto_exp=0/10 proto_enemies=0 scene=3
// and without a battle (the main menu, the loading screen with its bar's value):
//   status t=2 nogame=1 scene=1 loading=0.6
std::string statusLine(int seconds);
// Whether the battle is over (won or lost).
bool battleOver();
