#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/sdl/NullAudio.h"
#include "platform/sdl/SdlAudio.h"

using namespace platform;

// Runs on SDL's dummy sound driver, which plays in real time into nothing: a clip of several
// seconds started here is still playing when the next line looks.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // open() gives no object on failure and explains itself in this string, which the
        // assertion prints.
        std::string error;
        audio = SdlAudio::open(error);
        ASSERT_TRUE(audio) << error;
        menu = assets.load<AudioClip>("Audio/Music00_Menu");
        battle = assets.load<AudioClip>("Audio/Music01_Battle");
        ASSERT_TRUE(menu && battle);
    }
    AssetCache assets;
    std::unique_ptr<SdlAudio> audio;
    AudioClipRef menu, battle;
};

TEST_F(SdlAudioTest, PlaysStopsAndRestartsAVoice) {
    int v = audio->createVoice("Music Source");
    EXPECT_FALSE(audio->isPlaying(v));
    audio->play(v, *menu, true, 0.2f);
    EXPECT_TRUE(audio->isPlaying(v));
    // Playing on a busy voice replaces its sound. Were the looping first clip left running, the
    // voice would still be playing after the stop below.
    audio->play(v, *battle, false, 1);
    EXPECT_TRUE(audio->isPlaying(v));
    audio->stop(v);
    EXPECT_FALSE(audio->isPlaying(v));
}

TEST_F(SdlAudioTest, OneShotsSoundOverTheVoiceAndStopWithIt) {
    int v = audio->createVoice("Sound Source9");
    audio->playOneShot(v, *menu, 1);
    EXPECT_TRUE(audio->isPlaying(v)) << "a one-shot alone keeps the voice playing";
    audio->play(v, *battle, false, 1);
    audio->playOneShot(v, *menu, 0.5f);
    EXPECT_TRUE(audio->isPlaying(v));
    // Both the main sound and the one-shot over it have to end here, since either would keep the
    // voice playing.
    audio->stop(v);
    EXPECT_FALSE(audio->isPlaying(v));

    // Another voice's one-shots are its own.
    int other = audio->createVoice("Sound Source10");
    audio->playOneShot(other, *menu, 1);
    audio->stop(v);
    EXPECT_TRUE(audio->isPlaying(other));
}

TEST_F(SdlAudioTest, SuspendedEverySoundHoldsWhereItIsAndGoesOnWhenLetGo) {
    int music = audio->createVoice("Music Source");
    int effect = audio->createVoice("Sound Source9");
    audio->play(music, *menu, true, 0.2f);
    audio->playOneShot(effect, *battle, 1);
    audio->setSuspended(true);
    // Given -1, Mix_Paused counts the paused channels over the whole mixer: one for the looping
    // music and one for the one-shot.
    EXPECT_EQ(Mix_Paused(-1), 2);
    EXPECT_TRUE(audio->isPlaying(music)) << "held, not stopped";
    EXPECT_TRUE(audio->isPlaying(effect));
    audio->setSuspended(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_TRUE(audio->isPlaying(music));
}

TEST_F(SdlAudioTest, AddsChannelsAsVoicesAndOneShotsNeedThem) {
    // The count is read at run time, so the test asks for more than the device starts with,
    // whatever that number is.
    int first = audio->channelCount();
    std::vector<int> voices;
    for (int i = 0; i < first + 5; ++i) {
        voices.push_back(audio->createVoice("Sound Source" + std::to_string(i)));
        audio->play(voices.back(), *menu, true, 1);
    }
    for (int i = 0; i < first; ++i) audio->playOneShot(voices[0], *battle, 1);
    // All these sounds are held at once. Starting from 8 channels, 13 voices and 8 one-shots need
    // 21, which is 2 x 8 + 5.
    EXPECT_GE(audio->channelCount(), 2 * first + 5);
    // A voice that had lost its channel to a one-shot would be silent here.
    for (int v : voices) EXPECT_TRUE(audio->isPlaying(v)) << "voice " << v;
}

TEST_F(SdlAudioTest, ADestroyedVoiceFallsSilentAndGivesBackItsChannel) {
    int v = audio->createVoice("gone");
    audio->play(v, *menu, true, 1);
    audio->playOneShot(v, *battle, 1);
    audio->destroyVoice(v);
    EXPECT_FALSE(audio->isPlaying(v));
    // The number of a destroyed voice may still be held by a caller, so using it must do nothing
    // rather than start a sound.
    audio->play(v, *menu, true, 1);
    audio->playOneShot(v, *menu, 1);
    EXPECT_FALSE(audio->isPlaying(v));
    // Numbers that no voice has, below and above the range, are ignored by each of these calls.
    for (int bad : {-1, 999}) {
        audio->play(bad, *menu, true, 1);
        audio->stop(bad);
        audio->destroyVoice(bad);
        EXPECT_FALSE(audio->isPlaying(bad));
    }
    int before = audio->channelCount();
    // Three times as many voices as channels are made and dropped one at a time. If a dropped
    // voice kept its channel, the count would have to grow.
    for (int i = 0; i < 3 * before; ++i) audio->destroyVoice(audio->createVoice("brief"));
    EXPECT_EQ(audio->channelCount(), before);
}

// Scenes loaded one after another make and drop their sources: a new voice takes a dropped
// one's place, starts silent, and no place is handed out twice however often it was dropped.
TEST_F(SdlAudioTest, ANewVoiceTakesADestroyedOnesPlaceOnceAndStartsSilent) {
    int kept = audio->createVoice("kept");
    int gone = audio->createVoice("gone");
    audio->play(gone, *menu, true, 1);
    audio->playOneShot(gone, *battle, 1);
    audio->destroyVoice(gone);
    // The second call must not free the place again; otherwise first and second below would both
    // be given it.
    audio->destroyVoice(gone);
    int first = audio->createVoice("first");
    int second = audio->createVoice("second");
    EXPECT_EQ(first, gone);
    EXPECT_NE(second, first);
    EXPECT_NE(second, kept);
    // The old voice was dropped with a loop and a one-shot running, and neither may carry over to
    // the voice that takes its number.
    EXPECT_FALSE(audio->isPlaying(first));
    audio->play(first, *menu, true, 1);
    audio->play(second, *battle, true, 1);
    audio->stop(first);
    EXPECT_FALSE(audio->isPlaying(first));
    // Stopping one voice leaves the other sounding, which shows that they share no channel.
    EXPECT_TRUE(audio->isPlaying(second));
}

TEST_F(SdlAudioTest, AClipThatDoesNotLoadIsLoggedOnceAndSilent) {
    AudioClip broken;
    broken.path = "Audio/Broken";
    // The path leads to a real file that holds a picture, so it is the decoding that fails, not
    // the finding.
    broken.file = Resources::root().string() + "/Img/UI/White.png";
    int v = audio->createVoice("v");
    LogCapture log;
    audio->play(v, broken, false, 1);
    audio->playOneShot(v, broken, 1);
    EXPECT_FALSE(audio->isPlaying(v));
    // Two attempts give one error, so a repeated effect with a bad file does not flood the log.
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.contains(LogLevel::Error, "The sound 'Audio/Broken' could not be loaded"));
}

TEST_F(SdlAudioTest, EveryGameSoundLoadsAndPlays) {
    // The effects by id and the music by id, as the sound manager's lists take them.
    const char* names[] = {"Effect00_Hurt",
                           "Effect01_TrainEngine",
                           "Effect02_Button",
                           "Effect03_ShardDelivered",
                           "Effect04_TreeMonsterDeath",
                           "Effect05_UpgradePage",
                           "Effect06_TurretShot",
                           "Effect07_PlayerDeath",
                           "Effect08_Win",
                           "Effect09_AutoAttack",
                           "Effect10_HitLands",
                           "Effect11_ButtonB",
                           "Music00_Menu",
                           "Music01_Battle"};
    // Compares the folder with the list, so a sound added to one and not the other fails here
    // instead of going untested.
    EXPECT_EQ(Resources::list("Audio", {".wav"}).size(), std::size(names));
    LogCapture log;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        auto clip = assets.load<AudioClip>(std::string("Audio/") + name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->sampleRate, 22050);
        EXPECT_EQ(clip->channels, 1);
        // The music clips alone have their length checked: 8 to 16 seconds.
        if (std::string(name).starts_with("Music")) {
            EXPECT_GE(clip->length, 8);
            EXPECT_LE(clip->length, 16);
        }
        int v = audio->createVoice(name);
        // Looped, so that even a very short effect is still playing when the next line asks.
        audio->play(v, *clip, true, 1);
        EXPECT_TRUE(audio->isPlaying(v));
    }
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

TEST(AudioDeviceFallback, WithoutASoundDeviceIsSilentAfterOneMessage) {
    const char* kept = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may overwrite the storage that getenv's pointer refers to; after this,
    // kept only tells whether the variable was set.
    std::string previous = kept ? kept : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    auto device = openAudioDevice();
    // The environment belongs to the whole process and is put back before the assertions, since a
    // failed ASSERT leaves the test at once.
    if (kept) setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");

    ASSERT_NE(dynamic_cast<NullAudio*>(device.get()), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    // A missing device is logged as a plain message, not an error, because the game can run
    // without sound.
    EXPECT_EQ(log.lines()[0].level, LogLevel::Message);
    EXPECT_TRUE(log.contains(LogLevel::Message, "No sound: the audio device could not be opened"));
    // An empty clip will do, as the silent device accepts the same calls and never reports a voice
    // as playing.
    AudioClip clip;
    int v = device->createVoice("v");
    device->play(v, clip, true, 1);
    device->playOneShot(v, clip, 1);
    EXPECT_FALSE(device->isPlaying(v));
}
