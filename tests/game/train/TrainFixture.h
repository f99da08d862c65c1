#pragma once
#include <string>
#include <vector>

#include "DataEditors/UnitData.h"
#include "Depth2D.h"
#include "Train/TrainController.h"
#include "Train/TrainPathController.h"
#include "game/train/ProbeWeapon.h"
#include "platform/core/JsonValue.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "support/SceneRoots.h"
#include "support/TempResources.h"

// A track and train cars in a scene of the test's own, built from the objects it adds: anchors,
// a locomotive of the unit "Train" (MoveSpeed 2) and carriages of the unit "Carriage" whose
// weapon template "Weapon" holds a ProbeWeapon. Car sprites are "Img/Car_<heading>". A battle
// manager, switched off, names the locomotive as the train.
class TrainTest : public EngineTest {
protected:
    using Json = platform::JsonValue;
    using Direction = TrainPathController::Direction;

    TempResources res;
    Json objects = Json::array(
        {{{"name", "game"},
          {"components",
           {{{"type", "GameManager"}, {"enabled", false}, {"fields", {{"Train", {{"ref", "locomotive"}}}}}}}}}});

    void SetUp() override {
        platform::ComponentRegistry::add<ProbeWeapon>("ProbeWeapon");
        ProbeWeapon::calls.clear();
    }
    void TearDown() override { JsonAsset<UnitData>::Unload(); }

    static Json comp(const char* type, Json fields = Json::object()) { return {{"type", type}, {"fields", fields}}; }
    static Json ref(const std::string& id) { return {{"ref", id}}; }
    static Json xy(platform::Vec2 p) { return Json::array({p.x, p.y, 0}); }
    static std::string sprite(Direction d) { return "Img/Car_" + std::to_string(static_cast<int>(d)); }

    // Anchors "anchor<n>" at the points, in order; returns the list of references to them.
    Json anchors(const std::vector<platform::Vec2>& points) {
        Json refs = Json::array();
        for (platform::Vec2 p : points) {
            std::string id = "anchor" + std::to_string(anchorCount++);
            objects.push_back({{"name", id}, {"id", id}, {"position", xy(p)}, {"components", {comp("Anchor")}}});
            refs.push_back(ref(id));
        }
        return refs;
    }

    // The locomotive "locomotive", the train unit, driven at its own MoveSpeed.
    Json& locomotive(platform::Vec2 at, Json path) {
        Json sprites = Json::array();
        for (int h = 0; h < 9; ++h) sprites.push_back(sprite(static_cast<Direction>(h)));
        objects.push_back({{"name", "locomotive"},
                           {"id", "locomotive"},
                           {"position", xy(at)},
                           {"components",
                            {comp("TrainController", {{"_id", "Train"}, {"_level", 1}, {"isMotor", true}}),
                             comp("Body2D", {{"type", "Kinematic"}}), comp("SpriteRenderer"),
                             comp("TrainPathController", {{"trainController", ref("locomotive")},
                                                          {"rb", ref("locomotive")},
                                                          {"pathAnchors", path},
                                                          {"trainTransform", ref("locomotive")},
                                                          {"isMotor", true},
                                                          {"m_directionSprites", sprites},
                                                          {"m_SpriteRenderer", ref("locomotive")}})}}});
        return objects.back();
    }

    // A carriage at the locomotive's speed, with a direction object per heading ("<id>/<h>");
    // each has a segment with the mounts given, moved up by a tenth of a unit per heading value
    // so that every heading places its weapon somewhere of its own.
    Json& carriage(const std::string& id, platform::Vec2 at, Json path, const std::vector<platform::Vec2>& mounts,
                   bool withDepth = true) {
        Json directions = Json::array(), shown = Json::array();
        for (int h = 0; h < 9; ++h) {
            std::string did = id + "/" + std::to_string(h);
            Json mountRefs = Json::array(), mountObjects = Json::array();
            for (size_t m = 0; m < mounts.size(); ++m) {
                std::string mid = did + "/mount" + std::to_string(m);
                mountObjects.push_back({{"name", "mount" + std::to_string(m)},
                                        {"id", mid},
                                        {"position", xy(mounts[m] + platform::Vec2{0, 0.1f * h})},
                                        {"components", {comp("SpriteRenderer", {{"sprite", "Img/Mark"}})}}});
                mountRefs.push_back(ref(mid));
            }
            directions.push_back(
                {{"name", std::to_string(h)},
                 {"id", did},
                 {"active", false},
                 {"components",
                  {comp("SpriteRenderer", {{"sprite", sprite(static_cast<Direction>(h))}}),
                   comp("TrainSegment", {{"trainController", ref(id)}, {"turretsTransform", mountRefs}})}},
                 {"children", mountObjects}});
            shown.push_back(ref(did));
        }
        Json components = {comp("TrainController", {{"_id", "Carriage"}, {"_level", 1}, {"turretPrefab", "Weapon"}}),
                           comp("Body2D", {{"type", "Kinematic"}}),
                           comp("TrainPathController", {{"trainController", ref("locomotive")},
                                                        {"rb", ref(id)},
                                                        {"pathAnchors", path},
                                                        {"trainTransform", ref(id)},
                                                        {"m_directionObject", shown}})};
        if (withDepth) components.push_back(comp("Depth2D"));
        objects.push_back(
            {{"name", id}, {"id", id}, {"position", xy(at)}, {"components", components}, {"children", directions}});
        return objects.back();
    }

    // Writes the resources and the scene, loads it and runs its first frame (no physics step yet).
    void load() {
        res.write("Data/UnitData.json", R"({
            "Train": {"ID": "Train", "UnitType": "Train", "Properties": [
                {"Type": "MoveSpeed", "FuncValue": "2"}, {"Type": "MaxHealth", "FuncValue": "100"}]},
            "Carriage": {"ID": "Carriage", "UnitType": "Train", "Properties": [{"Type": "MaxHealth", "FuncValue": "50"}]}})");
        for (int h = 0; h < 9; ++h) res.sprite(sprite(static_cast<Direction>(h)));
        res.sprite("Img/Mark");
        res.write("Weapon.json", R"({"objects": [{"name": "weapon", "components": [
            {"type": "ProbeWeapon", "fields": {"cooldown": 0.125}}]}]})");
        res.write("Scenes/Track.json", Json{{"objects", objects}}.dump());
        engine->scenes().setBuildList({"Track"});
        ASSERT_TRUE(engine->scenes().loadNow(0));
        frames(1);
    }

    // Runs frames until at least one more physics step has run.
    void step() {
        if (!counter) counter = make("step counter").addComponent<StepCounter>();
        for (int before = counter->steps; counter->steps == before;) engine->runFrame();
    }

    static platform::SceneObject& object(const std::string& name) {
        if (platform::SceneObject* o = rootNamed(name)) return *o;
        throw std::runtime_error("no object " + name);
    }
    template <class T>
    static T& get(const std::string& name) {
        return *object(name).getComponent<T>();
    }
    static platform::Vec2 velocity(const std::string& car) { return get<platform::Body2D>(car).velocity(); }
    // The heading a car shows: the locomotive's sprite, a carriage's one active direction object.
    static Direction shown(const std::string& car) {
        platform::SceneObject& o = object(car);
        if (auto* r = o.getComponent<platform::SpriteRenderer>()) {
            for (int h = 0; h < 9; ++h)
                if (r->sprite && r->sprite->path == sprite(static_cast<Direction>(h))) return static_cast<Direction>(h);
            return Direction::Unknown;
        }
        int active = -1;
        for (const auto& child : o.children())
            if (child->activeSelf()) {
                EXPECT_EQ(active, -1) << car << " shows two headings";
                active = std::stoi(child->name());
            }
        return static_cast<Direction>(active);
    }

private:
    struct StepCounter : platform::Component {
        int steps = 0;
        void onFixedStep() override { ++steps; }
    };
    StepCounter* counter = nullptr;
    int anchorCount = 0;
};
