#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include <SDL_image.h>
#include <unistd.h>

#include "platform/render/DrawList.h"
#include "platform/sdl/RenderToPng.h"

// Offscreen pictures of draw lists and the sprites to put in them.
struct Rgba {
    int r = 0, g = 0, b = 0, a = 255;
    friend std::ostream& operator<<(std::ostream& os, const Rgba& c) {
        return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
    }
};

inline Rgba rgba(platform::Color c) {
    auto byte = [](float v) { return int(v * 255 + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// The pixel x, y counted from the bottom left, as the engine counts screen pixels, of an
// ARGB8888 picture.
inline Rgba pixel(SDL_Surface* s, int x, int y) {
    EXPECT_EQ(s->format->format, SDL_PIXELFORMAT_ARGB8888);
    Uint32 v = static_cast<Uint32*>(s->pixels)[(s->h - 1 - y) * (s->pitch / 4) + x];
    return {int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255), int(v >> 24)};
}

inline bool close(Rgba a, Rgba b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline ::testing::AssertionResult near(Rgba actual, Rgba expected, int tolerance = 3) {
    if (close(actual, expected, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

class PictureTest : public ::testing::Test {
protected:
    // A 100 x 200 picture; the camera shows 20 world units of height: 10 pixels per unit, the
    // camera's centre at pixel (50, 100).
    static constexpr int kWidth = 100, kHeight = 200;
    static constexpr platform::Color kBackground{0.2f, 0.4f, 0.6f, 1};
    static constexpr platform::Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1}, kWhite{1, 1, 1, 1};

    PictureTest() {
        draws.screen = {kWidth, kHeight};
        draws.camera.valid = true;
        draws.camera.orthographicSize = 10;
        draws.camera.background = kBackground;
        std::filesystem::create_directories(folder_);
    }
    ~PictureTest() override { std::filesystem::remove_all(folder_); }

    SDL_Surface* render() {
        picture_ = platform::renderToSurface(draws, {float(kWidth), float(kHeight)});
        return picture_.get();
    }
    Rgba at(int x, int y) const { return pixel(picture_.get(), x, y); }

    // A sprite image of w x h pixels, each painted by paint(x, y) counted from the bottom left.
    platform::SpriteRef sprite(int w, int h, const std::function<platform::Color(int, int)>& paint,
                               float pixelsPerUnit = 10, platform::Vec2 pivot = {0.5f, 0.5f}) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Rgba c = rgba(paint(x, y));
                static_cast<Uint32*>(s->pixels)[(h - 1 - y) * (s->pitch / 4) + x] =
                    Uint32(c.a) << 24 | Uint32(c.r) << 16 | Uint32(c.g) << 8 | Uint32(c.b);
            }
        auto file = folder_ / ("sprite" + std::to_string(++sprites_) + ".png");
        IMG_SavePNG(s, file.c_str());
        SDL_FreeSurface(s);
        auto made = std::make_shared<platform::Sprite>();
        made->path = "Test/" + file.stem().string();
        made->file = file.string();
        made->width = w;
        made->height = h;
        made->pixelsPerUnit = pixelsPerUnit;
        made->pivot = pivot;
        return made;
    }
    platform::SpriteRef plain(platform::Color c, int w = 20, int h = 20) {
        return sprite(w, h, [c](int, int) { return c; });
    }
    // Red on its left half, blue on its right: 2 x 1 world units.
    platform::SpriteRef redBlue() {
        return sprite(20, 10, [](int x, int) { return x < 10 ? kRed : kBlue; });
    }
    std::filesystem::path folder() const { return folder_; }

    platform::DrawList draws;

private:
    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("shardline_sdl_tests_" + std::to_string(getpid()));
    int sprites_ = 0;
    platform::SurfacePtr picture_;
};

// A picture test under each of SDL's scalings, the parameter: nearest, as the offscreen pictures
// scale, and linear, as the window does, whose sprites are made at the size and facing they are
// drawn at.
class ScalingPictureTest : public PictureTest, public ::testing::WithParamInterface<const char*> {
protected:
    ScalingPictureTest() { SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, GetParam()); }
    ~ScalingPictureTest() override { SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY); }
};
