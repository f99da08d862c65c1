#pragma once
#include "platform/core/Engine.h"

// The battle scene's own start-up: the battle music.
class Battle : public platform::Component {
public:
    void onCreate() override;
};
