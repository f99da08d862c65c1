#include "Train/TrainCollider.h"
