#include "Train/TrainWeapon/IdleTrainWeapon.h"
