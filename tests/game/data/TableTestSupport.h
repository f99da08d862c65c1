#pragma once
#include <filesystem>
#include <string_view>

#include <gtest/gtest.h>

#include "DataEditors/Chapter.h"
#include "DataEditors/UnitData.h"
#include "DataEditors/Upgrade.h"
#include "platform/core/Resources.h"

// The three tables are process-wide: every test that touches them starts and ends with all
// three not loaded and the resource root as it found it.
class TableTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoot = platform::Resources::root();
        UnloadAll();
    }
    void TearDown() override {
        platform::Resources::setRoot(savedRoot);
        UnloadAll();
    }

    // Resources from tests/game/data/fixtures/<name>/ (which holds Data/...).
    static void UseFixtureRoot(std::string_view name) {
        platform::Resources::setRoot(std::filesystem::path(__FILE__).parent_path() / "fixtures" / name);
    }

    static void UnloadAll() {
        JsonAsset<UnitData>::Unload();
        JsonAsset<Chapter>::Unload();
        JsonAsset<Upgrade>::Unload();
    }

private:
    std::filesystem::path savedRoot;
};
