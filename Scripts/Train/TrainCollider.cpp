#include "Train/TrainCollider.h"

PLATFORM_REGISTER_COMPONENT(TrainCollider);
