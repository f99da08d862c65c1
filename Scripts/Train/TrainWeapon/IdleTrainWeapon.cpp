#include "Train/TrainWeapon/IdleTrainWeapon.h"

PLATFORM_REGISTER_COMPONENT(IdleTrainWeapon);
