// Drawing changes no game state. A headless run draws only the frames a screenshot needs, so a
// drawing step with a side effect (a canvas fitted, a counter moved, an order sorted in place)
// would make the same run play otherwise with a screenshot than without. The battle is played
// twice with the same seed and input, every frame drawn and none drawn, and compared each
// second of run time: its status line and every object of every scene, with its activation,
// its local pose to the last bit and its components' switches, and each unit's level and
// resources.
#include <cstdio>
#include <string>
#include <vector>

#include "StatusLine.h"
#include "Unit/UnitInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
// Past the upgrade demo's two upgrade pages, their transitions played while the game waits.
constexpr double kRunSeconds = 130;
constexpr uint64_t kSeed = 1; // the demo's, on which both pages open

void bits(std::string& out, float v) {
    char text[32];
    std::snprintf(text, sizeof text, " %a", v);
    out += text;
}

void describeUnit(std::string& out, const UnitInfo& unit) {
    out += " level " + std::to_string(unit.Level());
    for (int r = 0; r < static_cast<int>(ResourceType::Max); ++r)
        bits(out, unit.GetResource(static_cast<ResourceType>(r)));
}

void describeTree(std::string& out, const SceneObject& o, int depth) {
    out.append(static_cast<size_t>(depth), ' ');
    out += o.name() + (o.activeSelf() ? " on" : " off");
    Vec3 p = o.localPosition(), s = o.localScale();
    Quat q = o.localRotation();
    for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z}) bits(out, v);
    for (const auto& c : o.components()) {
        out += " " + c->typeName() + (c->enabled() ? "" : "(off)");
        if (const auto* unit = dynamic_cast<const UnitInfo*>(c.get())) describeUnit(out, *unit);
    }
    out += '\n';
    for (const auto& child : o.children()) describeTree(out, *child, depth + 1);
}

std::string gameState(const Engine& engine, int second) {
    std::string out = statusLine(second) + '\n';
    for (const auto& scene : engine.loadedScenes())
        for (const auto& root : scene->roots) describeTree(out, *root, 0);
    return out;
}

// The battle with the upgrade demo's input, drawn or not: its state at each second of run time.
std::vector<std::string> playBattle(bool drawn) {
    HeadlessBackend backend;
    backend.setShowingFrames(drawn);
    std::string error;
    auto script = InputScript::parse(Resources::text("demo/upgrade").value_or(""), error);
    EXPECT_TRUE(script) << error;
    if (script) backend.schedule(*script);
    Engine engine(backend);
    engine.random().seed(kSeed);
    engine.scenes().setBuildList({"0 Menu", "1 Loading", "2 Demo"});
    EXPECT_TRUE(engine.scenes().loadNow(2));
    std::vector<std::string> states;
    for (int second = 1; second <= kRunSeconds; ++second) {
        while (backend.runTime() + 1e-9 < second) engine.runFrame();
        states.push_back(gameState(engine, static_cast<int>(engine.clock().time())));
    }
    EXPECT_EQ(backend.framesPresented() > 0, drawn);
    return states;
}

// The first line where two states part, for a message that fits on a screen.
std::string firstDifference(const std::string& a, const std::string& b) {
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    size_t start = a.rfind('\n', at);
    start = start == std::string::npos ? 0 : start + 1;
    auto lineAt = [start](const std::string& s) { return s.substr(start, s.find('\n', start) - start); };
    return "drawn:   " + lineAt(a) + "\nundrawn: " + lineAt(b);
}
} // namespace

TEST(DrawingTest, TheSameBattlePlaysAlikeWithEveryFrameDrawnAndWithNone) {
    const std::vector<std::string> drawn = playBattle(true);
    const std::vector<std::string> undrawn = playBattle(false);
    ASSERT_EQ(drawn.size(), undrawn.size());
    for (size_t i = 0; i < drawn.size(); ++i)
        ASSERT_EQ(drawn[i], undrawn[i]) << "at " << i + 1 << " s of run time\n"
                                        << firstDifference(drawn[i], undrawn[i]);
    // The battle went through what the demo plays: both upgrade pages taken.
    EXPECT_NE(drawn.back().find("upgrades=2"), std::string::npos) << drawn.back().substr(0, 200);
}
