/*
 * Checks how a JSON text turns into layer names, a table of which layers collide, and gravity. The
 * first tests parse texts directly and watch the log, since a bad entry has to cost one error and
 * leave the other entries in force. The last one writes a real settings file, points the resource
 * root at it and starts an engine, then reads the same values back through the static physics
 * calls and through a contact filter read from JSON.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/ReadContext.h"
#include "platform/core/Resources.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/physics/ContactFilter2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/PhysicsWorld.h"

using namespace platform;

// The ignore list stands ahead of the names it uses, so names have to resolve whatever the order
// of the keys. A layer may also be given by number without having a name, as 5 is here.
TEST(LayerSettingsTest, SettingsNameLayersListPairsThatDoNotCollideAndGiveGravity) {
    LogCapture log;
    PhysicsSettings s = PhysicsSettings::parse(R"({
        "ignore": [["Enemy", "Enemy"], ["Player", 5]],
        "layers": ["Default", "Player", "Enemy", "", "Pickup"],
        "gravity": [0, -9.5]
    })");
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
    EXPECT_EQ(s.layers.indexOf("Enemy"), 2);
    // The empty text takes up index 3 without naming it, so "Pickup" is still layer 4.
    EXPECT_EQ(s.layers.indexOf("Pickup"), 4);
    EXPECT_EQ(s.layers.indexOf(""), -1);
    EXPECT_FALSE(s.layers.collide(2, 2));
    EXPECT_FALSE(s.layers.collide(1, 5));
    // The pair was listed as Player and 5 only; it has to hold when asked the other way round too.
    EXPECT_FALSE(s.layers.collide(5, 1));
    EXPECT_TRUE(s.layers.collide(1, 2));
    EXPECT_TRUE(s.layers.collide(15, 15));
    EXPECT_EQ(s.gravity, Vec2(0, -9.5f));
}

// Each text in the table holds exactly one mistake and must give exactly one error. Entries of the
// ignore list are counted from 1 in the messages, layers from 0: the pair [0, 16] in second place
// is reported as entry 2.
TEST(LayerSettingsTest, MalformedEntriesAreLoggedAndSkippedWhileTheRestApplies) {
    struct Case {
        const char* text;
        const char* logged;
    };
    const Case cases[] = {
        {"not json", "Settings/Physics: not a JSON object"},
        {R"([1, 2])", "Settings/Physics: not a JSON object"},
        {R"({"layers": 5})", "\"layers\" is not a list of names"},
        {R"({"layers": [1]})", "layer 0 is not named by a text"},
        {R"({"layers": ["a","b","c","d","e","f","g","h","i","j","k","l","m","n","o","p","q"]})", "more than 16 layers"},
        {R"({"layers": ["A", "A"]})", "the layer name 'A' is used twice; layer 1 stays unnamed"},
        {R"({"ignore": [["A", 1]]})", "unknown layer 'A' in ignore entry 1"},
        {R"({"ignore": [[0, 1], [0, 16]]})", "layer 16 in ignore entry 2 is not within 0..15"},
        {R"({"ignore": [[0, -1]]})", "layer -1 in ignore entry 1 is not within 0..15"},
        {R"({"ignore": [[0]]})", "ignore entry 1 is not a pair of layers"},
        {R"({"ignore": [[true, 1]]})", "a layer in ignore entry 1 is neither a name nor a number"},
        {R"({"ignore": 3})", "\"ignore\" is not a list of layer pairs"},
        {R"({"gravity": [0]})", "\"gravity\" is not [x, y]"},
        {R"({"gravity": [0, 1e50]})", "\"gravity\" is not [x, y]"},
        {R"({"gravityy": [0, 1]})", "unknown key \"gravityy\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh capture for each case keeps the count of 1 from adding up over the loop.
        LogCapture log;
        PhysicsSettings s = PhysicsSettings::parse(c.text);
        EXPECT_EQ(log.count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.contains(LogLevel::Error, c.logged));
        // Gravity stays zero even where it was given in part, beyond the range of a float (1e50)
        // or under a misspelt key.
        EXPECT_EQ(s.gravity, Vec2(0, 0));
    }
    LogCapture log;
    // The 3 and the unknown "C" give the two errors. The bad name still uses up index 1, so "B" is
    // layer 2 and the first pair switches off 0 and 2, while the numeric pair after the bad one
    // still applies.
    PhysicsSettings s =
        PhysicsSettings::parse(R"({"layers": ["A", 3, "B"], "ignore": [["A", "B"], ["A", "C"], [0, 1]]})");
    EXPECT_EQ(log.count(LogLevel::Error), 2u);
    EXPECT_FALSE(s.layers.collide(0, 2));
    EXPECT_FALSE(s.layers.collide(0, 1));
    EXPECT_TRUE(s.layers.collide(1, 2));
    EXPECT_EQ(s.layers.name(1), "");
}

TEST(LayerSettingsTest, TheMatrixRefusesLayersOutsideTheRange) {
    PhysicsLayers layers;
    LogCapture log;
    layers.setCollide(3, 16, false);
    layers.setCollide(-1, 3, false);
    EXPECT_EQ(log.count(LogLevel::Error), 2u);
    // Neither refused call may have touched row 3, which both of them name.
    for (int i = 0; i < PhysicsLayers::kCount; ++i) EXPECT_TRUE(layers.collide(3, i));
    EXPECT_FALSE(layers.collide(3, 16));
}

// A resource folder holding "Settings/Physics", in use while it lives.
class SettingsFolder {
public:
    // The old root has to be read before setRoot replaces it. The stream is a temporary, so the
    // file is written and closed at the end of its statement, before the folder comes into use.
    explicit SettingsFolder(const std::string& text)
        : old_(Resources::root()), dir_(std::filesystem::temp_directory_path() / "shardline-physics-settings") {
        std::filesystem::create_directories(dir_ / "Settings");
        std::ofstream(dir_ / "Settings" / "Physics.json") << text;
        Resources::setRoot(dir_);
    }
    // The root goes back first, so it never points at a folder that has been removed.
    ~SettingsFolder() {
        Resources::setRoot(old_);
        std::filesystem::remove_all(dir_);
    }

private:
    std::filesystem::path old_, dir_;
};

TEST(LayerSettingsTest, TheWorldTakesItsSettingsFromTheResource) {
    // Declared ahead of the engine, the folder is there when the engine starts and, as locals are
    // destroyed in reverse, is removed only after the engine has gone.
    SettingsFolder folder(
        R"({"layers": ["Default", "Player", "Enemy"], "ignore": [["Enemy", "Enemy"]], "gravity": [0, -1]})");
    HeadlessBackend backend;
    Engine engine(backend);
    EXPECT_EQ(Physics2D::nameToLayer("Enemy"), 2);
    EXPECT_EQ(Physics2D::nameToLayer("Nobody"), -1);
    EXPECT_FALSE(Physics2D::layersCollide(2, 2));
    EXPECT_TRUE(Physics2D::layersCollide(1, 2));
    EXPECT_EQ(Physics2D::gravity(), Vec2(0, -1));
    // Documents name the layers of a contact filter's mask.
    ContactFilter2D filter;
    ReadContext ctx("Test/Filter");
    FieldCodec<ContactFilter2D>::read(JsonValue::parse(R"({"layerMask": ["Enemy", "Player", 7]})"), filter, ctx);
    // Names and plain numbers mix in one list: Enemy is bit 2, Player bit 1 and 7 bit 7, which
    // makes 4 + 2 + 128 = 134.
    EXPECT_EQ(filter.layerMask, (1u << 2) | (1u << 1) | (1u << 7));
}
