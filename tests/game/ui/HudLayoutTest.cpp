#include <string>
#include <vector>

#include "UI/UIBaseController.h"
#include "game/battle/BattleFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectBox.h"
#include "platform/ui/TextLabel.h"

using namespace platform;

namespace {
struct Element {
    std::string name;
    Rect rect;
};

// What waits hidden (the win label) is shown, so that its box is placed as when it appears.
void showAll(SceneObject& o) {
    o.setActive(true);
    for (const auto& child : o.children()) showAll(*child);
}

// Every box under an object that draws or takes the pointer.
void collect(const SceneObject& o, std::vector<Element>& out) {
    const auto* box = o.getComponent<RectBox>();
    if (box && (o.getComponent<Image>() || o.getComponent<TextLabel>())) out.push_back({o.name(), box->screenRect()});
    for (const auto& child : o.children()) collect(*child, out);
}

// The canvas in layers that show together: the battle's own (HUD, controls, win label) and one
// for each page that covers it (the upgrade pages, the game-over page).
std::vector<std::vector<Element>> layers(const SceneObject& canvas) {
    std::vector<std::vector<Element>> out(1);
    for (const auto& child : canvas.children()) {
        const auto* page = child->getComponent<UIBaseController>();
        bool covers = page && page->UIType != UITypeID::HUD;
        if (covers) out.emplace_back();
        collect(*child, covers ? out.back() : out.front());
    }
    return out;
}

bool inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.01f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

bool apart(const Rect& a, const Rect& b) {
    return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
}
} // namespace

// The HUD and each page over it laid out on a portrait screen of the reference shape, a 3:4
// tablet and a tall 9:21 phone: every element lies on the screen, and no two of one layer
// partly cover each other. One may lie wholly inside another on purpose (the health fill on its
// frame, the stick in its area, a card's title on the card).
class HudLayoutTest : public BattleTest, public ::testing::WithParamInterface<Vec2> {
protected:
    void SetUp() override {
        backend.setScreen(GetParam()); // the layout is made for the screen the scene opens on
        BattleTest::SetUp();
        frames(1);
    }
};

TEST_P(HudLayoutTest, EveryElementIsOnTheScreenAndNoTwoOverlap) {
    Canvas* canvas = nullptr; // the screen's, not a bar's in the world
    for (const auto& root : engine->activeScene()->roots)
        if (auto* c = root->getComponent<Canvas>(); c && c->space == CanvasSpace::Screen) canvas = c;
    ASSERT_NE(canvas, nullptr);
    showAll(canvas->object());
    frames(1);
    auto all = layers(canvas->object());
    ASSERT_GE(all.front().size(), 6u);
    ASSERT_GE(all.size(), 3u); // the two upgrade pages
    const Rect screen{0, 0, GetParam().x, GetParam().y};
    for (const std::vector<Element>& elements : all) {
        for (size_t i = 0; i < elements.size(); ++i) {
            const Element& a = elements[i];
            EXPECT_TRUE(inside(a.rect, screen)) << a.name << " reaches off the screen";
            for (size_t j = i + 1; j < elements.size(); ++j) {
                const Element& b = elements[j];
                EXPECT_TRUE(apart(a.rect, b.rect) || inside(a.rect, b.rect) || inside(b.rect, a.rect))
                    << a.name << " (" << a.rect.x << ", " << a.rect.y << ", " << a.rect.width << " x " << a.rect.height
                    << ") and " << b.name << " (" << b.rect.x << ", " << b.rect.y << ", " << b.rect.width << " x "
                    << b.rect.height << ") overlap";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest,
                         ::testing::Values(Vec2{1080, 1920}, Vec2{1536, 2048}, Vec2{1080, 2520}), [](const auto& info) {
                             return std::to_string(int(info.param.x)) + "x" + std::to_string(int(info.param.y));
                         });
