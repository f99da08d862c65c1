/*
 * Checks the audio backend that plays nothing and records what it was asked to play. Its event
 * list is bounded while its play counts are not, so a long run can still be judged by its counts.
 * The second test follows voice numbers through destruction and reuse.
 */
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
    // Stop takes one of the kept places, leaving one fewer for shots. Were 100 events kept, 300
    // shots would leave those at times 201 to 299 and the stop, so the front would read 300 - 100
    // + 1 = 201.
    EXPECT_EQ(audio.events().front().time, static_cast<double>(shots - HeadlessAudio::kKeptEvents + 1));
    EXPECT_EQ(audio.events().back().kind, HeadlessAudio::Event::Kind::Stop);
    EXPECT_EQ(audio.playCount("Audio/Hit"), shots);
    // The music's event was pushed out long ago, yet its count stands.
    EXPECT_EQ(audio.playCount("Audio/Music"), 1u);
    EXPECT_EQ(audio.playCount("Audio/Nothing"), 0u);
    audio.clear();
    EXPECT_TRUE(audio.events().empty());
    EXPECT_EQ(audio.playCount("Audio/Hit"), 0u);
}

// Scenes loaded one after another make and drop their sources: a new voice takes a dropped
// one's place, starts silent, and no place is handed out twice however often it was dropped.
TEST(HeadlessAudio, ANewVoiceTakesADestroyedOnesPlaceOnceAndStartsSilent) {
    HeadlessAudio audio;
    const AudioClip music{"Audio/Music", "", 10, 22050, 1};
    int kept = audio.createVoice("kept");
    int gone = audio.createVoice("gone");
    audio.play(gone, music, true, 1);
    audio.destroyVoice(gone);
    // The repeated call must not offer the place a second time, or `first` and `second` below
    // would share one voice.
    audio.destroyVoice(gone);
    int first = audio.createVoice("first");
    int second = audio.createVoice("second");
    EXPECT_EQ(first, gone);
    EXPECT_NE(second, first);
    EXPECT_NE(second, kept);
    // The looping music was still playing when its voice was destroyed; the newcomer must not
    // inherit it.
    EXPECT_FALSE(audio.isPlaying(first));
    audio.play(first, music, false, 1);
    EXPECT_TRUE(audio.isPlaying(first));
    EXPECT_EQ(audio.events().back().voice, "first");
    EXPECT_FALSE(audio.isPlaying(second));
}
