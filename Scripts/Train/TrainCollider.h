#pragma once
#include "platform/core/Engine.h"

// Marks an object as part of the train; it has no data or behaviour.
class TrainCollider : public platform::Component {};
