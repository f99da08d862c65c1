// The labels laid over play read against whatever is drawn behind them: in the frames of the
// README's demos, every label stands out from each pixel under its box at 4.5 : 1 or better
// (the contrast ratio of relative luminances that readability guidelines use).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "GameManager.h"
#include "platform/sdl/RenderToPng.h"
#include "screens/HeadlessDemoFixture.h"

using namespace platform;

namespace {
constexpr double kLeastContrast = 4.5;

double luminance(double r, double g, double b) { // channels 0..1, sRGB
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The lowest contrast between a text colour and the pixels of a surface inside a box.
double leastContrast(const SDL_Surface& picture, const Rect& box, Color text) {
    const double ink = luminance(text.r, text.g, text.b);
    const int left = std::max(0, int(std::ceil(box.x))), right = std::min(picture.w, int(box.x + box.width));
    const int top = std::max(0, int(std::ceil(picture.h - box.y - box.height)));
    const int bottom = std::min(picture.h, int(picture.h - box.y));
    double least = 21;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            uint8_t r, g, b;
            SDL_GetRGB(static_cast<const uint32_t*>(picture.pixels)[y * (picture.pitch / 4) + x], picture.format, &r,
                       &g, &b);
            least = std::min(least, contrast(ink, luminance(r / 255.0, g / 255.0, b / 255.0)));
        }
    return least;
}
} // namespace

class LabelContrastTest : public HeadlessDemoTest {
protected:
    void expectLabelsReadAt(double t) {
        SCOPED_TRACE(testing::Message() << "at " << t << " s of game time");
        runTo(t);
        expectLabelsRead();
    }

    // Of the last frame drawn.
    void expectLabelsRead() {
        const DrawList& frame = backend.lastDraws();
        int labels = 0;
        for (size_t i = 0; i < frame.ui.size(); ++i) {
            const UiDraw& label = frame.ui[i];
            if (label.kind != UiDraw::Kind::Text || label.text.empty() || !(label.color.a > 0)) continue;
            ++labels;
            // What lies under the label: the world and the UI drawn before it.
            DrawList behind = frame;
            behind.ui.resize(i);
            SurfacePtr picture = renderToSurface(behind, frame.screen);
            ASSERT_TRUE(picture);
            std::vector<Color> inks{label.color};
            for (const TextRun& run : label.runs) inks.push_back(run.color);
            for (Color ink : inks)
                EXPECT_GE(leastContrast(*picture, label.rect, ink), kLeastContrast)
                    << label.source << " \"" << label.text << "\"";
        }
        EXPECT_GT(labels, 0) << "no label drawn";
    }
};

TEST_F(LabelContrastTest, TheBattlesHudReadsInTheDeliveryDemo) {
    play("2 Demo", demo("deliver"), 1);
    expectLabelsReadAt(10);
    expectLabelsReadAt(60);
}

// The won battle's page over the battle as it stood: the clock running out a minute into the
// delivery demo, with the train and its turrets' fire under the page.
TEST_F(LabelContrastTest, TheWonBattlesPageReadsOverTheBattle) {
    play("2 Demo", demo("deliver"), 1);
    expectLabelsReadAt(60);
    GameManager& game = *GameManager::Singleton();
    while (!game.IsGameOver()) callMethod(game, "Timing");
    frames(30); // the battle stands paused under the page
    expectLabelsRead();
}

TEST_F(LabelContrastTest, ThePrototypesLabelsReadInItsDemo) {
    play("3 Prototype", demo("prototype"), 1);
    expectLabelsReadAt(5);
    expectLabelsReadAt(20);
}
