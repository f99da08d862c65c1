#pragma once
#include <memory>
#include <string>

#include "DataEditors/UnitData.h"
#include "Unit/UnitInfo.h"
#include "platform/core/Document.h"
#include "support/EngineFixture.h"

// A headless engine with a UnitData table of the test's own; the table is unloaded afterwards
// so that other tests read the real one.
class UnitTest : public EngineTest {
protected:
    void TearDown() override { JsonAsset<UnitData>::Unload(); }

    static void useTable(const std::string& text) { JsonAsset<UnitData>::LoadFromText(text, true); }

    // A scene object with a UnitInfo of record id at a level, made as a template would make it.
    UnitInfo* makeUnit(const std::string& id, int level = 1, const std::string& name = "unit") {
        auto doc = platform::Document::parse("test unit", R"({"objects": [{"name": ")" + name +
                                                              R"(", "components": [{"type": "UnitInfo",
                "fields": {"_id": ")" + id + R"(", "_level": )" +
                                                              std::to_string(level) + "}}]}]}");
        platform::SceneObject* o = engine->instantiate(*doc);
        return o ? o->getComponent<UnitInfo>() : nullptr;
    }
};
