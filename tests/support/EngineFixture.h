#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/headless/HeadlessBackend.h"

// A fresh headless engine per test, running at 60 frames per second of game time.
class EngineTest : public ::testing::Test {
protected:
    platform::HeadlessBackend backend;
    std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>(backend);

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->runFrame();
    }
    // Runs frames until the run time (frame times summed) reaches t seconds.
    void runUntil(double t) {
        while (backend.runTime() + 1e-9 < t || backend.framesPresented() == 0) engine->runFrame();
    }
    platform::SceneObject& make(std::string name = "object", platform::SceneObject* parent = nullptr) {
        return engine->createObject(std::move(name), parent);
    }
};
