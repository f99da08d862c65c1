#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "SoundManager.h"
#include "game/battle/BattleFixture.h"
#include "platform/core/Resources.h"

using namespace platform;

namespace {
// The lowest and highest sample of a 16-bit PCM WAV file, of full scale.
struct Extremes {
    float low = 0, high = 0;
};

Extremes extremesOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    Extremes e;
    size_t at = 12; // past "RIFF", its size and "WAVE"
    while (at + 8 <= bytes.size()) {
        uint32_t size;
        std::memcpy(&size, bytes.data() + at + 4, 4);
        if (bytes.compare(at, 4, "data") == 0) {
            for (size_t i = at + 8; i + 2 <= std::min(bytes.size(), at + 8 + size); i += 2) {
                int16_t s;
                std::memcpy(&s, bytes.data() + i, 2);
                e.low = std::min(e.low, s / 32768.0f);
                e.high = std::max(e.high, s / 32767.0f);
            }
            return e;
        }
        at += 8 + size + (size & 1);
    }
    ADD_FAILURE() << file << " has no samples";
    return e;
}
} // namespace

// The mixer adds every source without a limiter, and each effect has a source of its own. The
// loudest moment the battle's sound manager can make: every effect and the louder music piece
// sounding at once, each at the volume it is given, with their loudest samples (of either
// sign) on the same instant. Mixed offline, it stays below full scale.
TEST_F(BattleTest, TheLoudestMixOfEveryEffectOverTheMusicStaysBelowFullScale) {
    auto* sound = SoundManager::GetInstance();
    ASSERT_NE(sound, nullptr);
    backend.audioLog().clear();
    for (int music = 0; music < 2; ++music) sound->PlayMusic(music);
    for (int effect = 0; effect < 12; ++effect) sound->PlayAudio(effect, effect == 1);

    Extremes music, effects;
    size_t effectCount = 0;
    for (const auto& played : backend.audioLog().events()) {
        if (played.kind != HeadlessAudio::Event::Kind::Play) continue;
        auto clip = Assets::load<AudioClip>(played.clip);
        ASSERT_TRUE(clip) << played.clip;
        Extremes e = extremesOf(clip->file);
        if (played.voice == "Music Source") {
            music.low = std::min(music.low, e.low * played.volume);
            music.high = std::max(music.high, e.high * played.volume);
        } else {
            effects.low += e.low * played.volume;
            effects.high += e.high * played.volume;
            ++effectCount;
        }
    }
    ASSERT_EQ(effectCount, 12u);
    EXPECT_GT(music.high, 0.05f) << "the music is heard";
    EXPECT_LT(music.high + effects.high, 1.0f);
    EXPECT_GT(music.low + effects.low, -1.0f);
}
