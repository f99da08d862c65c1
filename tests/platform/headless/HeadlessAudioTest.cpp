#include <gtest/gtest.h>

#include "platform/headless/HeadlessAudio.h"

using namespace platform;

TEST(HeadlessAudio, ALongRunKeepsTheLatestEventsAndEveryPlayCount) {
    HeadlessAudio audio;
    int voice = audio.createVoice("effects");
    const AudioClip hit{"Audio/Hit", "", 0.1f, 22050, 1};
    const AudioClip music{"Audio/Music", "", 10, 22050, 1};
    audio.play(voice, music, true, 0.5f);
    const size_t shots = 3 * HeadlessAudio::kKeptEvents;
    for (size_t i = 0; i < shots; ++i) {
        audio.setTime(static_cast<double>(i));
        audio.playOneShot(voice, hit, 1);
    }
    audio.stop(voice);
    ASSERT_EQ(audio.events().size(), HeadlessAudio::kKeptEvents);
    EXPECT_EQ(audio.events().front().time, static_cast<double>(shots - HeadlessAudio::kKeptEvents + 1));
    EXPECT_EQ(audio.events().back().kind, HeadlessAudio::Event::Kind::Stop);
    EXPECT_EQ(audio.playCount("Audio/Hit"), shots);
    EXPECT_EQ(audio.playCount("Audio/Music"), 1u);
    EXPECT_EQ(audio.playCount("Audio/Nothing"), 0u);
    audio.clear();
    EXPECT_TRUE(audio.events().empty());
    EXPECT_EQ(audio.playCount("Audio/Hit"), 0u);
}
