#include "Train/TrainCollider.h"

